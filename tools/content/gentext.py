#!/usr/bin/python3
"""Writes the text files of the sample content tree and the picture manifest for trophalia-art.

    gentext.py CONTENT_DIR MANIFEST POSTER_DIR WINDOWS_DIR MENU_PICTURE

MENU_PICTURE is the main menu's built-in picture, whose outline the skins draw along their edge.

Every text file is Windows-1252 with CR LF line ends, as the program reads them. The rosters,
the match reports and the players' statistics come from one description of the matches below,
so the goals, cards and games of rosters.txt always agree with the reports.
"""

import os
import random
import sys
import textwrap

import prose

TEAMS = ["Argentina", "Brazil", "Japan", "Greece", "Australia", "Mexico", "Tunisia", "Germany"]
CITIES = ["Hanover", "Leipzig", "Nuremberg", "Cologne", "Frankfurt"]


def code(team):
    return team[:3].upper()


# ---------------------------------------------------------------------------------------------
# Writing


def write_lines(path, lines):
    """One file, Windows-1252, every line ended by CR LF."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")  # strict: fails on a stray char
    with open(path, "wb") as out:
        out.write(data)


def joined_lines(text, width=76):
    """Lines for a file whose lines the program joins without a separator: every line but the
    last keeps the blank at which it was broken."""
    words = " ".join(text.split())
    lines = textwrap.wrap(words, width=width, break_long_words=False, break_on_hyphens=False)
    return [line + " " for line in lines[:-1]] + lines[-1:]


def q(text):
    return '"' + text + '"'


# ---------------------------------------------------------------------------------------------
# Schedule: group files hold the teams in positions 1 to 4; the fixtures pair the positions
# 1-4, 3-2, 2-4, 1-3, 2-1, 4-3.

GROUPS = {
    "a": ("Grupo A", ["Germany", "Tunisia", "Argentina", "Australia"], [
        ("Frankfurt", "09/06 18:00"), ("Cologne", "09/06 21:00"), ("Hanover", "13/06 15:00"),
        ("Leipzig", "13/06 21:00"), ("Nuremberg", "17/06 21:00"), ("Hanover", "17/06 21:00")]),
    "b": ("Grupo B", ["Brazil", "Japan", "Mexico", "Greece"], [
        ("Leipzig", "10/06 15:00"), ("Nuremberg", "10/06 21:00"), ("Cologne", "14/06 18:00"),
        ("Frankfurt", "14/06 21:00"), ("Cologne", "18/06 20:00"), ("Frankfurt", "18/06 20:00")]),
}
PAIRING = [(1, 4), (3, 2), (2, 4), (1, 3), (2, 1), (4, 3)]
SEMIS = [("Hanover", "20/06 21:00"), ("Leipzig", "21/06 21:00")]
THIRD = [("Nuremberg", "22/06 17:00")]
FINAL = [("Frankfurt", "23/06 20:45")]
# This tournament has no last sixteen and no quarter-finals; their files exist because the
# program's file set names them. "00/00" never matches a calendar day, so no listing shows them.
NOT_PLAYED = ("Frankfurt", "00/00 00:00")

RESULT_FILES = {**{f"group{g}.res": 6 for g in "abcdefgh"},
                "semi.res": 2, "3rd.res": 1, "fina.res": 1, "4tos.res": 4, "8vos.res": 8}


def group_fixtures(letter):
    caption, teams, slots = GROUPS[letter]
    return [(teams[h - 1], teams[a - 1], city, kick) for (h, a), (city, kick) in zip(PAIRING, slots)]


def write_data(content):
    data = os.path.join(content, "data")
    for letter, (caption, teams, slots) in GROUPS.items():
        lines = [q(caption), ",".join(q(t) for t in teams)]
        lines += [f"{q(city)},{q(kick)}" for city, kick in slots]
        write_lines(os.path.join(data, f"group{letter}.txt"), lines)
    for name, rows in (("semi.txt", SEMIS), ("thrd.txt", THIRD), ("fina.txt", FINAL),
                       ("4tos.txt", [NOT_PLAYED] * 4), ("8vos.txt", [NOT_PLAYED] * 8)):
        write_lines(os.path.join(data, name), [f"{q(city)},{q(kick)}" for city, kick in rows])
    # The reset state: every match "-","-".
    for name, count in RESULT_FILES.items():
        write_lines(os.path.join(data, name), ['"-","-"'] * count)


def stadium_schedule():
    """For each city: (kick-off, caption) of every match played there, in date order."""
    games = {city: [] for city in CITIES}
    for letter in GROUPS:
        for home, away, city, kick in group_fixtures(letter):
            games[city].append((kick, f"{home} - {away}"))
    for i, (city, kick) in enumerate(SEMIS, 1):
        games[city].append((kick, f"Semifinal {i}"))
    games[THIRD[0][0]].append((THIRD[0][1], "3rd Place"))
    games[FINAL[0][0]].append((FINAL[0][1], "FINAL"))
    for city in games:
        games[city].sort(key=lambda g: (g[0][3:5], g[0][:2], g[0][6:]))
    return games


# ---------------------------------------------------------------------------------------------
# Rosters: 23 invented players per team.

POSITIONS = {1: "GK", 12: "GK", 23: "GK", 9: "FW", 20: "FW", 21: "FW", 22: "FW"}
POSITIONS.update({n: "DF" for n in (2, 3, 4, 5, 6, 13, 14, 15)})
POSITIONS.update({n: "MD" for n in (7, 8, 10, 11, 16, 17, 18, 19)})
DEFAULT_XI = [1, 2, 3, 4, 5, 7, 8, 10, 11, 9, 20]

NAMES = {
    "ARG": (["Facundo", "Ezequiel", "Gonzalo", "Matías", "Agustín", "Ramiro", "Tomás", "Joaquín",
             "Emiliano", "Leandro", "Sebastián", "Hernán", "Cristian", "Mauro", "Ignacio",
             "Franco", "Damián", "Germán", "Santiago", "Julián", "Rodrigo", "Lisandro"],
            ["Bonfiglio", "Carrizo", "Ferreyra", "Galíndez", "Ibarra", "Lencina", "Medrano",
             "Olmedo", "Peralta", "Quiroga", "Rosales", "Saravia", "Toledo", "Urquiza",
             "Villafañe", "Barrionuevo", "Cáceres", "Sepúlveda", "Aráoz", "Podestá", "Iturbe",
             "Mansilla", "Benavídez", "Irusta"]),
    "BRA": (["Rogério", "Anderson", "Cléber", "Wellington", "Márcio", "Fabrício", "Júlio",
             "Vinícius", "Rodrigo", "Leonardo", "Edílson", "Marcelo", "Renan", "Cássio", "Diego",
             "Washington", "Felipe", "Jéferson", "Otávio", "Caio", "Luciano", "André"],
            ["Conceição", "Damasceno", "Esteves", "Gusmão", "Honorato", "Lacerda", "Magalhães",
             "Nogueira", "Pimentel", "Queiroz", "Rangel", "Siqueira", "Tavares", "Valadão",
             "Assunção", "Barreto", "Cardoso", "Figueira", "Leitão", "Moura", "Sampaio",
             "Teixeira", "Rezende", "Quintela"]),
    "JAP": (["Daisuke", "Hiroshi", "Kenta", "Takuya", "Yusuke", "Shota", "Ryota", "Kazuki",
             "Naoki", "Tomoya", "Masato", "Atsushi", "Koji", "Tatsuya", "Yuto", "Sho", "Jun",
             "Kohei", "Makoto", "Hayato", "Takeshi", "Ryo"],
            ["Aoyama", "Fujimura", "Hanazawa", "Ishikawa", "Kamiya", "Kuroda", "Maeda",
             "Morishita", "Nagano", "Ogura", "Sakamoto", "Shimizu", "Takeuchi", "Uchimura",
             "Yamaguchi", "Yoshinaga", "Hoshino", "Nishimura", "Okabe", "Tanabe", "Kuwahara",
             "Mizuno", "Hirata", "Sugimoto"]),
    "GRE": (["Giorgos", "Kostas", "Nikos", "Dimitris", "Vasilis", "Christos", "Panagiotis",
             "Thanasis", "Yannis", "Michalis", "Sotiris", "Lefteris", "Manolis", "Spyros",
             "Andreas", "Alexandros", "Petros", "Stavros", "Theodoros", "Ilias", "Antonis",
             "Pavlos"],
            ["Anagnostou", "Bakalis", "Chatziioannou", "Daskalakis", "Efthymiou", "Filippidis",
             "Georgakopoulos", "Kalogeropoulos", "Lambrakis", "Mavridis", "Oikonomou",
             "Papadakis", "Rigas", "Sideris", "Triantafyllou", "Vlachos", "Xanthopoulos",
             "Zervas", "Kyriakidis", "Mouratidis", "Drosos", "Stamatis", "Petridis", "Karras"]),
    "AUS": (["Liam", "Brendan", "Corey", "Daniel", "Jarrod", "Mitchell", "Nathan", "Rhys",
             "Scott", "Travis", "Wade", "Dylan", "Hamish", "Josh", "Kieran", "Luke", "Shane",
             "Ryan", "Nikos", "Marko", "Aaron", "Ben"],
            ["Ashworth", "Brennan", "Calloway", "Dunstan", "Eastgate", "Fairweather", "Garrity",
             "Holloway", "Irvine", "Jessop", "Kinsella", "Lockyer", "McAllister", "Norquay",
             "O'Halloran", "Pemberton", "Quayle", "Rowntree", "Standish", "Tremayne",
             "Andreou", "Vukelja", "Whitcombe", "Hargreave"]),
    "MEX": (["Alejandro", "Jesús", "Héctor", "Raúl", "Óscar", "Gerardo", "Sergio", "Armando",
             "Efraín", "Jonás", "Rubén", "Ulises", "Andrés", "Érick", "Fernando", "Jaime", "Omar",
             "Víctor", "Israel", "Pável", "Luis", "Adrián"],
            ["Alvarado", "Bautista", "Cervantes", "Domínguez", "Escobedo", "Fuentes", "Gallardo",
             "Hinojosa", "Ibáñez", "Mendívil", "Navarrete", "Pacheco", "Quintanilla",
             "Rentería", "Tapia", "Uribe", "Valenzuela", "Zepeda", "Arreola", "Covarrubias",
             "Olvera", "Saucedo", "Robles", "Villaseñor"]),
    "TUN": (["Mehdi", "Karim", "Sami", "Anis", "Yassine", "Hamza", "Aymen", "Bilel", "Chokri",
             "Fethi", "Hatem", "Issam", "Lotfi", "Marouane", "Nabil", "Oussama", "Radhouane",
             "Slim", "Taha", "Wajdi", "Zied", "Hédi"],
            ["Ben Ammar", "Dridi", "Essid", "Gharbi", "Hamrouni", "Khelifi", "Laabidi", "Mejri",
             "Nafti", "Ouerghemmi", "Riahi", "Souissi", "Tlili", "Zouaghi", "Baccouche",
             "Guesmi", "Hannachi", "Jlassi", "Kchouk", "Mnasri", "Sellami", "Thabet", "Ayari", "Chebbi"]),
    "GER": (["Jens", "Tobias", "Florian", "Matthias", "Sebastian", "Dennis", "Stefan",
             "Christoph", "Marco", "Benedikt", "Lukas", "Timo", "Sven", "Dirk", "Patrick", "Jörg",
             "Björn", "Ralf", "Kai", "Niklas", "André", "Holger"],
            ["Altenkamp", "Brückner", "Dettmer", "Eichhorn", "Fischbach", "Grünewald",
             "Hollerbach", "Imhoff", "Jäger", "Lindemann", "Mößner", "Oberländer", "Pfeiffer",
             "Quast", "Rößler", "Thielemann", "Ulbrich", "Vogelsang", "Wendt", "Zöller",
             "Hausmann", "Kreuzer", "Seidel", "Brandstätter"]),
}

# Players the team texts talk about.
FIXED_NAMES = {
    ("ARG", 4): "Martín Arrieta", ("ARG", 10): "Nicolás Echeverría",
    ("BRA", 9): "Thiago Brandão", ("TUN", 1): "Walid Chaouachi",
    ("AUS", 18): "Callum Whitfield",
}

FIXED_AGES = {("ARG", 4): 31, ("ARG", 10): 26, ("BRA", 9): 27, ("TUN", 1): 30, ("AUS", 18): 19}

CLUBS = {
    "ARG": ["Atlético Riberas", "Sportivo Las Lomas", "Deportivo Pampa Sur", "Unión del Plata"],
    "BRA": ["EC Serra Azul", "Atlético Litoral", "SE Palmeiral", "Clube Náutico do Vale"],
    "JAP": ["Kitakaze FC", "Sakurajima United", "Tokai Rovers", "Minato SC"],
    "GRE": ["Olympiakos Argous", "Aris Kavalas", "PAS Ioniou", "Atromitos Kritis"],
    "AUS": ["Southern Cross FC", "Harbour City", "Coral Coast United", "Murray Valley"],
    "MEX": ["Club Sierra Madre", "Deportivo Altiplano", "Tiburones del Golfo", "Atlético Bajío"],
    "TUN": ["Étoile de Carthage", "Club Sportif du Sahel", "Espérance de Bizerte", "Stade Djerba"],
    "GER": ["SV Leinetal", "FSV Mainwald", "1. SC Frankenland", "BC Auenwald", "SV Rheinufer 1911"],
}
ABROAD = ["Real Costa Dorada", "AC Valtellina", "Olympique Côte d'Argent", "FC Noordwijk",
          "Sporting Atlântico", "Rovers of Kingsbridge", "Dynamo Bergstadt", "Racing Valencianet",
          "Inter Sponda", "Athletic Thamesbury"]

KITS = {  # shirt, trim, portrait background
    "ARG": ("#75aadb", "#ffffff", "#4a6a8a"), "BRA": ("#f7d117", "#0a8a3a", "#2a6a4a"),
    "JAP": ("#1c3f94", "#ffffff", "#2a3a6a"), "GRE": ("#0d5eaf", "#ffffff", "#3a5a7a"),
    "AUS": ("#ffcd00", "#00843d", "#3a6a4a"), "MEX": ("#006847", "#ffffff", "#3a5a4a"),
    "TUN": ("#e70013", "#ffffff", "#7a3a3a"), "GER": ("#f4f4f4", "#1a1a1a", "#5a5a62"),
}
KEEPER_KITS = [("#2b2b2b", "#f2b134"), ("#e87a1e", "#1a1a1a"), ("#3a8a3a", "#ffffff")]
LOOKS = {  # skin tones (indexes of the drawing palette) and hair colours seen in the squad
    "ARG": ([0, 1, 1, 2, 2], ["#2a1d14", "#3a2414", "#15100c", "#5a3a22"]),
    "BRA": ([1, 2, 3, 4, 5, 3], ["#15100c", "#2a1d14", "#3a2414"]),
    "JAP": ([0, 1, 1], ["#100c0a", "#1a1410", "#2a1d14"]),
    "GRE": ([1, 1, 2], ["#15100c", "#2a1d14", "#3a2414"]),
    "AUS": ([0, 0, 1, 1, 2, 4], ["#c8a060", "#8a5a2a", "#3a2414", "#15100c", "#a05a2a"]),
    "MEX": ([1, 2, 2, 3], ["#15100c", "#2a1d14"]),
    "TUN": ([1, 2, 2, 3], ["#15100c", "#2a1d14"]),
    "GER": ([0, 0, 0, 1, 1, 3], ["#c8a060", "#8a6a3a", "#3a2414", "#15100c", "#d8b878"]),
}


def make_rosters(rng):
    rosters = {}
    used = set(FIXED_NAMES.values())
    for team in TEAMS:
        tc = code(team)
        firsts, lasts = NAMES[tc]
        lasts = [l for l in lasts if not any(n.endswith(" " + l) for n in used)]
        rng.shuffle(lasts)
        firsts = list(firsts)
        rng.shuffle(firsts)
        firsts += firsts  # a squad may have two players of the same first name, not more
        players = []
        for number in range(1, 24):
            pos = POSITIONS[number]
            name = FIXED_NAMES.get((tc, number))
            while name is None or (name in used and (tc, number) not in FIXED_NAMES):
                name = f"{firsts.pop()} {lasts.pop()}"
            used.add(name)
            age = rng.randint(20, 33) + (2 if pos == "GK" else 0)
            age = FIXED_AGES.get((tc, number), age)
            year = 2005 - age
            height = {"GK": 186, "DF": 182, "MD": 176, "FW": 179}[pos] + rng.randint(-6, 8)
            weight = round(height - 100 - rng.randint(4, 14))
            caps = max(0, int((age - 19) * rng.uniform(1.5, 6.5)))
            club = rng.choice(CLUBS[tc]) if rng.random() < 0.6 else rng.choice(ABROAD)
            players.append({
                "team": tc, "number": number, "name": name, "pos": pos,
                "born": f"{rng.randint(1, 28):02d}/{rng.randint(1, 12):02d}/{year}",
                "height": height, "weight": weight, "caps": caps, "club": club,
                "goals": 0, "games": 0, "yellow": 0, "red": 0, "against": 0,
            })
        rosters[tc] = players
    return rosters


def roster_lines(rosters):
    lines = []
    for team in ["Argentina", "Brazil", "Australia", "Tunisia", "Germany", "Japan", "Mexico", "Greece"]:
        for p in rosters[code(team)]:
            lines.append(",".join([q(p["team"]), str(p["number"]), q(p["name"]), q(p["pos"]),
                                   q(p["born"]), str(p["height"]), str(p["weight"]), str(p["caps"]),
                                   q(p["club"]), str(p["goals"]), str(p["games"]), str(p["yellow"]),
                                   str(p["red"]), str(p["against"])]))
    return lines


# ---------------------------------------------------------------------------------------------
# Matches with a report. Goals: (team, minute, scorer, own-goal scorer, note); substitutions:
# (team, minute, leaving, coming on, note); cards by team code.


class Match:
    def __init__(self, home, away, stage, referee, summary, goals, subs, yellow=None, red=None, xi=None):
        self.home, self.away, self.stage, self.referee, self.summary = home, away, stage, referee, summary
        self.goals, self.subs = goals, subs
        self.yellow, self.red = yellow or {}, red or {}
        self.xi = {code(home): DEFAULT_XI, code(away): DEFAULT_XI, **(xi or {})}

    @property
    def file_name(self):
        return f"{self.home[:3]}-{self.away[:3]}-{self.stage}.html"


MATCHES = [
    Match("Germany", "Australia", "gr", "Ian McCrindle",
          "Opening match in Frankfurt, 48.300 espectadores. Germany controlled the game from the first minute, scored with a header after a corner and closed the match with a beautiful free kick. Australia ran a lot, pero no tuvo ocasiones claras.",
          [("GER", 23, 9, 0, "1-0, header"), ("GER", 67, 10, 0, "2-0, free kick")],
          [("AUS", 60, 20, 21, ""), ("AUS", 70, 8, 18, "debut"), ("GER", 74, 20, 21, ""),
           ("GER", 81, 11, 17, "")],
          yellow={"GER": [5], "AUS": [3, 7]}),
    Match("Argentina", "Tunisia", "gr", "Anders Lindqvist",
          "Argentina started fast and scored early. Before half-time a cross from the right ended in the own net of a Tunisian defender, 2-0. Tunisia reacted with a penalty and pushed hard, but Echeverría, con un zurdazo al ángulo, closed the game at the end.",
          [("ARG", 12, 9, 0, "1-0"), ("TUN", 38, 0, 3, "2-0"), ("TUN", 55, 9, 0, "2-1, penalty"),
           ("ARG", 88, 10, 0, "3-1")],
          [("TUN", 60, 11, 17, ""), ("ARG", 70, 20, 21, ""), ("TUN", 75, 20, 22, ""),
           ("ARG", 80, 7, 16, ""), ("TUN", 82, 8, 18, "")],
          yellow={"ARG": [2], "TUN": [4, 17]}),
    Match("Brazil", "Greece", "gr", "Pavel Hrubý",
          "Brazil had the ball, Greece had the order. Brandão opened the score after a long combination, Greece equalised with a counter-attack and the match was open until minute 79, cuando un disparo desde fuera del área dio la victoria a los campeones.",
          [("BRA", 30, 9, 0, "1-0"), ("GRE", 52, 20, 0, "1-1"), ("BRA", 79, 11, 0, "2-1, long shot")],
          [("GRE", 60, 11, 16, ""), ("BRA", 65, 20, 22, ""), ("GRE", 70, 9, 21, ""),
           ("BRA", 85, 7, 17, "")],
          yellow={"BRA": [3], "GRE": [2, 8, 5]}),
    Match("Mexico", "Japan", "gr", "Samir El Ouafi",
          "Un partido táctico en Nuremberg. Mexico had more possession and two shots to the post, Japan pressed very high and the goalkeepers were the best players on the pitch. A fair draw, dijeron los dos entrenadores.",
          [],
          [("MEX", 62, 20, 21, ""), ("JAP", 70, 9, 22, ""), ("MEX", 75, 8, 18, ""),
           ("JAP", 80, 10, 16, "")],
          yellow={"MEX": [4, 8], "JAP": [3]}),
    Match("Tunisia", "Australia", "gr", "Kofi Mensah Adjei",
          "Tunisia scored first just before half-time with a fine shot from the edge of the area. Australia pushed in the second half and the young Whitfield, titular por primera vez, equalised with a header. Both teams still have a chance in the last match.",
          [("TUN", 41, 10, 0, "1-0"), ("AUS", 77, 18, 0, "1-1, header")],
          [("AUS", 60, 9, 21, ""), ("TUN", 68, 20, 22, ""), ("AUS", 72, 11, 16, "")],
          yellow={"TUN": [2], "AUS": [4]},
          xi={"AUS": [1, 2, 3, 4, 5, 7, 18, 10, 11, 9, 20]}),
    Match("Germany", "Argentina", "gr", "Bruno Castellani",
          "El gran partido del grupo. Argentina scored early, Germany equalised just before half-time, and after an hour the German number 4 saw his second yellow card. With one man more Argentina waited, and the substitute number 21 won the match seven minutes before the end.",
          [("ARG", 17, 10, 0, "0-1"), ("GER", 44, 9, 0, "1-1"), ("ARG", 83, 21, 0, "1-2")],
          [("ARG", 65, 20, 21, ""), ("GER", 66, 7, 13, "after the red card"), ("GER", 70, 11, 17, ""),
           ("ARG", 78, 8, 17, "")],
          yellow={"GER": [4, 8], "ARG": [5, 10]}, red={"GER": [4]}),
    Match("Japan", "Greece", "gr", "Jean-Marc Delorme",
          "Four goals and a lot of emotion in Cologne. Japan scored after eight minutes, Greece turned the game with two goals, the second a header after a corner. En el último minuto el suplente número 22 empató para Japón.",
          [("JAP", 8, 9, 0, "1-0"), ("GRE", 33, 9, 0, "1-1"), ("GRE", 59, 4, 0, "1-2, header"),
           ("JAP", 90, 22, 0, "2-2")],
          [("JAP", 62, 20, 22, ""), ("GRE", 70, 20, 21, ""), ("JAP", 75, 7, 17, ""),
           ("GRE", 80, 10, 18, "")],
          yellow={"JAP": [5], "GRE": [3, 7]}),
    Match("Brazil", "Mexico", "gr", "Diego Ortúzar",
          "Brazil is in the semifinals. Brandão scored twice, Mexico equalised after the break y jugó muy bien durante veinte minutos, but the red card to its number 5 ended the dream. A late goal of the Brazilian number 10 made the final score 3-1.",
          [("BRA", 20, 9, 0, "1-0"), ("MEX", 47, 9, 0, "1-1"), ("BRA", 61, 9, 0, "2-1"),
           ("BRA", 86, 10, 0, "3-1")],
          [("MEX", 60, 20, 21, ""), ("BRA", 70, 11, 17, ""), ("MEX", 78, 7, 16, ""),
           ("BRA", 80, 20, 21, "")],
          yellow={"BRA": [8], "MEX": [3]}, red={"MEX": [5]}),
    Match("Argentina", "Japan", "se", "Ian McCrindle",
          "A great semifinal in Hanover. Argentina scored first, Japan equalised with a fantastic team goal, and twenty minutes before the end Echeverría converted a penalty. Argentina juega la final en Frankfurt.",
          [("ARG", 35, 9, 0, "1-0"), ("JAP", 58, 9, 0, "1-1"), ("ARG", 71, 10, 0, "2-1, penalty")],
          [("JAP", 60, 8, 18, ""), ("ARG", 66, 20, 21, ""), ("JAP", 70, 20, 22, ""),
           ("JAP", 80, 11, 17, ""), ("ARG", 84, 11, 16, "")],
          yellow={"ARG": [3], "JAP": [4, 18]}),
]


def on_pitch(match, team, number, minute):
    """Whether the player was on the pitch at that minute."""
    came = 0 if number in match.xi[team] else None
    left = None
    for t, m, out, inn, _ in match.subs:
        if t == team and inn == number:
            came = m
        if t == team and out == number:
            left = m
    return came is not None and came <= minute and (left is None or minute <= left)


def check_match(match):
    teams = (code(match.home), code(match.away))
    for tc in teams:
        assert len(match.xi[tc]) == 11 and len(set(match.xi[tc])) == 11, match.file_name
        assert len([s for s in match.subs if s[0] == tc]) <= 3, match.file_name
    for team, minute, scorer, own, _ in match.goals:
        assert team in teams and (scorer == 0) != (own == 0), match.file_name
        assert on_pitch(match, team, scorer or own, minute), (match.file_name, scorer or own)
    for team, minute, out, inn, _ in match.subs:
        assert out in match.xi[team] and inn not in match.xi[team], (match.file_name, out, inn)
    for cards in (match.yellow, match.red):
        for team, numbers in cards.items():
            for n in numbers:
                assert any(on_pitch(match, team, n, m) for m in range(0, 91)), (match.file_name, n)


def score(match):
    home, away = code(match.home), code(match.away)
    h = sum(1 for t, _, s, o, _ in match.goals if (t == home and s) or (t == away and o))
    a = sum(1 for t, _, s, o, _ in match.goals if (t == away and s) or (t == home and o))
    return h, a


def apply_statistics(rosters, match):
    by_number = {tc: {p["number"]: p for p in rosters[tc]} for tc in rosters}
    home, away = code(match.home), code(match.away)
    goals_for = dict(zip((home, away), score(match)))
    for tc, other in ((home, away), (away, home)):
        played = set(match.xi[tc]) | {inn for t, _, _, inn, _ in match.subs if t == tc}
        for n in played:
            by_number[tc][n]["games"] += 1
            if by_number[tc][n]["pos"] == "GK":
                by_number[tc][n]["against"] += goals_for[other]
        for n in match.yellow.get(tc, []):
            by_number[tc][n]["yellow"] += 1
        for n in match.red.get(tc, []):
            by_number[tc][n]["red"] += 1
    for team, _, scorer, _, _ in match.goals:
        if scorer:
            by_number[team][scorer]["goals"] += 1


def report_lines(match):
    home, away = code(match.home), code(match.away)

    def group(numbers):
        return ",".join(str(n) for n in (list(numbers) + [0] * 11)[:11])

    lines = [match.summary, q(match.referee),
             group(match.xi[home]), group(match.xi[away]),
             group(match.yellow.get(home, [])), group(match.yellow.get(away, [])),
             group(match.red.get(home, [])), group(match.red.get(away, []))]
    events = [(m, "GOAL", t, s, o, note) for t, m, s, o, note in match.goals]
    events += [(m, "SUB", t, out, inn, note) for t, m, out, inn, note in match.subs]
    events.sort(key=lambda e: (e[0], e[1] != "GOAL"))
    for minute, kind, team, first, second, note in events:
        lines.append(",".join([q(team), q(kind), str(first), str(second), str(minute), q(note)]))
    return lines


# ---------------------------------------------------------------------------------------------
# Picture manifest


def manifest_line(kind, out, **params):
    return "\t".join([kind, out] + [f"{k}={v}" for k, v in params.items()])


def portrait_params(rng, tc, pos, number):
    tones, hairs = LOOKS[tc]
    kit, trim, bg = KITS[tc]
    if pos == "GK":
        kit, trim = KEEPER_KITS[number % len(KEEPER_KITS)]
    style = rng.choice([0, 0, 1, 2, 3, 4, 5, 5, 6, 7])
    tone = rng.choice(tones)
    if style == 2 and tone < 2:
        style = 0
    return dict(role="player", seed=rng.randint(1, 1 << 30), kit1=kit, kit2=trim, bg=bg,
                skin=tone, style=style, hair=rng.choice(hairs), number=number,
                beard=rng.choice([0, 0, 0, 1, 1, 2]))


def main():
    content, manifest_path, poster_dir, windows_dir, menu_picture = sys.argv[1:6]
    rng = random.Random(2005)

    write_data(content)

    rosters = make_rosters(rng)
    for match in MATCHES:
        check_match(match)
        apply_statistics(rosters, match)
        write_lines(os.path.join(content, "results", match.file_name), report_lines(match))
    write_lines(os.path.join(content, "data", "rosters.txt"), roster_lines(rosters))

    # Teams: the text (lines joined without separators) and the coach (one item per line).
    for team in TEAMS:
        write_lines(os.path.join(content, "teams", team, "texto.txt"), joined_lines(prose.TEAM_TEXTS[team]))
        write_lines(os.path.join(content, "teams", team, "coach.txt"), prose.COACHES[code(team)])

    games = stadium_schedule()
    for city in CITIES:
        name, capacity, club, text = prose.STADIUMS[city]
        slots = [f"{kick[:5]}  {caption}  {kick[6:]}" for kick, caption in games[city]]
        slots = (slots + [""] * 5)[:5]
        assert len(games[city]) <= 5
        folder = os.path.join(content, "stadiums", city)
        write_lines(os.path.join(folder, "matches.txt"),
                    [q(s) for s in slots] + [q(name), q(capacity), q(club)])
        write_lines(os.path.join(folder, "texto.txt"), joined_lines(text))

    for name, lines in prose.REFEREES.items():
        write_lines(os.path.join(content, "referees", name, "texto.txt"), [name] + lines)

    for subject, (scene, caption, text, games_lines) in prose.HISTORY.items():
        folder = os.path.join(content, "history", subject)
        write_lines(os.path.join(folder, "text.txt"), text)
        write_lines(os.path.join(folder, "games.txt"), games_lines)

    write_lines(os.path.join(content, "stuff", "roteiro.txt"), joined_lines(prose.ROTEIRO))
    write_lines(os.path.join(content, "stuff", "kinas.txt"), joined_lines(prose.KINAS))
    write_lines(os.path.join(content, "help", "schedule.txt"), prose.SCHEDULE_HELP.split("\n")[:-1])
    write_lines(os.path.join(content, "help", "credits.txt"), prose.CREDITS.split("\n")[:-1])

    # Pictures: photos for the first fifteen of every squad and for everybody who played.
    art = random.Random(77)
    lines = []
    players = os.path.join(content, "players")
    played = {(p["team"], p["number"]) for tc in rosters for p in rosters[tc] if p["games"] > 0}
    for tc in sorted(rosters):
        for p in rosters[tc]:
            params = portrait_params(art, tc, p["pos"], p["number"])
            if p["number"] <= 15 or (tc, p["number"]) in played:
                lines.append(manifest_line("portrait", os.path.join(players, f"{tc}-{p['number']}.jpg"), **params))
    lines.append(manifest_line("nobody", os.path.join(players, "NOBODY.jpg")))
    for team in TEAMS:
        tc = code(team)
        tones, hairs = LOOKS[tc]
        kit, trim, bg = KITS[tc]
        lines.append(manifest_line(
            "portrait", os.path.join(content, "coaches", f"{tc}.jpg"), role="coach",
            seed=art.randint(1, 1 << 30), kit1=kit if kit != "#f4f4f4" else "#1a1a1a", kit2=trim, bg=bg,
            skin=art.choice(tones), style=art.choice([4, 4, 5, 7, 1]), hair=art.choice(["#6a6a6a", "#9a9a9a", "#c8c8c8", hairs[0]]),
            beard=art.choice([0, 1, 2]), glasses=art.choice([0, 1])))
    referee_kits = [("#1c1c22", "#e8e8e8"), ("#f2d21a", "#1c1c22"), ("#b02a2a", "#1c1c22"), ("#2a6ab0", "#e8e8e8")]
    for i, name in enumerate(prose.REFEREES):
        kit, trim = referee_kits[i % len(referee_kits)]
        lines.append(manifest_line(
            "portrait", os.path.join(content, "referees", name, "photo.jpg"), role="referee",
            seed=art.randint(1, 1 << 30), kit1=kit, kit2=trim, bg="#4a4e58", skin=[0, 1, 0, 0, 5, 2, 1, 0][i],
            style=art.choice([0, 1, 4, 5, 7]), hair=art.choice(["#2a1d14", "#5a4a3a", "#15100c", "#8a8a8a"]),
            beard=art.choice([0, 0, 1])))
    tones = {"Hanover": ("#1e4a6e", "#f2b134"), "Leipzig": ("#4a2a6e", "#f2d25a"),
             "Nuremberg": ("#6a2a3a", "#f2b134"), "Cologne": ("#1e5a4a", "#f2e0a0"),
             "Frankfurt": ("#2a2a5e", "#f2c24a")}
    for i, city in enumerate(CITIES):
        dates = " · ".join(kick[:5] for kick, _ in games[city])
        lines.append(manifest_line("poster", os.path.join(poster_dir, f"{city}.png"), city=city,
                                   stadium=prose.STADIUMS[city][0], dates=dates, seed=100 + i,
                                   tone=tones[city][0], accent=tones[city][1]))
    for i, (subject, (scene, caption, _, _)) in enumerate(prose.HISTORY.items()):
        lines.append(manifest_line("history", os.path.join(content, "history", subject, "p.jpg"),
                                   scene=scene, caption=caption, seed=200 + i))
    lines.append(manifest_line("globe", os.path.join(content, "history", "america.jpg"), caption="TROPHALIA", seed=300))
    for i, (name, style) in enumerate([("Noche", "noche"), ("Cesped", "cesped"), ("Oro", "oro")]):
        lines.append(manifest_line("skin", os.path.join(content, "skins", f"{name}.jpg"), style=style, seed=400 + i,
                                   frame=menu_picture))
    lines.append(manifest_line("stadiummap", os.path.join(windows_dir, "stadiummap.png")))
    lines.append(manifest_line("ballscreen", os.path.join(windows_dir, "ballscreen.png")))
    with open(manifest_path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")

    # A summary for whoever runs the script.
    scorers = sorted((p for tc in rosters for p in rosters[tc] if p["goals"]), key=lambda p: -p["goals"])
    print(f"{sum(len(r) for r in rosters.values())} players, {len(MATCHES)} reports, "
          f"top scorer {scorers[0]['name']} ({scorers[0]['goals']})")


if __name__ == "__main__":
    main()
