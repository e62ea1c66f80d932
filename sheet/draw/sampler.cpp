#include "sheet/draw/sampler.hpp"

#include <numeric>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "sheet/draw/enumerated_lines.hpp"
#include "sheet/draw/line_proposal.hpp"

namespace spurpunkte::sheet {
namespace {

// A line as a set of points: its direction d divided by the gcd of its
// values, the first non-zero one positive, and the moment a x d, which is the
// same for every point a of the line. |a_i|, |d_i| <= 2^31, so each product
// fits; their difference reaches 2^63 only when two coordinates of a are
// both -2^31, and is then taken modulo 2^64 rather than overflowing.
using LineKey = std::array<std::int64_t, 6>;

LineKey line_key(const WholeLine& line) {
  std::array<std::int64_t, 3> d = {line.b[0], line.b[1], line.b[2]};
  const std::int64_t divisor = std::gcd(std::gcd(d[0], d[1]), d[2]);
  if (divisor != 0) {
    for (std::int64_t& x : d) x /= divisor;
  }
  const std::int64_t first = d[0] != 0 ? d[0] : d[1] != 0 ? d[1] : d[2];
  if (first < 0) {
    for (std::int64_t& x : d) x = -x;
  }
  const auto moment = [&](int i, int j) {
    const auto left = static_cast<std::uint64_t>(line.a[i] * d[j]);
    const auto right = static_cast<std::uint64_t>(line.a[j] * d[i]);
    return static_cast<std::int64_t>(left - right);
  };
  return {d[0], d[1], d[2], moment(1, 2), moment(2, 0), moment(0, 1)};
}

}  // namespace

bool same_line(const WholeLine& first, const WholeLine& second) {
  return line_key(first) == line_key(second);
}

OutcomePattern outcome_pattern(const WholeLine& line) {
  OutcomePattern pattern{};
  for (std::size_t p = 0; p < kPlanes.size(); ++p) {
    const int k = kPlanes[p].normal_axis;
    pattern[p] = plane_outcome(line.a[k], line.b[k]);
  }
  return pattern;
}

namespace {

// Candidates not yet picked, picked from without repetition: the partial
// Fisher-Yates shuffle, one step a pick. A listed pool holds its candidates;
// the pool of all enumerated candidates holds only the places that the
// shuffle has changed, every other place keeping its candidate of the
// enumeration's order, found by counting.
struct Pool {
  const EnumeratedCandidates* in_place = nullptr;    // null: listed
  std::vector<WholeLine> lines;                      // listed
  std::unordered_map<std::size_t, WholeLine> moved;  // in place: the changed places
  std::size_t size = 0;
  std::size_t picked = 0;  // places [0, picked) are gone
};

Pool listed_pool(std::vector<WholeLine> lines) {
  Pool pool;
  pool.size = lines.size();
  pool.lines = std::move(lines);
  return pool;
}

WholeLine candidate_in(const Pool& pool, std::size_t place) {
  if (pool.in_place == nullptr) return pool.lines[place];
  const auto found = pool.moved.find(place);
  return found != pool.moved.end() ? found->second : candidate_at(*pool.in_place, place);
}

// The candidate at `place` >= picked, which changes places with the one at
// picked, now gone.
WholeLine take(Pool& pool, std::size_t place) {
  if (pool.in_place == nullptr) {
    std::swap(pool.lines[pool.picked], pool.lines[place]);
    return pool.lines[pool.picked++];
  }
  const WholeLine taken = candidate_in(pool, place);
  if (place != pool.picked) pool.moved[place] = candidate_in(pool, pool.picked);
  pool.moved.erase(pool.picked++);
  return taken;
}

// A uniform pick among the pool's candidates whose line is not in `drawn`;
// false when none is left. Candidates of drawn lines are dropped on the way.
bool pick_new(Pool& pool, std::set<LineKey>& drawn, RandomSource& random, WholeLine* line) {
  while (pool.picked < pool.size) {
    const std::size_t j = pool.picked + random_below(random, pool.size - pool.picked);
    const WholeLine candidate = take(pool, j);
    if (drawn.insert(line_key(candidate)).second) {
      *line = candidate;
      return true;
    }
  }
  return false;
}

// Uniform over the accepted candidates that the proposal can make and whose
// line is not in `drawn`; false when the tries run out.
bool sample_new(const ExerciseConditions& conditions, const Proposal& proposal,
                std::set<LineKey>& drawn, RandomSource& random, std::int64_t& tries_left,
                WholeLine* line) {
  for (; tries_left > 0; --tries_left) {
    WholeLine candidate;
    if (!propose(proposal, random, conditions.lower, conditions.upper, &candidate)) continue;
    if (!accept_sheet_line(candidate, conditions)) continue;
    if (drawn.insert(line_key(candidate)).second) {
      --tries_left;
      *line = candidate;
      return true;
    }
  }
  return false;
}

std::size_t pattern_index(const OutcomePattern& pattern) {
  std::size_t index = 0;
  for (const PlaneOutcome outcome : pattern) index = index * 3 + static_cast<std::size_t>(outcome);
  return index;
}

}  // namespace

GroupDraw draw_groups(const ExerciseConditions& conditions, int group_count, int count,
                      RandomSource& random, DrawStrategy strategy, std::int64_t max_tries) {
  GroupDraw draw;
  draw.groups.resize(static_cast<std::size_t>(group_count));
  const Impossibility impossibility = prove_impossible(conditions);
  if (impossibility != Impossibility::None) {
    draw.outcome = DrawOutcome::Impossible;
    draw.impossibility = impossibility;
    return draw;
  }
  const std::int64_t values = std::int64_t{conditions.upper} - conditions.lower + 1;
  if (strategy == DrawStrategy::Automatic) {
    strategy = values <= kMaxEnumeratedValues ? DrawStrategy::Enumerate : DrawStrategy::Sample;
  }
  const bool enumerate = strategy == DrawStrategy::Enumerate && values <= kMaxEnumerableValues;
  const DrawOutcome short_of_lines = enumerate ? DrawOutcome::AllThereAre : DrawOutcome::TooRare;
  std::set<LineKey> drawn;
  std::int64_t tries_left = max_tries;
  EnumeratedCandidates enumerated;
  Pool all;
  if (enumerate) {
    enumerated = enumerate_candidates(conditions);
    all.in_place = &enumerated;
    all.size = candidate_count(enumerated);
  }

  std::vector<WholeLine>& first = draw.groups[0];
  // Without fractions 0 lies within the bounds, or no line could be accepted.
  std::optional<DivisibleValues> divisible;
  if (!conditions.fractions) divisible.emplace(conditions.lower, conditions.upper);
  const DivisibleValues* whole = divisible ? &*divisible : nullptr;
  const Proposal any_accepted = proposal_for(conditions.mode, whole);
  while (std::cmp_less(first.size(), count)) {
    WholeLine line;
    const bool found = enumerate
                           ? pick_new(all, drawn, random, &line)
                           : sample_new(conditions, any_accepted, drawn, random, tries_left, &line);
    if (!found) {
      draw.outcome = short_of_lines;
      return draw;
    }
    first.push_back(line);
  }
  if (group_count == 1) return draw;

  // The candidates left, by outcome pattern; those already picked are all
  // of drawn lines.
  std::array<std::vector<WholeLine>, 27> left_by_pattern;
  if (enumerate) {
    const std::vector<WholeLine> in_order = all_candidates(enumerated);
    for (std::size_t place = all.picked; place < all.size; ++place) {
      const auto found = all.moved.find(place);
      const WholeLine& line = found != all.moved.end() ? found->second : in_order[place];
      left_by_pattern[pattern_index(outcome_pattern(line))].push_back(line);
    }
  }
  std::array<Pool, 27> by_pattern;
  for (std::size_t p = 0; p < by_pattern.size(); ++p) {
    by_pattern[p] = listed_pool(std::move(left_by_pattern[p]));
  }
  for (std::size_t g = 1; g < draw.groups.size(); ++g) {
    for (const WholeLine& model : first) {
      const OutcomePattern pattern = outcome_pattern(model);
      WholeLine line;
      const bool found = enumerate
                             ? pick_new(by_pattern[pattern_index(pattern)], drawn, random, &line)
                             : sample_new(conditions, proposal_for(pattern, whole), drawn, random,
                                          tries_left, &line);
      if (!found) {
        draw.outcome = short_of_lines;
        return draw;
      }
      draw.groups[g].push_back(line);
    }
  }
  return draw;
}

}  // namespace spurpunkte::sheet
