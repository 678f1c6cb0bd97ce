/*
 * Turns one team's per-outcome flags into the sentence a fan reads. scenarioSummary counts the
 * flags and answers cases that hold in every outcome, or in none, with fixed phrases. Otherwise
 * coverOutcomes groups the flagged outcomes into a few conditions, each a result mask per open
 * fixture, and Wording puts those conditions into words. When no conditions come back, or they
 * cannot be worded, the summary gives a count of outcomes instead. Wording keeps references to the
 * caller's fixtures and names, so it lives only inside one scenarioSummary call.
 */
#include "core/tournament/scenariowording.h"

#include <QStringList>

#include <algorithm>

namespace trophalia {

using namespace Qt::StringLiterals;

namespace {

class Wording
{
public:
    Wording(const std::vector<OpenFixture> &open, const std::array<QString, 4> &names, int team)
        : open_(open), names_(names), team_(team)
    {
    }

    // "a win against Japan, or a draw if Mexico do not beat Greece". `evenLosing` tells whether
    // one of the conditions lets the team lose its own match.
    QString conditions(const std::vector<OutcomeCondition> &terms, bool *needsHelp, bool *evenLosing = nullptr) const
    {
        QStringList parts;
        // The opponent of the previous condition's single own match, or -1, so that a following
        // condition about the same match can leave the name out.
        int previousOpponent = -1;
        *needsHelp = true;
        if (evenLosing != nullptr)
            *evenLosing = false;
        for (const OutcomeCondition &term : terms) {
            QStringList own;
            QStringList others;
            int opponent = -1;
            int ownCount = 0;
            // A first pass counts the constrained fixtures the team plays in and keeps the
            // opponent, so the second pass knows whether to name the opponent and whether other
            // matches follow an "if".
            for (std::size_t i = 0; i < open_.size(); ++i) {
                if (term[i] == kAnyResult)
                    continue;
                const OpenFixture &f = open_[i];
                if (f.home == team_ || f.away == team_) {
                    ++ownCount;
                    opponent = f.home == team_ ? f.away : f.home;
                }
            }
            for (std::size_t i = 0; i < open_.size(); ++i) {
                if (term[i] == kAnyResult)
                    continue;
                const OpenFixture &f = open_[i];
                if (f.home == team_ || f.away == team_) {
                    // The opponent is named again unless the previous condition was about the same
                    // single match.
                    const bool name = !(ownCount == 1 && opponent == previousOpponent);
                    own << ownResult(f, term[i], name);
                    // The team loses when the mask holds the away-win bit (4) for a home match, or
                    // the home-win bit (1) for an away match.
                    if (evenLosing != nullptr && (term[i] & (f.home == team_ ? 4 : 1)))
                        *evenLosing = true;
                } else {
                    others << otherResult(f, term[i], ownCount > 0);
                }
            }
            previousOpponent = ownCount == 1 ? opponent : -1;
            // A condition that constrains no fixture cannot be worded, so the whole text is
            // dropped and the caller falls back to counting outcomes.
            if (own.isEmpty() && others.isEmpty())
                return QString();
            if (!own.isEmpty())
                *needsHelp = false;
            if (own.isEmpty())
                parts << others.join(u" and "_s);
            else if (others.isEmpty())
                parts << own.join(u" and "_s);
            else
                parts << own.join(u" and "_s) + u" if "_s + others.join(u" and "_s);
        }
        return parts.join(u", or "_s);
    }

private:
    // The team's own match, from its view.
    QString ownResult(const OpenFixture &f, ResultMask mask, bool nameOpponent) const
    {
        const bool home = f.home == team_;
        // Bits from the team's view: 1 win, 2 draw, 4 defeat.
        const int win = home ? 1 : 4;
        const int loss = home ? 4 : 1;
        QStringList kinds;
        if (mask & win)
            kinds << u"a win"_s;
        if (mask & 2)
            kinds << u"a draw"_s;
        if (mask & loss)
            kinds << u"a defeat"_s;
        QString text = kinds.join(u" or "_s);
        if (nameOpponent)
            text += u" against "_s + names_[static_cast<std::size_t>(home ? f.away : f.home)];
        return text;
    }

    // Another match: "Mexico do not beat Greece" after "if", "Mexico not to beat Greece" alone.
    QString otherResult(const OpenFixture &f, ResultMask mask, bool afterIf) const
    {
        const QString &h = names_[static_cast<std::size_t>(f.home)];
        const QString &a = names_[static_cast<std::size_t>(f.away)];
        // Masks per fixture are 1 home win, 2 draw and 4 away win, plus their unions 3, 6 and 5;
        // each has one form after "if" and one standing alone.
        switch (mask) {
        case 1:
            return afterIf ? h + u" beat "_s + a : h + u" to beat "_s + a;
        case 4:
            return afterIf ? a + u" beat "_s + h : a + u" to beat "_s + h;
        case 2:
            return afterIf ? h + u" and "_s + a + u" draw"_s : h + u" and "_s + a + u" to draw"_s;
        case 3: // home win or draw
            return afterIf ? a + u" do not beat "_s + h : a + u" not to beat "_s + h;
        case 6: // draw or away win
            return afterIf ? h + u" do not beat "_s + a : h + u" not to beat "_s + a;
        case 5:
            return afterIf ? h + u" and "_s + a + u" do not draw"_s : h + u" and "_s + a + u" not to draw"_s;
        default:
            return QString();
        }
    }

    const std::vector<OpenFixture> &open_;
    const std::array<QString, 4> &names_;
    int team_;
};

} // namespace

QString scenarioSummary(const std::vector<OpenFixture> &open, const std::array<QString, 4> &names, int team,
                        const TeamOutcomes &outcomes)
{
    const std::vector<bool> &through = outcomes.through;
    const std::vector<bool> &first = outcomes.first;
    const std::vector<bool> &onGoals = outcomes.onGoals;
    // There is one flag per outcome, so with two open fixtures total is 9.
    const int total = static_cast<int>(through.size());
    const int throughCount = static_cast<int>(std::count(through.begin(), through.end(), true));
    const int firstCount = static_cast<int>(std::count(first.begin(), first.end(), true));
    const int goalsCount = static_cast<int>(std::count(onGoals.begin(), onGoals.end(), true));
    // Checked before "through", because a team that is first in every outcome is also through in
    // every one.
    if (firstCount == total)
        return u"Group winners whatever happens"_s;
    if (throughCount == total)
        return u"Through whatever happens"_s;
    // A team that is never through may still finish level on points across the line, so it is out
    // only when goals decide none of its outcomes.
    if (throughCount == 0 && goalsCount == 0)
        return u"Out whatever happens"_s;

    const int n = static_cast<int>(open.size());
    const Wording wording(open, names, team);
    constexpr std::size_t kMaxTerms = 3;
    // When the team is never through on points, the conditions describe the outcomes where goals
    // could still put it through.
    if (throughCount == 0) {
        bool help = false;
        const auto terms = coverOutcomes(onGoals, n, kMaxTerms);
        const QString words = terms.empty() ? QString() : wording.conditions(terms, &help);
        if (words.isEmpty())
            return u"Through on goals only, in "_s + QString::number(goalsCount) + u" of "_s + QString::number(total)
                + u" outcomes"_s;
        return u"Through on goals only, with "_s + words;
    }

    bool help = false;
    bool evenLosing = false;
    const auto terms = coverOutcomes(through, n, kMaxTerms);
    const QString words = terms.empty() ? QString() : wording.conditions(terms, &help, &evenLosing);
    QString summary;
    // For example, through in 5 of 9 outcomes with no words gives "Still in it: through in 5 of 9
    // outcomes".
    if (words.isEmpty()) {
        summary = u"Still in it: through in "_s + QString::number(throughCount) + u" of "_s + QString::number(total)
            + u" outcomes"_s;
    } else if (evenLosing) {
        // "Needs a defeat" would read as if losing were the aim.
        summary = u"Through with "_s + words;
    } else {
        // "Needs help" appears when every condition is about other matches only, as in "Needs
        // help: Mexico to beat Greece".
        summary = (help ? u"Needs help: "_s : u"Needs "_s) + words;
    }
    if (goalsCount > 0) {
        bool goalsHelp = false;
        const auto goalTerms = coverOutcomes(onGoals, n, 2);
        const QString goalWords = goalTerms.empty() ? QString() : wording.conditions(goalTerms, &goalsHelp);
        summary += goalWords.isEmpty() ? u"; goals decide in "_s + QString::number(goalsCount) + u" more outcomes"_s
                                       : u"; goals decide with "_s + goalWords;
    }
    return summary;
}

} // namespace trophalia
