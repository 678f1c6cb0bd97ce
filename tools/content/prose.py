# The written texts of the sample content: original writing about the fictional Trophalia 2005,
# in the program's own voice, half English and half Spanish. Every person named here is invented.

TEAM_TEXTS = {
    "Argentina": """La Albiceleste arrives in Germany como una de las grandes candidatas. Coach Horacio
Villalba built a team that keeps the ball and waits for the right moment: short passes in the
middle, fast wingers and two strikers who never stop running. The defence is young, pero con
carácter, and the captain Martín Arrieta organises everything from the back. Argentina won the
Trophalia in 1985 and 1997 and the fans want the third star. Ojo con el número 10, Nicolás
Echeverría: when he turns with the ball, the whole stadium stands up.""",
    "Brazil": """A Seleção never travels to be a spectator. Brazil plays the Trophalia con alegría y
con mucha técnica: full-backs who attack like wingers, a midfield that dances and a striker,
Thiago Brandão, who scored eleven goals in the qualifiers. Coach Edmundo Carvalhal asks for
more discipline without the ball, and in the friendlies of May the team conceded only one goal.
Three times champion (1977, 1989 and 2001) and the holder of the title. Everybody wants to beat
them, and everybody knows how difícil es.""",
    "Japan": """The Samurai Blue are the surprise that nobody should call a surprise any more. Japan
qualified undefeated, with a compact team, excellent physical preparation and a midfield that
moves the ball at great speed. Coach Kenji Moriyama likes pressing high y recuperar rápido. The
players are young: the average age is only 25. Many of them play in Europe now, and they come
to Germany con ganas de demostrar que pueden ganar a cualquiera.""",
    "Greece": """Nadie apostaba por Grecia in the qualifiers, and they finished first in their
group. The secret is the defence: four strong players, a goalkeeper who stops everything and a
team that knows exactly what to do in every set piece. Coach Aristides Komninos, 64 años, says
that his team is "una familia". Greece plays its first Trophalia, but do not expect them to be
nervous: they defend together, attack together and celebrate together.""",
    "Australia": """The Socceroos come from the other side of the world with a lot of energy. Most
of the squad plays in England, Scotland and the Netherlands, so the players know European
football very well. Australia is strong in the air, runs for ninety minutes and never gives a
ball for lost. Coach Graham Tindall wants more creativity in the last third, y para eso confía en
el joven Callum Whitfield. Second Trophalia for Australia after 1993.""",
    "Mexico": """El Tri llega con la confianza alta. Mexico plays with a very technical midfield,
quick combinations and full-backs that go up all the time. Coach Ramiro Esparza Luna gave the
shirt to several young players from the domestic league, and the mix works: four wins in the last
five matches. The fans travel everywhere, and in Nuremberg and Frankfurt they will be many. The
objective is clear: pasar de grupo and then, ¿por qué no?, the final.""",
    "Tunisia": """Les Aigles de Carthage are the champions of their continent and they come to the
Trophalia to show it. Tunisia has a well-organised team with a strong collective spirit, a fast
counter-attack and a very good goalkeeper, Walid Chaouachi. Coach Hédi Ben Slimane knows his
players for many years, porque los dirigió también en las selecciones juveniles. A difficult rival
para todos, especialmente cuando el partido se pone físico.""",
    "Germany": """The host plays at home and that is a great responsibility. Germany combines
experienced players with a new generation from the Bundesliga academies. The team is strong in
every line, very dangerous with the long ball and at the set pieces, and it never stops running.
Coach Reinhold Achterberg promised "fútbol ofensivo" in front of the home fans. Germany was
champion in 1981 and 1993, y todo el país sueña con la final en Frankfurt el 23 de junio.""",
}

COACHES = {
    "ARG": ["Horacio Villalba", "Nacido: 14/02/1949, Rosario", "Coach since 2002",
            "As a player: defender, 31 caps", "Campeón juvenil en 1979 como asistente",
            "Style: possession and fast wingers", "\"Primero la pelota, después el resto.\""],
    "BRA": ["Edmundo Carvalhal", "Nascido: 03/09/1947, Belo Horizonte", "Coach since 2003",
            "Won the Trophalia 2001 as assistant coach", "Former midfielder, 22 caps",
            "Style: attacking full-backs, joy and discipline",
            "\"The ball is our best friend.\""],
    "JAP": ["Kenji Moriyama", "Born: 27/11/1956, Shizuoka", "Coach since 2002",
            "Former midfielder, 48 caps", "Trained youth teams for ten years",
            "Style: high pressing, quick passing", "\"We run for each other.\""],
    "GRE": ["Aristides Komninos", "Born: 05/06/1940, Patras", "Coach since 2001",
            "More than 600 matches as a club coach", "Two league titles, three cups",
            "Style: organisation, set pieces, spirit", "\"Somos una familia.\""],
    "AUS": ["Graham Tindall", "Born: 19/01/1958, Adelaide", "Coach since 2004",
            "Played 14 seasons in the Scottish league", "Former centre-back, 37 caps",
            "Style: intensity and strength in the air", "\"Ninety minutes, every minute.\""],
    "MEX": ["Ramiro Esparza Luna", "Nacido: 30/07/1955, Guadalajara", "Coach since 2003",
            "Ex-delantero, 26 goles en la liga", "Gave debuts to eleven young players",
            "Style: short passing, full-backs forward", "\"Con el balón somos felices.\""],
    "TUN": ["Hédi Ben Slimane", "Born: 11/03/1952, Sfax", "Coach since 2002",
            "Champion of the continent 2004", "Coached the U-20 and U-23 teams",
            "Style: compact block, fast counter-attack", "\"La paciencia también juega.\""],
    "GER": ["Reinhold Achterberg", "Born: 22/10/1950, Bremen", "Coach since 2004",
            "Former goalkeeper, 19 caps", "Three national titles as a club coach",
            "Style: direct, strong at set pieces", "\"Wir spielen für die Fans.\""],
}

# Referees: invented names, their folder names as shown in the referees screen.
REFEREES = {
    "Anders Lindqvist": ["Country: Sweden", "Born: 08/05/1962", "International since 1996",
                         "Profession: teacher of mathematics",
                         "Second Trophalia after 2001", "Calm, few words, many kilometres."],
    "Bruno Castellani": ["Country: Italy", "Born: 17/12/1960", "International since 1994",
                         "Profession: bank manager", "Referee of the 2001 semifinal",
                         "Muy estricto con las protestas."],
    "Jean-Marc Delorme": ["Country: France", "Born: 02/03/1965", "International since 1998",
                          "Profession: physiotherapist", "First Trophalia",
                          "Le gusta dejar jugar: the advantage rule is his friend."],
    "Pavel Hrubý": ["Country: Czech Republic", "Born: 29/09/1963", "International since 1997",
                    "Profession: engineer", "Two continental finals",
                    "Very good position on the pitch, always near the play."],
    "Kofi Mensah Adjei": ["Country: Ghana", "Born: 14/07/1966", "International since 1999",
                          "Profession: customs officer", "First Trophalia",
                          "Fit como un jugador: he runs more than many midfielders."],
    "Samir El Ouafi": ["Country: Morocco", "Born: 21/01/1961", "International since 1995",
                       "Profession: lawyer", "Referee of the 1997 final for third place",
                       "Speaks five languages, and uses all of them on the pitch."],
    "Diego Ortúzar": ["Country: Chile", "Born: 05/11/1964", "International since 1998",
                      "Profession: journalist", "First Trophalia",
                      "Tarjeta fácil? No. But when he shows it, nobody discusses."],
    "Ian McCrindle": ["Country: Scotland", "Born: 30/04/1959", "International since 1993",
                      "Profession: police inspector", "Third Trophalia, a record",
                      "The most experienced referee of the tournament."],
}

# Host stadiums: display name, capacity, home club, text.
STADIUMS = {
    "Hanover": ("Leinepark Arena", "44.700", "FC Leinetal", """Hanover, capital of Lower Saxony,
is a green city of parks, lakes and gardens. The Leinepark Arena stands beside the Maschsee lake,
a quince minutos a pie del centro. It was rebuilt in 2004 with a new roof that covers every seat
and a pitch heated from below. Here Tunisia meets Australia, Argentina closes the group stage
against the Socceroos, and on 20 June the city welcomes the first semifinal."""),
    "Leipzig": ("Auenwald Stadion", "43.200", "BC Auenwald", """Leipzig is the city of music and
of the book fair, and one of the oldest football cities of Germany. The Auenwald Stadion was built
inside the bowl of an old stadium: from the top you can still see the earth walls of 1956. Es
compacto y ruidoso, the fans are very near the pitch. Host of Brazil against Greece, of Germany
against Argentina and of the second semifinal."""),
    "Nuremberg": ("Frankenpark Arena", "41.900", "1. SC Frankenland", """Nuremberg, in Franconia,
mixes a medieval old town with a modern industry. The Frankenpark Arena has an athletics track
around the pitch, pero las tribunas nuevas bajan hasta muy cerca de la línea. In summer the park
around the stadium is full of families. Mexico and Japan play here, then Tunisia against
Germany, and the match for third place."""),
    "Cologne": ("Rheinwiesen Stadion", "46.100", "SV Rheinufer 1911", """Cologne lives beside the
Rhine, under the two towers of its cathedral. The Rheinwiesen Stadion is a pure football stadium
with four steep stands and a roof held by four tall pylons, lit at night like torches. La
afición de Colonia es famosa por su carnaval, and it sings for ninety minutes. Argentina against
Tunisia opens the stadium, then Japan plays here twice: against Greece and against Brazil."""),
    "Frankfurt": ("Mainwald Arena", "48.300", "FSV Mainwald", """Frankfurt, the city of banks and
of the airport, is the door of Germany to the world. The Mainwald Arena stands in the forest south
of the river Main and has a roof that closes in fifteen minutes when it rains. Es el estadio más
grande del torneo: the opening match Germany against Australia, Brazil against Mexico, Greece
against Mexico and, on 23 June, the great final of the Trophalia."""),
}

# History subjects: folder name -> (scene of p.jpg, caption, text lines, games lines).
# A line that is exactly "C" or "L" sets the text's alignment on the history screen.
HISTORY = {
    "Los Inicios": ("ball", "1977", [
        "The Trophalia was born in 1977, in a small hotel of Montevideo, when the federations of eight countries decided to play a tournament of their own between two World Cups.",
        "",
        "Las reglas eran simples: ocho equipos, dos grupos, semifinales y final, todo en dos semanas de junio. The first edition was played in three stadiums and the ball was still made of leather.",
        "",
        "Brazil won the first title against Argentina, 2-1, in a final that finished under the rain.",
    ], [
        "1977  Montevideo",
        "Semifinal: Brazil 3 - 1 Germany",
        "Semifinal: Argentina 1 - 0 Mexico",
        "Third place: Germany 2 - 2 Mexico (pen. 4-3)",
        "Final: Brazil 2 - 1 Argentina",
    ]),
    "Campeones": ("map", "CAMPEONES", [
        "L",
        "Seven editions, three champions. Brazil has three titles, Argentina and Germany two each.",
        "",
        "Every champion keeps the trophy for four years and then gives it to the next one in the opening match of the new tournament.",
        "",
        "Mexico, Greece, Japan, Australia y Túnez todavía buscan su primera estrella.",
    ], [
        "1977  Montevideo     Brazil",
        "1981  Madrid         Germany",
        "1985  Buenos Aires   Argentina",
        "1989  Lisboa         Brazil",
        "1993  Roma           Germany",
        "1997  Ciudad de México   Argentina",
        "2001  Seúl           Brazil",
        "2005  Germany        ?",
    ]),
    "Grandes Finales": ("stadium", "GRANDES FINALES", [
        "Some finals are never forgotten.",
        "",
        "In 1985 Argentina and Brazil played 120 minutes without a goal and the title was decided by penalties, with the twentieth shot of the night.",
        "",
        "In 1993 Germany was losing 0-2 against Mexico at half-time y ganó 3-2 con dos goles en los últimos cinco minutos.",
        "",
        "Y en 2001, en Seúl, Brazil beat Japan 4-3 in the most spectacular final of the history.",
    ], [
        "1985  Argentina 0 - 0 Brazil (pen. 9-8)",
        "1989  Brazil 2 - 0 Germany",
        "1993  Germany 3 - 2 Mexico",
        "1997  Argentina 1 - 0 Germany (a.e.t.)",
        "2001  Brazil 4 - 3 Japan",
    ]),
    "El Trofeo": ("trophy", "LA COPA", [
        "C",
        "The Trophalia cup",
        "",
        "Gold-plated silver, 38 cm, 4.9 kg.",
        "Made in 1977 by a silversmith of Montevideo.",
        "",
        "The two handles represent the two groups,",
        "the base the eight nations that play.",
        "",
        "Los nombres de todos los campeones",
        "están grabados alrededor de la base.",
    ], [
        "Holders of the cup:",
        "1977-1981  Brazil",
        "1981-1985  Germany",
        "1985-1989  Argentina",
        "1989-1993  Brazil",
        "1993-1997  Germany",
        "1997-2001  Argentina",
        "2001-2005  Brazil",
    ]),
}

ROTEIRO = """The official match ball of the Trophalia 2005 is the Cometa TR 2005. It has
fourteen panels instead of the classic thirty-two, glued with heat and not stitched, so it keeps
its round shape and its weight also under the rain. La superficie tiene una capa fina de espuma
que da más control al pie y más potencia al tiro. The colours are white, with silver and gold
lines that draw a comet: a ball that flies, como dicen los arqueros, a veces demasiado. Weight:
440 grams. Every match of the tournament uses new balls, and the ball of the final will go to
the museum of the Trophalia in Montevideo."""

KINAS = """The Trophalia is the tournament of the eight nations: two groups of four teams,
semifinals, third place and the final, in only two weeks. La primera edición se jugó en 1977 en
Montevideo, and since then every four years a different country hosts the eight best teams that
win the qualifying rounds. In 2005 the tournament comes to Germany: five cities, five stadiums
and sixteen matches from 9 to 23 June. The champion lifts the golden cup and keeps it for four
years. ¿Quién será el campeón 2005? Brazil defends the title, Germany plays at home and
Argentina, Mexico, Japan, Greece, Australia and Tunisia want to write their own history."""

SCHEDULE_HELP = """Ayuda del Fixture

How to use the Matches screen

The screen shows one group at a time. Choose the group or the final stage in the list at the top.

Every match has two small boxes, one for each team. Click in a box and type the goals of that team: one digit, from 0 to 9. The result is saved at once, you do not need to press any button. La tabla del grupo se calcula de nuevo después de cada cambio.

Ranking of the group: 3 points for a win, 1 point for a draw. With the same points, first the goal difference, then the goals scored.

When all twelve results of groups A and B are complete, the group stage is closed: the boxes are locked and the semifinals open. The two first teams of each group play the semifinals: winner of group A against second of group B, and second of group A against winner of group B. Si quiere cambiar un resultado del grupo, use the unlock button: the results of the semifinals and the final are cleared.

Las horas de los partidos

The kick-off times are in German time. To see them in your local time, open "Local Time" in the main menu and choose your time zone. The calendar of the main menu shows the matches of every day.

Más información

Click on the name of a stadium to see the stadium. Click on the report button of a match to read the match report: the line-ups, the goals, the cards and the substitutions. If you have the football game installed, the play button starts the match in the game. Press F12 during the game to come back.
"""

CREDITS = """Trophalia Ririzo 2005

A companion for the Trophalia 2005, from 9 to 23 June in Germany.

Hecho por Zindaro.

Programa
The Trophalia companion team

Textos y fichas
The Zindaro editorial team. All players, coaches and referees of this edition are invented: any similarity with real persons is a coincidence.

Gráficos
Portraits, posters, maps and skins drawn by our own generator programs.

Flags
From flag-icons, used under the MIT licence; see LICENSE-flag-icons.txt in the program folder.

Música
Songs and anthems composed for this program and synthesised with SoX; encoded with FFmpeg and LAME.

Gracias
To all the fans who send us results, reports and corrections. ¡Nos vemos en Frankfurt!
"""
