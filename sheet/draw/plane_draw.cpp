#include "sheet/draw/plane_draw.hpp"

#include <array>
#include <optional>
#include <set>
#include <utility>

#include "sheet/draw/plane_proposal.hpp"

namespace spurpunkte::sheet {
namespace {

// Planes not yet picked, picked from without repetition: places [0, picked)
// are gone.
struct PlanePool {
  std::vector<WholePlane> planes;
  std::size_t picked = 0;
};

// A uniform pick among the pool's planes that are not in `drawn`; false when
// none is left.
bool pick_new(PlanePool& pool, std::set<WholePlane>& drawn, RandomSource& random,
              WholePlane* plane) {
  while (pool.picked < pool.planes.size()) {
    const std::size_t j = pool.picked + random_below(random, pool.planes.size() - pool.picked);
    std::swap(pool.planes[pool.picked], pool.planes[j]);
    const WholePlane candidate = pool.planes[pool.picked++];
    if (drawn.insert(candidate).second) {
      *plane = candidate;
      return true;
    }
  }
  return false;
}

bool is_coordinate_plane(const PlaneShape& shape) {
  int zeros = 0;
  for (const bool zero : shape.zero_normal) zeros += zero ? 1 : 0;
  return shape.zero_d && zeros == 2;
}

std::vector<WholePlane> listed_planes(const PlaneConditions& conditions) {
  std::vector<WholePlane> planes;
  WholePlane plane;
  const std::int32_t lo = conditions.lower;
  const std::int32_t hi = conditions.upper;
  for (plane.normal[0] = lo; plane.normal[0] <= hi; ++plane.normal[0]) {
    for (plane.normal[1] = lo; plane.normal[1] <= hi; ++plane.normal[1]) {
      for (plane.normal[2] = lo; plane.normal[2] <= hi; ++plane.normal[2]) {
        for (plane.d = lo; plane.d <= hi; ++plane.d) {
          if (accept_plane(plane, conditions)) planes.push_back(plane);
        }
      }
    }
  }
  return planes;
}

// A try that makes an accepted plane, and one that is new, each counts
// against the limit.
template <typename Propose>
bool sample_new(Propose propose, std::set<WholePlane>& drawn, std::int64_t& tries_left,
                WholePlane* plane) {
  for (; tries_left > 0; --tries_left) {
    WholePlane candidate;
    if (!propose(&candidate)) continue;
    if (drawn.insert(candidate).second) {
      --tries_left;
      *plane = candidate;
      return true;
    }
  }
  return false;
}

}  // namespace

PlaneGroupDraw draw_plane_groups(const PlaneConditions& conditions, int group_count, int count,
                                 RandomSource& random, DrawStrategy strategy,
                                 std::int64_t max_tries) {
  PlaneGroupDraw draw;
  draw.groups.resize(static_cast<std::size_t>(group_count));
  draw.impossibility = prove_planes_impossible(conditions);
  if (draw.impossibility != PlaneImpossibility::None) {
    draw.outcome = DrawOutcome::Impossible;
    return draw;
  }
  const std::int64_t values = std::int64_t{conditions.upper} - conditions.lower + 1;
  if (strategy == DrawStrategy::Automatic) {
    strategy = values <= kMaxListedPlaneValues ? DrawStrategy::Enumerate : DrawStrategy::Sample;
  }
  const bool listed = strategy == DrawStrategy::Enumerate && values <= kMaxListedPlaneValues;
  const DrawOutcome short_of_planes = listed ? DrawOutcome::AllThereAre : DrawOutcome::TooRare;
  std::set<WholePlane> drawn;
  std::int64_t tries_left = max_tries;
  PlanePool all;
  std::optional<PlaneCandidates> candidates;
  if (listed) {
    all.planes = listed_planes(conditions);
  } else {
    candidates.emplace(conditions);
  }

  std::vector<WholePlane>& first = draw.groups[0];
  while (std::cmp_less(first.size(), count)) {
    WholePlane plane;
    const bool found =
        listed ? pick_new(all, drawn, random, &plane)
               : sample_new([&](WholePlane* p) { return candidates->propose(random, p); }, drawn,
                            tries_left, &plane);
    if (!found) {
      draw.outcome = short_of_planes;
      return draw;
    }
    first.push_back(plane);
  }
  if (group_count == 1) return draw;

  // The planes left, by shape; those already picked are all drawn.
  std::array<PlanePool, kPlaneShapes> by_shape;
  for (std::size_t place = all.picked; place < all.planes.size(); ++place) {
    const WholePlane& plane = all.planes[place];
    by_shape[shape_index(plane_shape(plane))].planes.push_back(plane);
  }
  for (std::size_t g = 1; g < draw.groups.size(); ++g) {
    for (const WholePlane& model : first) {
      const PlaneShape shape = plane_shape(model);
      // A coordinate plane is the only plane of its shape: sampling would
      // look for a second one in vain.
      if (!listed && is_coordinate_plane(shape)) {
        draw.outcome = DrawOutcome::AllThereAre;
        return draw;
      }
      WholePlane plane;
      const bool found =
          listed ? pick_new(by_shape[shape_index(shape)], drawn, random, &plane)
                 : sample_new([&](WholePlane* p) { return candidates->propose(random, shape, p); },
                              drawn, tries_left, &plane);
      if (!found) {
        draw.outcome = short_of_planes;
        return draw;
      }
      draw.groups[g].push_back(plane);
    }
  }
  return draw;
}

}  // namespace spurpunkte::sheet
