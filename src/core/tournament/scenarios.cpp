#include "core/tournament/scenarios.h"

#include "core/tournament/fixture.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace trophalia {

using namespace Qt::StringLiterals;

QString placeText(ScenarioPlace place)
{
    switch (place) {
    case ScenarioPlace::First:
        return u"first"_s;
    case ScenarioPlace::TopTwo:
        return u"top two"_s;
    case ScenarioPlace::Out:
        return u"out"_s;
    case ScenarioPlace::OnGoals:
        return u"on goals"_s;
    }
    return QString();
}

QChar outcomeLetter(FixtureOutcome outcome)
{
    switch (outcome) {
    case FixtureOutcome::HomeWin:
        return u'H';
    case FixtureOutcome::Draw:
        return u'D';
    case FixtureOutcome::AwayWin:
        return u'A';
    }
    return u'?';
}

namespace {

constexpr int kMaxOpen = 6;
constexpr qint64 kUnbounded = std::numeric_limits<qint64>::max() / 4;

// Goals still to come make a figure a range; an open bound is kUnbounded.
struct Range
{
    qint64 low = 0;
    qint64 high = 0;

    bool fixed() const { return low == high; }
    void add(qint64 addLow, qint64 addHigh)
    {
        low = addLow <= -kUnbounded || low <= -kUnbounded ? -kUnbounded : std::max(low + addLow, -kUnbounded);
        high = addHigh >= kUnbounded || high >= kUnbounded ? kUnbounded : std::min(high + addHigh, kUnbounded);
    }
};

struct Standing
{
    qint64 points = 0;
    Range difference;
    Range goalsFor;
};

struct OpenFixture
{
    int number = 0; // 1 to 6
    int home = 0;   // team index 0 to 3
    int away = 0;
};

// Whether team t finishes above team u whatever goals are still to come (their points being
// equal). Each figure's range is taken on its own, which can only widen what is possible: a "yes"
// is always right.
bool certainlyAbove(const Standing &t, int tIndex, const Standing &u, int uIndex)
{
    if (t.difference.low > u.difference.high)
        return true;
    if (!(t.difference.fixed() && u.difference.fixed() && t.difference.low == u.difference.low))
        return false;
    if (t.goalsFor.low > u.goalsFor.high)
        return true;
    if (!(t.goalsFor.fixed() && u.goalsFor.fixed() && t.goalsFor.low == u.goalsFor.low))
        return false;
    return tIndex < uIndex; // the order of the group file's names
}

std::array<ScenarioPlace, 4> placesOf(const std::array<Standing, 4> &teams)
{
    std::array<ScenarioPlace, 4> places{};
    for (int t = 0; t < 4; ++t) {
        int above = 0;
        int level = 0; // other teams on the same points
        int levelAbove = 0;
        int levelBelow = 0;
        for (int u = 0; u < 4; ++u) {
            if (u == t)
                continue;
            if (teams[u].points > teams[t].points) {
                ++above;
            } else if (teams[u].points == teams[t].points) {
                ++level;
                if (certainlyAbove(teams[u], u, teams[t], t))
                    ++levelAbove;
                else if (certainlyAbove(teams[t], t, teams[u], u))
                    ++levelBelow;
            }
        }
        const int best = above + 1 + levelAbove;
        const int worst = above + 1 + level - levelBelow;
        if (worst <= 1)
            places[t] = ScenarioPlace::First;
        else if (worst <= 2)
            places[t] = ScenarioPlace::TopTwo;
        else if (best >= 3)
            places[t] = ScenarioPlace::Out;
        else
            places[t] = ScenarioPlace::OnGoals;
    }
    return places;
}

// --- Describing a set of outcomes in few words.
//
// An outcome is a point of the space of open fixtures, each with three values. A condition is a
// "cube": for each open fixture a non-empty set of its values (a bit mask: 1 home win, 2 draw,
// 4 away win). The summary is a small set of cubes that together cover exactly the outcomes that
// put a team through, found among the largest such cubes.

using Mask = std::uint8_t;
using Cube = std::array<Mask, kMaxOpen>;

constexpr Mask kAll = 7;

int power(int base, int exponent)
{
    int result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Digits 0..6 of a cube index stand for the masks 1..7.
Cube cubeAt(int index, int n)
{
    Cube cube{};
    cube.fill(kAll);
    for (int i = n - 1; i >= 0; --i) {
        cube[static_cast<std::size_t>(i)] = static_cast<Mask>(index % 7 + 1);
        index /= 7;
    }
    return cube;
}

int literalCount(const Cube &cube, int n)
{
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += cube[static_cast<std::size_t>(i)] != kAll ? 1 : 0;
    return count;
}

// Calls f(point index) for every outcome in the cube.
template <typename F>
void forEachPoint(const Cube &cube, int n, F f)
{
    std::array<int, kMaxOpen> value{};
    // Values of each fixture in the cube, in order.
    std::array<std::array<int, 3>, kMaxOpen> values{};
    std::array<int, kMaxOpen> sizes{};
    for (int i = 0; i < n; ++i) {
        for (int v = 0; v < 3; ++v) {
            if (cube[static_cast<std::size_t>(i)] & (1 << v))
                values[static_cast<std::size_t>(i)][static_cast<std::size_t>(sizes[static_cast<std::size_t>(i)]++)] = v;
        }
    }
    while (true) {
        int point = 0;
        for (int i = 0; i < n; ++i)
            point = point * 3 + values[static_cast<std::size_t>(i)][static_cast<std::size_t>(value[static_cast<std::size_t>(i)])];
        f(point);
        int i = n - 1;
        while (i >= 0 && ++value[static_cast<std::size_t>(i)] == sizes[static_cast<std::size_t>(i)]) {
            value[static_cast<std::size_t>(i)] = 0;
            --i;
        }
        if (i < 0)
            return;
    }
}

// A small set of conditions covering exactly `wanted` (one flag per outcome), simplest first;
// nothing when it takes more than `maxTerms`.
std::vector<Cube> describe(const std::vector<bool> &wanted, int n, std::size_t maxTerms)
{
    // The last (up to) two fixtures are packed into bit masks of their nine value pairs: for each
    // condition P on the other fixtures, pairs[P] holds the pairs (a, b) for which P with a and b
    // lies wholly inside the wanted outcomes. A condition P x A x B is then inside exactly when
    // pairs[P] holds every pair of A x B. A condition's narrower ones (one mask cut to a single
    // value) have smaller indices, so one pass in index order fills the table.
    const int packed = std::min(n, 2);
    const int front = n - packed;
    const int prefixes = power(7, front);
    const int suffixPoints = power(3, packed);
    const int suffixMasks = power(7, packed);
    std::vector<int> stride(static_cast<std::size_t>(std::max(front, 1)));
    for (int i = 0; i < front; ++i)
        stride[static_cast<std::size_t>(i)] = power(7, front - 1 - i);
    // The pairs of each suffix condition (digits 0..6 for masks 1..7, the last fixture fastest).
    std::vector<std::uint16_t> suffixPairs(static_cast<std::size_t>(suffixMasks), 0);
    for (int q = 0; q < suffixMasks; ++q) {
        const Mask first = packed == 2 ? static_cast<Mask>(q / 7 + 1) : Mask(1);
        const Mask second = packed >= 1 ? static_cast<Mask>(q % 7 + 1) : Mask(1);
        std::uint16_t bits = 0;
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                if ((first & (1 << a)) && (second & (1 << b)))
                    bits |= static_cast<std::uint16_t>(1u << (packed == 2 ? a * 3 + b : packed == 1 ? b : 0));
            }
        }
        suffixPairs[static_cast<std::size_t>(q)] = bits;
    }

    static constexpr int kSingle[3] = {0, 1, 3}; // digit of the mask of one value
    static constexpr int kValueOfDigit[7] = {0, 1, -1, 2, -1, -1, -1};
    std::vector<std::uint16_t> pairs(static_cast<std::size_t>(prefixes), 0);
    std::array<int, kMaxOpen> digits{};
    for (int c = 0; c < prefixes; ++c) {
        if (c > 0) {
            for (int i = front - 1; i >= 0 && ++digits[static_cast<std::size_t>(i)] == 7; --i)
                digits[static_cast<std::size_t>(i)] = 0;
        }
        int composite = -1;
        int point = 0;
        for (int i = 0; i < front; ++i) {
            const int value = kValueOfDigit[digits[static_cast<std::size_t>(i)]];
            if (value < 0) {
                composite = i;
                break;
            }
            point = point * 3 + value;
        }
        std::uint16_t bits = 0;
        if (composite < 0) {
            for (int k = 0; k < suffixPoints; ++k) {
                if (wanted[static_cast<std::size_t>(point * suffixPoints + k)])
                    bits |= static_cast<std::uint16_t>(1u << k);
            }
        } else {
            const int digit = digits[static_cast<std::size_t>(composite)];
            const int mask = digit + 1;
            bits = 0x1ff;
            for (int v = 0; v < 3; ++v) {
                if (mask & (1 << v))
                    bits &= pairs[static_cast<std::size_t>(c + (kSingle[v] - digit) * stride[static_cast<std::size_t>(composite)])];
            }
        }
        pairs[static_cast<std::size_t>(c)] = bits;
    }
    auto inside = [&](int prefix, int q) {
        const std::uint16_t need = suffixPairs[static_cast<std::size_t>(q)];
        return (pairs[static_cast<std::size_t>(prefix)] & need) == need;
    };

    // The largest conditions: none of their masks can take one more value.
    std::vector<Cube> primes;
    for (int c = 0; c < prefixes; ++c) {
        if (pairs[static_cast<std::size_t>(c)] == 0)
            continue;
        const Cube prefix = front > 0 ? cubeAt(c, front) : Cube{};
        for (int q = 0; q < suffixMasks; ++q) {
            if (!inside(c, q))
                continue;
            Cube cube = prefix;
            if (packed == 2) {
                cube[static_cast<std::size_t>(front)] = static_cast<Mask>(q / 7 + 1);
                cube[static_cast<std::size_t>(front + 1)] = static_cast<Mask>(q % 7 + 1);
            } else if (packed == 1) {
                cube[static_cast<std::size_t>(front)] = static_cast<Mask>(q + 1);
            }
            bool prime = true;
            for (int i = 0; i < n && prime; ++i) {
                const Mask mask = cube[static_cast<std::size_t>(i)];
                for (int v = 0; v < 3 && prime; ++v) {
                    if (mask & (1 << v))
                        continue;
                    const int grow = (mask | (1 << v)) - mask;
                    if (i < front) {
                        prime = !inside(c + grow * stride[static_cast<std::size_t>(i)], q);
                    } else {
                        const int weight = packed == 2 && i == front ? 7 : 1;
                        prime = !inside(c, q + grow * weight);
                    }
                }
            }
            if (prime)
                primes.push_back(cube);
        }
    }

    // Greedy cover: each step takes the condition that covers most outcomes still uncovered, the
    // one with fewer conditions on a tie.
    std::vector<bool> uncovered = wanted;
    std::size_t left = static_cast<std::size_t>(std::count(wanted.begin(), wanted.end(), true));
    std::vector<Cube> chosen;
    while (left > 0) {
        if (chosen.size() == maxTerms)
            return {};
        int bestGain = 0;
        int bestLiterals = 0;
        const Cube *best = nullptr;
        for (const Cube &cube : primes) {
            int gain = 0;
            forEachPoint(cube, n, [&](int p) { gain += uncovered[static_cast<std::size_t>(p)] ? 1 : 0; });
            const int literals = literalCount(cube, n);
            if (gain > bestGain || (gain == bestGain && gain > 0 && literals < bestLiterals)) {
                bestGain = gain;
                bestLiterals = literals;
                best = &cube;
            }
        }
        // Gains only shrink from one step to the next: when the best one cannot finish the cover
        // within the terms left, nothing can.
        if (best == nullptr || static_cast<std::size_t>(bestGain) * (maxTerms - chosen.size()) < left)
            return {};
        chosen.push_back(*best);
        forEachPoint(*best, n, [&](int p) {
            if (uncovered[static_cast<std::size_t>(p)]) {
                uncovered[static_cast<std::size_t>(p)] = false;
                --left;
            }
        });
    }
    // Simplest first; each later condition is then narrowed to the outcomes the earlier ones
    // leave, which reads as "a win, or a draw if ...".
    std::stable_sort(chosen.begin(), chosen.end(),
                     [n](const Cube &a, const Cube &b) { return literalCount(a, n) < literalCount(b, n); });
    std::vector<bool> covered(wanted.size(), false);
    std::vector<Cube> terms;
    for (const Cube &cube : chosen) {
        Cube narrowed{};
        narrowed.fill(kAll);
        for (int i = 0; i < n; ++i)
            narrowed[static_cast<std::size_t>(i)] = 0;
        bool adds = false;
        forEachPoint(cube, n, [&](int p) {
            if (covered[static_cast<std::size_t>(p)])
                return;
            adds = true;
            int rest = p;
            for (int i = n - 1; i >= 0; --i) {
                narrowed[static_cast<std::size_t>(i)] |= static_cast<Mask>(1 << (rest % 3));
                rest /= 3;
            }
        });
        if (!adds)
            continue;
        forEachPoint(narrowed, n, [&](int p) { covered[static_cast<std::size_t>(p)] = true; });
        terms.push_back(narrowed);
    }
    return terms;
}

class Wording
{
public:
    Wording(const std::vector<OpenFixture> &open, const std::array<QString, 4> &names, int team)
        : open_(open), names_(names), team_(team)
    {
    }

    // "a win against Japan, or a draw if Mexico do not beat Greece". `evenLosing` tells whether
    // one of the conditions lets the team lose its own match.
    QString conditions(const std::vector<Cube> &terms, bool *needsHelp, bool *evenLosing = nullptr) const
    {
        QStringList parts;
        int previousOpponent = -1;
        *needsHelp = true;
        if (evenLosing != nullptr)
            *evenLosing = false;
        for (const Cube &term : terms) {
            QStringList own;
            QStringList others;
            int opponent = -1;
            int ownCount = 0;
            for (std::size_t i = 0; i < open_.size(); ++i) {
                if (term[i] == kAll)
                    continue;
                const OpenFixture &f = open_[i];
                if (f.home == team_ || f.away == team_) {
                    ++ownCount;
                    opponent = f.home == team_ ? f.away : f.home;
                }
            }
            for (std::size_t i = 0; i < open_.size(); ++i) {
                if (term[i] == kAll)
                    continue;
                const OpenFixture &f = open_[i];
                if (f.home == team_ || f.away == team_) {
                    // The opponent is named again unless the previous condition was about the same
                    // single match.
                    const bool name = !(ownCount == 1 && opponent == previousOpponent);
                    own << ownResult(f, term[i], name);
                    if (evenLosing != nullptr && (term[i] & (f.home == team_ ? 4 : 1)))
                        *evenLosing = true;
                } else {
                    others << otherResult(f, term[i], ownCount > 0);
                }
            }
            previousOpponent = ownCount == 1 ? opponent : -1;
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
    QString ownResult(const OpenFixture &f, Mask mask, bool nameOpponent) const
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
    QString otherResult(const OpenFixture &f, Mask mask, bool afterIf) const
    {
        const QString &h = names_[static_cast<std::size_t>(f.home)];
        const QString &a = names_[static_cast<std::size_t>(f.away)];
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

QString summaryFor(const std::vector<OpenFixture> &open, const std::array<QString, 4> &names, int team,
                   const std::vector<bool> &through, const std::vector<bool> &first, const std::vector<bool> &onGoals,
                   int total)
{
    const int throughCount = static_cast<int>(std::count(through.begin(), through.end(), true));
    const int firstCount = static_cast<int>(std::count(first.begin(), first.end(), true));
    const int goalsCount = static_cast<int>(std::count(onGoals.begin(), onGoals.end(), true));
    if (firstCount == total)
        return u"Group winners whatever happens"_s;
    if (throughCount == total)
        return u"Through whatever happens"_s;
    if (throughCount == 0 && goalsCount == 0)
        return u"Out whatever happens"_s;

    const int n = static_cast<int>(open.size());
    const Wording wording(open, names, team);
    constexpr std::size_t kMaxTerms = 3;
    if (throughCount == 0) {
        bool help = false;
        const auto terms = describe(onGoals, n, kMaxTerms);
        const QString words = terms.empty() ? QString() : wording.conditions(terms, &help);
        if (words.isEmpty())
            return u"Through on goals only, in "_s + QString::number(goalsCount) + u" of "_s + QString::number(total)
                + u" outcomes"_s;
        return u"Through on goals only, with "_s + words;
    }

    bool help = false;
    bool evenLosing = false;
    const auto terms = describe(through, n, kMaxTerms);
    const QString words = terms.empty() ? QString() : wording.conditions(terms, &help, &evenLosing);
    QString summary;
    if (words.isEmpty()) {
        summary = u"Still in it: through in "_s + QString::number(throughCount) + u" of "_s + QString::number(total)
            + u" outcomes"_s;
    } else if (evenLosing) {
        // "Needs a defeat" would read as if losing were the aim.
        summary = u"Through with "_s + words;
    } else {
        summary = (help ? u"Needs help: "_s : u"Needs "_s) + words;
    }
    if (goalsCount > 0) {
        bool goalsHelp = false;
        const auto goalTerms = describe(onGoals, n, 2);
        const QString goalWords = goalTerms.empty() ? QString() : wording.conditions(goalTerms, &goalsHelp);
        summary += goalWords.isEmpty() ? u"; goals decide in "_s + QString::number(goalsCount) + u" more outcomes"_s
                                       : u"; goals decide with "_s + goalWords;
    }
    return summary;
}

} // namespace

GroupScenarios GroupScenarios::compute(const GroupFixtures &fixtures, const GroupScores &scores, bool withOutcomes)
{
    GroupScenarios result;
    std::array<Standing, 4> base;
    std::vector<OpenFixture> open;
    for (std::size_t k = 0; k < kGroupPairings.size(); ++k) {
        const int h = kGroupPairings[k].home - 1;
        const int a = kGroupPairings[k].away - 1;
        const ScoreText &hs = scores[2 * k];
        const ScoreText &as = scores[2 * k + 1];
        if (!isEntered(hs) || !isEntered(as)) {
            open.push_back({static_cast<int>(k) + 1, h, a});
            result.open.push_back(static_cast<int>(k) + 1);
            continue;
        }
        const qint64 vh = scoreValue(hs);
        const qint64 va = scoreValue(as);
        Standing &home = base[static_cast<std::size_t>(h)];
        Standing &away = base[static_cast<std::size_t>(a)];
        home.goalsFor.add(vh, vh);
        away.goalsFor.add(va, va);
        home.difference.add(vh - va, vh - va);
        away.difference.add(va - vh, va - vh);
        if (vh > va)
            home.points += 3;
        else if (va > vh)
            away.points += 3;
        else {
            home.points += 1;
            away.points += 1;
        }
    }

    const int n = static_cast<int>(open.size());
    const int total = power(3, n);
    std::array<std::vector<bool>, 4> through, first, onGoals;
    for (int t = 0; t < 4; ++t) {
        through[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(total), false);
        first[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(total), false);
        onGoals[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(total), false);
        TeamScenario &team = result.teams[static_cast<std::size_t>(t)];
        team.team = fixtures.teams[static_cast<std::size_t>(t)];
        team.position = t + 1;
    }
    if (withOutcomes)
        result.outcomes.reserve(static_cast<std::size_t>(total));

    for (int c = 0; c < total; ++c) {
        std::array<Standing, 4> teams = base;
        std::vector<FixtureOutcome> results(static_cast<std::size_t>(n));
        int rest = c;
        for (int i = n - 1; i >= 0; --i) {
            const auto outcome = static_cast<FixtureOutcome>(rest % 3);
            rest /= 3;
            results[static_cast<std::size_t>(i)] = outcome;
            const OpenFixture &f = open[static_cast<std::size_t>(i)];
            Standing &home = teams[static_cast<std::size_t>(f.home)];
            Standing &away = teams[static_cast<std::size_t>(f.away)];
            switch (outcome) {
            case FixtureOutcome::HomeWin:
                home.points += 3;
                home.difference.add(1, kUnbounded);
                home.goalsFor.add(1, kUnbounded);
                away.difference.add(-kUnbounded, -1);
                away.goalsFor.add(0, kUnbounded);
                break;
            case FixtureOutcome::AwayWin:
                away.points += 3;
                away.difference.add(1, kUnbounded);
                away.goalsFor.add(1, kUnbounded);
                home.difference.add(-kUnbounded, -1);
                home.goalsFor.add(0, kUnbounded);
                break;
            case FixtureOutcome::Draw:
                home.points += 1;
                away.points += 1;
                home.goalsFor.add(0, kUnbounded);
                away.goalsFor.add(0, kUnbounded);
                break;
            }
        }
        const std::array<ScenarioPlace, 4> places = placesOf(teams);
        for (int t = 0; t < 4; ++t) {
            TeamScenario &team = result.teams[static_cast<std::size_t>(t)];
            const std::size_t index = static_cast<std::size_t>(c);
            switch (places[static_cast<std::size_t>(t)]) {
            case ScenarioPlace::First:
                ++team.first;
                first[static_cast<std::size_t>(t)][index] = true;
                through[static_cast<std::size_t>(t)][index] = true;
                break;
            case ScenarioPlace::TopTwo:
                ++team.topTwo;
                through[static_cast<std::size_t>(t)][index] = true;
                break;
            case ScenarioPlace::Out:
                ++team.out;
                break;
            case ScenarioPlace::OnGoals:
                ++team.onGoals;
                onGoals[static_cast<std::size_t>(t)][index] = true;
                break;
            }
        }
        if (withOutcomes)
            result.outcomes.push_back({std::move(results), places});
    }

    for (int t = 0; t < 4; ++t) {
        result.teams[static_cast<std::size_t>(t)].summary =
            summaryFor(open, fixtures.teams, t, through[static_cast<std::size_t>(t)], first[static_cast<std::size_t>(t)],
                       onGoals[static_cast<std::size_t>(t)], total);
    }
    return result;
}

} // namespace trophalia
