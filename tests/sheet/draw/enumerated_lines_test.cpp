#include "sheet/draw/enumerated_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "sheet/draw/random_source.hpp"
#include "sheet/draw/sampler.hpp"

namespace spurpunkte::sheet {
namespace {

// The plain enumeration: every candidate checked by accept_sheet_line, in
// the order a1, a2, a3, b1, b2, b3, but for base points with a repeated
// value, which it turns down. 64-bit loop values, so that an upper bound of
// INT32_MAX ends the loops.
std::vector<WholeLine> checked_candidates(const ExerciseConditions& conditions) {
  std::vector<WholeLine> all;
  const std::int64_t lo = conditions.lower;
  const std::int64_t hi = conditions.upper;
  const auto v = [](std::int64_t value) { return static_cast<std::int32_t>(value); };
  for (std::int64_t a1 = lo; a1 <= hi; ++a1) {
    for (std::int64_t a2 = lo; a2 <= hi; ++a2) {
      for (std::int64_t a3 = lo; a3 <= hi; ++a3) {
        if (a1 == a2 || a1 == a3 || a2 == a3) continue;
        for (std::int64_t b1 = lo; b1 <= hi; ++b1) {
          for (std::int64_t b2 = lo; b2 <= hi; ++b2) {
            for (std::int64_t b3 = lo; b3 <= hi; ++b3) {
              const WholeLine line{{v(a1), v(a2), v(a3)}, {v(b1), v(b2), v(b3)}};
              if (accept_sheet_line(line, conditions)) all.push_back(line);
            }
          }
        }
      }
    }
  }
  return all;
}

constexpr SelectionMode kModes[] = {SelectionMode::Unrestricted, SelectionMode::NoSolutions,
                                    SelectionMode::InfiniteSolutions, SelectionMode::NoOrInfinite};

// Every width up to the enumerated ones: each bounds cost width^6 plain
// checks, so every placement for the narrow ones, one that turns with the
// width for wider ones, and the widest two around 0 as the defaults have
// them. Below, around and above 0, and at the ends of the 32-bit range.
std::vector<std::pair<std::int64_t, std::int64_t>> spread_of_bounds() {
  std::vector<std::pair<std::int64_t, std::int64_t>> bounds;
  for (std::int64_t width = 1; width <= kMaxEnumeratedValues; ++width) {
    const std::int64_t lowers[] = {-(width / 2),          -width,   0, -(width - 1), 1,
                                   INT32_MAX - width + 1, INT32_MIN};
    for (std::size_t p = 0; p < std::size(lowers); ++p) {
      const bool narrow = width <= 6;
      const bool widest = width > kMaxEnumeratedValues - 2;
      const bool turn = p == 1 + static_cast<std::size_t>(width) % (std::size(lowers) - 1);
      if (!narrow && !(widest ? p == 0 : turn)) continue;
      bounds.emplace_back(lowers[p], lowers[p] + width - 1);
    }
  }
  return bounds;
}

// The tables give exactly the list of the plain check, in its order, for
// every filter, with and without fractions; and each place finds its entry.
// Bounds of more than 8 values with half of the eight conditions each, in
// turn.
TEST(EnumeratedCandidates, AreWhatCheckingEveryCandidateAccepts) {
  for (const auto& [lower, upper] : spread_of_bounds()) {
    const std::int64_t width = upper - lower + 1;
    for (const SelectionMode mode : kModes) {
      for (const bool fractions : {false, true}) {
        const auto condition = static_cast<std::int64_t>(mode) * 2 + (fractions ? 1 : 0);
        if (width > 8 && (condition + width) % 2 != 0) continue;
        const ExerciseConditions conditions{static_cast<std::int32_t>(lower),
                                            static_cast<std::int32_t>(upper), mode, fractions};
        const std::vector<WholeLine> expected = checked_candidates(conditions);
        const EnumeratedCandidates candidates = enumerate_candidates(conditions);
        ASSERT_EQ(all_candidates(candidates), expected)
            << lower << ".." << upper << " filter " << static_cast<int>(mode) << " fractions "
            << fractions;
        ASSERT_EQ(candidate_count(candidates), expected.size());
        // Every place of short lists, some 2000 spread over long ones, the last included.
        const std::size_t step = std::max<std::size_t>(1, expected.size() / 2000);
        for (std::size_t place = 0; place < expected.size(); place += step) {
          const std::size_t at = std::min(place + step - 1, expected.size() - 1);
          ASSERT_EQ(candidate_at(candidates, at), expected[at])
              << lower << ".." << upper << " filter " << static_cast<int>(mode) << " fractions "
              << fractions << " place " << at;
        }
      }
    }
  }
}

// The sampler's enumerated draw as it was when it listed every candidate:
// the partial Fisher-Yates shuffle swapping within the list, later groups
// from the rest of the shuffled list by outcome pattern.
GroupDraw listed_draw(const std::vector<WholeLine>& accepted, int group_count, int count,
                      RandomSource& random) {
  struct Pool {
    std::vector<WholeLine> lines;
    std::size_t picked = 0;
  };
  std::vector<WholeLine> drawn;
  const auto pick_new = [&](Pool& pool, WholeLine* line) {
    while (pool.picked < pool.lines.size()) {
      const std::size_t j = pool.picked + random_below(random, pool.lines.size() - pool.picked);
      std::swap(pool.lines[pool.picked], pool.lines[j]);
      const WholeLine candidate = pool.lines[pool.picked++];
      const auto same = [&](const WholeLine& other) { return same_line(other, candidate); };
      if (std::none_of(drawn.begin(), drawn.end(), same)) {
        drawn.push_back(candidate);
        *line = candidate;
        return true;
      }
    }
    return false;
  };
  GroupDraw draw;
  draw.groups.resize(static_cast<std::size_t>(group_count));
  Pool all{accepted};
  WholeLine line;
  while (draw.groups[0].size() < static_cast<std::size_t>(count)) {
    if (!pick_new(all, &line)) {
      draw.outcome = DrawOutcome::AllThereAre;
      return draw;
    }
    draw.groups[0].push_back(line);
  }
  std::map<OutcomePattern, Pool> by_pattern;
  for (std::size_t i = all.picked; i < all.lines.size(); ++i) {
    by_pattern[outcome_pattern(all.lines[i])].lines.push_back(all.lines[i]);
  }
  for (std::size_t g = 1; g < draw.groups.size(); ++g) {
    for (const WholeLine& model : draw.groups[0]) {
      if (!pick_new(by_pattern[outcome_pattern(model)], &line)) {
        draw.outcome = DrawOutcome::AllThereAre;
        return draw;
      }
      draw.groups[g].push_back(line);
    }
  }
  return draw;
}

struct ListedDrawCase {
  ExerciseConditions conditions;
  int count;  // lines per group
};

// The default bounds, the widest enumerated ones, every filter, fractions,
// and bounds with fewer lines than asked for.
constexpr ListedDrawCase kListedDrawCases[] = {
    {{-5, 5, SelectionMode::Unrestricted, false}, 30},
    {{-5, 5, SelectionMode::NoSolutions, true}, 30},
    {{-6, 5, SelectionMode::InfiniteSolutions, false}, 25},
    {{-2, 4, SelectionMode::NoOrInfinite, true}, 12},
    {{-1, 1, SelectionMode::InfiniteSolutions, false}, 6},
    {{-1, 1, SelectionMode::NoOrInfinite, true}, 40},
};

// The same lines in the same order, the same outcome, and the random source
// left where the listed draw left it: for many seeds and group counts.
TEST(EnumeratedCandidates, DrawAsTheListedShuffleDid) {
  for (const ListedDrawCase& c : kListedDrawCases) {
    const std::vector<WholeLine> accepted = checked_candidates(c.conditions);
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
      for (const int group_count : {1, 3}) {
        RandomSource listed = seeded_random_source(seed);
        RandomSource counted = seeded_random_source(seed);
        const GroupDraw expected = listed_draw(accepted, group_count, c.count, listed);
        const GroupDraw draw =
            draw_groups(c.conditions, group_count, c.count, counted, DrawStrategy::Enumerate);
        EXPECT_EQ(draw.groups, expected.groups) << c.conditions.lower << ".." << c.conditions.upper
                                                << " seed " << seed << " groups " << group_count;
        EXPECT_EQ(draw.outcome, expected.outcome);
        EXPECT_EQ(counted.state, listed.state);
      }
    }
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
