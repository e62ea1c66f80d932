/*
 * Draws the planes of a sheet for one or more groups, position by position. draw_plane_groups
 * first rules out impossible conditions, then hands over to draw_listed, which picks from pools of
 * all accepted planes, or to draw_sampled, which tries candidates until enough new ones are found.
 * Both fill the groups in the caller's result and change its outcome only when they stop early.
 * The random source is used in a fixed order, on which repeatable sheets depend.
 */
#include "sheet/draw/plane_draw.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <set>
#include <utility>

#include "sheet/draw/pick_pool.hpp"
#include "sheet/draw/plane_proposal.hpp"

namespace spurpunkte::sheet {
namespace {

// The planes of one shape not yet picked.
using PlanePool = PickPool<WholePlane>;

using PlanePools = std::array<PlanePool, kPlaneShapes>;

PlanePools listed_planes(const PlaneConditions& conditions) {
  PlanePools pools;
  WholePlane plane;
  const std::int32_t lo = conditions.lower;
  const std::int32_t hi = conditions.upper;
  for (plane.normal[0] = lo; plane.normal[0] <= hi; ++plane.normal[0]) {
    for (plane.normal[1] = lo; plane.normal[1] <= hi; ++plane.normal[1]) {
      for (plane.normal[2] = lo; plane.normal[2] <= hi; ++plane.normal[2]) {
        for (plane.d = lo; plane.d <= hi; ++plane.d) {
          if (accept_plane(plane, conditions)) {
            pools[shape_index(plane_shape(plane))].items.push_back(plane);
          }
        }
      }
    }
  }
  return pools;
}

void draw_listed(const PlaneConditions& conditions, int count, RandomSource& random,
                 PlaneGroupDraw& draw) {
  PlanePools pools = listed_planes(conditions);
  const int group_count = static_cast<int>(draw.groups.size());
  GroupCapacity capacity;
  if (short_for_groups(pools, group_count, count, &capacity)) {
    draw.outcome = DrawOutcome::TooFewForGroups;
    draw.most_exercises = capacity.most_exercises;
    draw.most_groups = capacity.most_groups;
    return;
  }
  // Each exercise takes this many planes from one shape. Having passed the check above, several
  // groups cannot run out: pools of 5 and 4 planes give two groups 2 + 2 = 4 exercises. Only a
  // single group can end with AllThereAre, keeping what it has.
  const auto needed = static_cast<std::size_t>(group_count);
  for (int i = 0; i < count; ++i) {
    std::size_t shape = 0;
    WholePlane model;
    if (!pick_model(pools, needed, random, &shape, &model)) {
      draw.outcome = DrawOutcome::AllThereAre;
      return;
    }
    draw.groups[0].push_back(model);
    PlanePool& pool = pools[shape];
    for (std::size_t g = 1; g < draw.groups.size(); ++g) {
      draw.groups[g].push_back(
          take(pool, static_cast<std::size_t>(random_below(random, pool.left()))));
    }
  }
}

// With d = 0 and two zero coefficients, the one spelling leaves a single plane, so no other group
// could get a partner for it.
bool is_coordinate_plane(const PlaneShape& shape) {
  int zeros = 0;
  for (const bool zero : shape.zero_normal) zeros += zero ? 1 : 0;
  return shape.zero_d && zeros == 2;
}

// Shared by all positions of one draw: the planes taken so far and the tries still allowed.
struct Sampling {
  PlaneCandidates candidates;
  std::set<WholePlane> drawn;
  std::int64_t tries_left;
};

// A new plane that `propose` makes, within `limit` tries and the tries left;
// every try counts, and one that makes a new plane once more.
template <typename Propose>
bool sample_new(Sampling& sampling, Propose propose, std::int64_t limit, WholePlane* plane) {
  for (; sampling.tries_left > 0 && limit > 0; --sampling.tries_left, --limit) {
    WholePlane candidate;
    if (!propose(&candidate)) continue;
    if (sampling.drawn.insert(candidate).second) {
      // The return skips the loop's own step, so the successful try is counted here.
      --sampling.tries_left;
      *plane = candidate;
      return true;
    }
  }
  return false;
}

void draw_sampled(const PlaneConditions& conditions, int count, RandomSource& random,
                  std::int64_t max_tries, PlaneGroupDraw& draw) {
  Sampling sampling{PlaneCandidates(conditions), {}, max_tries};
  // Shapes whose planes for the other groups were not found; a coordinate
  // plane, the only plane of its shape, is never one of several groups.
  std::array<bool, kPlaneShapes> given_up{};
  const auto model = [&](WholePlane* plane) {
    if (!sampling.candidates.propose(random, plane)) return false;
    const PlaneShape shape = plane_shape(*plane);
    return !given_up[shape_index(shape)] && !(draw.groups.size() > 1 && is_coordinate_plane(shape));
  };
  std::array<WholePlane, kMaxGroups> position;
  for (int i = 0; i < count;) {
    // max_tries is no tighter than the tries left, so a model is given up only when the whole draw
    // has run out.
    if (!sample_new(sampling, model, max_tries, &position[0])) {
      draw.outcome = DrawOutcome::TooRare;
      return;
    }
    const PlaneShape shape = plane_shape(position[0]);
    const auto partner = [&](WholePlane* plane) {
      return sampling.candidates.propose(random, shape, plane);
    };
    std::size_t found = 1;
    while (found < draw.groups.size() &&
           sample_new(sampling, partner, kMaxPartnerTries, &position[found])) {
      ++found;
    }
    // Planes are handed over only when every group has one, so the groups stay equally long even
    // if the draw stops early.
    if (found == draw.groups.size()) {
      for (std::size_t g = 0; g < found; ++g) draw.groups[g].push_back(position[g]);
      ++i;
      continue;
    }
    // With no tries left, the missing partner says nothing about the shape, so the draw ends
    // instead of giving the shape up.
    if (sampling.tries_left == 0) {
      draw.outcome = DrawOutcome::TooRare;
      return;
    }
    // These planes are not on the sheet, so they leave the drawn set. i stays where it is, and the
    // position is tried again with another shape.
    for (std::size_t g = 0; g < found; ++g) sampling.drawn.erase(position[g]);
    given_up[shape_index(shape)] = true;
  }
}

}  // namespace

PlaneGroupDraw draw_plane_groups(const PlaneConditions& conditions, int group_count, int count,
                                 RandomSource& random, DrawStrategy strategy,
                                 std::int64_t max_tries) {
  PlaneGroupDraw draw;
  // Done before any return, so even an impossible draw has group_count groups, all empty.
  draw.groups.resize(static_cast<std::size_t>(group_count));
  draw.impossibility = prove_planes_impossible(conditions);
  if (draw.impossibility != PlaneImpossibility::None) {
    draw.outcome = DrawOutcome::Impossible;
    return draw;
  }
  // Widened first, since the distance between two 32-bit bounds may not fit in 32 bits. Bounds
  // -10..10 have 21 values and are listed; -11..10 have 22 and are sampled.
  const std::int64_t values = std::int64_t{conditions.upper} - conditions.lower + 1;
  if (strategy == DrawStrategy::Automatic) {
    strategy = values <= kMaxListedPlaneValues ? DrawStrategy::Enumerate : DrawStrategy::Sample;
  }
  // The width is checked again because a caller may ask for Enumerate outright; bounds that are
  // too wide are then sampled.
  if (strategy == DrawStrategy::Enumerate && values <= kMaxListedPlaneValues) {
    draw_listed(conditions, count, random, draw);
  } else {
    draw_sampled(conditions, count, random, max_tries, draw);
  }
  return draw;
}

}  // namespace spurpunkte::sheet
