// trophalia-cli scenarios: what each team of a group needs, from the results so far.
#include "cli/cli.h"

#include "core/tournament/scenarios.h"

#include <QJsonArray>

namespace trophalia::cli {

using namespace Qt::StringLiterals;

// Computes what each team of one group needs from its fixtures and scores so far. It prints them
// as text or as JSON. The third argument passes the --json flag into the computation itself.
int Cli::scenarios()
{
    if (!checkWords(1, 1) || !isGroupLetter(args_.words[1]) || !checkOptions(true, false, false))
        return usage(u"usage: scenarios a|b [--json]"_s);
    const QString letter = args_.words[1];
    const auto shown = showGroup(letter);
    if (!shown)
        return Refused;
    const LoadedGroup &group = *shown;
    const GroupScenarios scenarios = GroupScenarios::compute(group.fixtures, group.scores, args_.json);

    if (args_.json) {
        QJsonArray open;
        // open holds the numbers of the fixtures not yet played. The text output resolves each one
        // to its teams.
        for (int number : scenarios.open)
            open.append(number);
        QJsonArray teams;
        for (const TeamScenario &team : scenarios.teams) {
            teams.append(QJsonObject{{u"team"_s, team.team},
                                     {u"summary"_s, team.summary},
                                     {u"first"_s, team.first},
                                     {u"topTwo"_s, team.topTwo},
                                     {u"out"_s, team.out},
                                     {u"onGoals"_s, team.onGoals}});
        }
        QJsonArray outcomes;
        for (const ScenarioOutcome &outcome : scenarios.outcomes) {
            QJsonArray results;
            for (FixtureOutcome result : outcome.results)
                results.append(QString(outcomeLetter(result)));
            QJsonObject places;
            // Each outcome's places are indexed 0 to 3 in the same order as scenarios.teams, and
            // are keyed here by team name.
            for (std::size_t t = 0; t < 4; ++t)
                places.insert(scenarios.teams[t].team, placeText(outcome.places[t]));
            outcomes.append(QJsonObject{{u"results"_s, results}, {u"places"_s, places}});
        }
        printJson({{u"group"_s, letter}, {u"remaining"_s, open}, {u"teams"_s, teams}, {u"outcomes"_s, outcomes}});
        return Done;
    }

    out_ << group.fixtures.title() << "\n";
    // An empty open list means every fixture of the group has a result.
    if (scenarios.open.empty()) {
        out_ << "Every fixture is played.\n";
    } else {
        out_ << "Still to play:\n";
        for (int number : scenarios.open) {
            const Fixture fixture = group.fixtures.fixture(number);
            out_ << "  " << number << ". " << fixture.home << " v " << fixture.away << "\n";
        }
    }
    for (const TeamScenario &team : scenarios.teams)
        out_ << team.team << ": " << team.summary << "\n";
    out_.flush();
    return Done;
}

} // namespace trophalia::cli
