#include "core/tournament/scenariocover.h"

#include <algorithm>

namespace trophalia {

namespace {

int power(int base, int exponent)
{
    int result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Digits 0..6 of a cube index stand for the masks 1..7.
OutcomeCondition cubeAt(int index, int n)
{
    OutcomeCondition cube{};
    cube.fill(kAnyResult);
    for (int i = n - 1; i >= 0; --i) {
        cube[static_cast<std::size_t>(i)] = static_cast<ResultMask>(index % 7 + 1);
        index /= 7;
    }
    return cube;
}

// Calls f(point index) for every outcome in the cube.
template <typename F>
void forEachPoint(const OutcomeCondition &cube, int n, F f)
{
    std::array<int, kMaxOpenFixtures> value{};
    // Values of each fixture in the cube, in order.
    std::array<std::array<int, 3>, kMaxOpenFixtures> values{};
    std::array<int, kMaxOpenFixtures> sizes{};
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

// How many of the condition's first `n` fixtures it restricts.
int restrictedCount(const OutcomeCondition &cube, int n)
{
    int count = 0;
    for (int i = 0; i < n; ++i)
        count += cube[static_cast<std::size_t>(i)] != kAnyResult ? 1 : 0;
    return count;
}

} // namespace

int outcomeCount(int open)
{
    return power(3, open);
}

std::vector<OutcomeCondition> coverOutcomes(const std::vector<bool> &wanted, int n, std::size_t maxTerms)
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
        const ResultMask first = packed == 2 ? static_cast<ResultMask>(q / 7 + 1) : ResultMask(1);
        const ResultMask second = packed >= 1 ? static_cast<ResultMask>(q % 7 + 1) : ResultMask(1);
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
    std::array<int, kMaxOpenFixtures> digits{};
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
    std::vector<OutcomeCondition> primes;
    for (int c = 0; c < prefixes; ++c) {
        if (pairs[static_cast<std::size_t>(c)] == 0)
            continue;
        const OutcomeCondition prefix = front > 0 ? cubeAt(c, front) : OutcomeCondition{};
        for (int q = 0; q < suffixMasks; ++q) {
            if (!inside(c, q))
                continue;
            OutcomeCondition cube = prefix;
            if (packed == 2) {
                cube[static_cast<std::size_t>(front)] = static_cast<ResultMask>(q / 7 + 1);
                cube[static_cast<std::size_t>(front + 1)] = static_cast<ResultMask>(q % 7 + 1);
            } else if (packed == 1) {
                cube[static_cast<std::size_t>(front)] = static_cast<ResultMask>(q + 1);
            }
            bool prime = true;
            for (int i = 0; i < n && prime; ++i) {
                const ResultMask mask = cube[static_cast<std::size_t>(i)];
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
    std::vector<OutcomeCondition> chosen;
    while (left > 0) {
        if (chosen.size() == maxTerms)
            return {};
        int bestGain = 0;
        int bestLiterals = 0;
        const OutcomeCondition *best = nullptr;
        for (const OutcomeCondition &cube : primes) {
            int gain = 0;
            forEachPoint(cube, n, [&](int p) { gain += uncovered[static_cast<std::size_t>(p)] ? 1 : 0; });
            const int literals = restrictedCount(cube, n);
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
                     [n](const OutcomeCondition &a, const OutcomeCondition &b) { return restrictedCount(a, n) < restrictedCount(b, n); });
    std::vector<bool> covered(wanted.size(), false);
    std::vector<OutcomeCondition> terms;
    for (const OutcomeCondition &cube : chosen) {
        OutcomeCondition narrowed{};
        narrowed.fill(kAnyResult);
        for (int i = 0; i < n; ++i)
            narrowed[static_cast<std::size_t>(i)] = 0;
        bool adds = false;
        forEachPoint(cube, n, [&](int p) {
            if (covered[static_cast<std::size_t>(p)])
                return;
            adds = true;
            int rest = p;
            for (int i = n - 1; i >= 0; --i) {
                narrowed[static_cast<std::size_t>(i)] |= static_cast<ResultMask>(1 << (rest % 3));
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

} // namespace trophalia
