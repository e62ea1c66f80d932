#include "sheet/draw/sampler.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

#include "sheet/draw/enumerated_lines.hpp"
#include "sheet/draw/exercise_shape.hpp"
#include "sheet/draw/line_parametrisations.hpp"
#include "sheet/draw/line_proposal.hpp"
#include "sheet/draw/pick_pool.hpp"
#include "sheet/draw/trace_point_proposal.hpp"

namespace spurpunkte::sheet {

static_assert(kMaxEnumeratedValues <= kMaxEnumerableValues);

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

// The same lines, each with the fewest parametrisations: with 0 within the
// bounds, a direction with a common factor divided by it stays within them,
// so reduced directions give every line. Enumerating them is the cheapest.
ExerciseConditions fewest_parametrisations(ExerciseConditions conditions) {
  if (conditions.lower <= 0 && 0 <= conditions.upper) conditions.unreduced = false;
  return conditions;
}

// True with chance 1/n, n >= 1; draws nothing for n = 1.
bool one_chance_in(RandomSource& random, std::uint64_t n) {
  return n == 1 || random_below(random, n) == 0;
}

// The lines of one shape not yet picked.
using Pool = PickPool<PackedLine>;

using Pools = std::array<Pool, kShapeCount>;

void draw_enumerated(const ExerciseConditions& conditions, int count, RandomSource& random,
                     GroupDraw& draw) {
  EnumeratedLines enumerated = enumerate_lines(fewest_parametrisations(conditions));
  Pools pools;
  for (std::size_t s = 0; s < pools.size(); ++s) pools[s].items = std::move(enumerated.by_shape[s]);
  const int group_count = static_cast<int>(draw.groups.size());
  GroupCapacity capacity;
  if (short_for_groups(pools, group_count, count, &capacity)) {
    draw.outcome = DrawOutcome::TooFewForGroups;
    draw.most_exercises = capacity.most_exercises;
    draw.most_groups = capacity.most_groups;
    return;
  }
  const auto needed = static_cast<std::size_t>(group_count);
  for (int i = 0; i < count; ++i) {
    std::size_t shape = 0;
    PackedLine model = 0;
    if (!pick_model(pools, needed, random, &shape, &model)) {
      draw.outcome = DrawOutcome::AllThereAre;
      return;
    }
    draw.groups[0].push_back(
        random_parametrisation(unpacked(enumerated, model), conditions, random));
    for (std::size_t g = 1; g < draw.groups.size(); ++g) {
      Pool& pool = pools[shape];
      const PackedLine line =
          take(pool, static_cast<std::size_t>(random_below(random, pool.left())));
      draw.groups[g].push_back(
          random_parametrisation(unpacked(enumerated, line), conditions, random));
    }
  }
}

// Where the sampled draw's tries come from: lines made from their trace
// points without fractions, accepted candidates with them.
struct Sampling {
  const ExerciseConditions& conditions;
  std::optional<TracePointProposal> trace_points;
  std::set<LineKey> drawn;
  std::int64_t tries_left;
};

// One try: a line the conditions accept, of the filter's patterns or of
// `pattern`, every such line equally likely, written as each of its
// parametrisations equally likely; false when the try made none. A
// candidate of uniform values is kept with a chance inverse to its line's
// number of parametrisations.
bool try_line(const Sampling& sampling, const OutcomePattern* pattern, RandomSource& random,
              WholeLine* line) {
  if (sampling.trace_points) {
    return pattern != nullptr
               ? propose_trace_point_line(*sampling.trace_points, *pattern, random, line)
               : propose_trace_point_line(*sampling.trace_points, random, line);
  }
  const ExerciseConditions& conditions = sampling.conditions;
  const Proposal proposal =
      pattern != nullptr ? proposal_for(*pattern) : proposal_for(conditions.mode);
  if (!propose(proposal, random, conditions.lower, conditions.upper, line)) return false;
  if (!accept_sheet_line(*line, conditions)) return false;
  const Parametrisations ways = count_parametrisations(*line, conditions);
  return one_chance_in(random, ways.base_points) && one_chance_in(random, ways.directions);
}

// A line of the filter's patterns or of `pattern` whose shape `wanted`
// takes and whose line is new, as try_line makes them; false when `limit`
// tries or all tries are used up.
template <typename Wanted>
bool sample_new(Sampling& sampling, const OutcomePattern* pattern, Wanted wanted,
                std::int64_t limit, RandomSource& random, WholeLine* line) {
  for (; sampling.tries_left > 0 && limit > 0; --sampling.tries_left, --limit) {
    WholeLine candidate;
    if (!try_line(sampling, pattern, random, &candidate)) continue;
    if (!wanted(exercise_shape(candidate))) continue;
    if (sampling.drawn.insert(line_key(candidate)).second) {
      --sampling.tries_left;
      *line = candidate;
      return true;
    }
  }
  return false;
}

void draw_sampled(const ExerciseConditions& conditions, int count, RandomSource& random,
                  std::int64_t max_tries, GroupDraw& draw) {
  Sampling sampling{conditions, {}, {}, max_tries};
  // Without fractions 0 lies within the bounds, or no line could be accepted.
  if (!conditions.fractions) sampling.trace_points = trace_point_proposal(conditions);
  // Shapes whose lines for the other groups were not found.
  std::array<bool, kShapeCount> given_up{};
  const auto model_wanted = [&](const ExerciseShape& shape) {
    return !given_up[shape_index(shape)];
  };
  std::array<WholeLine, kMaxGroups> position;
  for (int i = 0; i < count;) {
    if (!sample_new(sampling, nullptr, model_wanted, max_tries, random, &position[0])) {
      draw.outcome = DrawOutcome::TooRare;
      return;
    }
    const ExerciseShape shape = exercise_shape(position[0]);
    const auto same_shape = [&](const ExerciseShape& other) { return other == shape; };
    std::size_t found = 1;
    while (found < draw.groups.size() && sample_new(sampling, &shape.outcomes, same_shape,
                                                    kMaxPartnerTries, random, &position[found])) {
      ++found;
    }
    if (found == draw.groups.size()) {
      for (std::size_t g = 0; g < found; ++g) draw.groups[g].push_back(position[g]);
      ++i;
      continue;
    }
    if (sampling.tries_left == 0) {
      draw.outcome = DrawOutcome::TooRare;
      return;
    }
    for (std::size_t g = 0; g < found; ++g) sampling.drawn.erase(line_key(position[g]));
    given_up[shape_index(shape)] = true;
  }
}

}  // namespace

bool same_line(const WholeLine& first, const WholeLine& second) {
  return line_key(first) == line_key(second);
}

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
  if (strategy == DrawStrategy::Enumerate && values <= kMaxEnumerableValues) {
    draw_enumerated(conditions, count, random, draw);
  } else {
    draw_sampled(conditions, count, random, max_tries, draw);
  }
  return draw;
}

}  // namespace spurpunkte::sheet
