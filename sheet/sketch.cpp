#include "sheet/sketch.hpp"

#include <algorithm>
#include <cmath>

namespace spurpunkte::sheet {

ScreenPoint project(double x1, double x2, double x3) {
  return {x2 - 0.5 * x1, x3 - 0.5 * x1};
}

namespace {

constexpr int kMinimumRange = 3;
constexpr double kFarOff = 4.0;
constexpr int kMaxTicks = 8;

double as_double(const Fraction& x) {
  return static_cast<double>(x.numerator) / static_cast<double>(x.denominator);
}

double extent(const std::array<double, 3>& x) {
  return std::max({std::fabs(x[0]), std::fabs(x[1]), std::fabs(x[2])});
}

// 1, 2, 5, 10, 20, 50, ...: the first that puts at most kMaxTicks ticks on a half axis.
int tick_step_for(int range) {
  for (int step = 1;; step *= 10) {
    for (const int factor : {1, 2, 5}) {
      if (range <= kMaxTicks * step * factor) return step * factor;
    }
  }
}

// Cuts the parameter interval [t_low, t_high] of a + t*b down to the cube
// |x_i| <= limit; false when nothing of it is left.
bool clip_to_cube(const WholeLine& line, double limit, double& t_low, double& t_high) {
  for (int axis = 0; axis < 3; ++axis) {
    const double a = line.a[axis];
    const double b = line.b[axis];
    if (b == 0.0) {
      if (std::fabs(a) > limit) return false;
      continue;
    }
    double enter = (-limit - a) / b;
    double leave = (limit - a) / b;
    if (enter > leave) std::swap(enter, leave);
    t_low = std::max(t_low, enter);
    t_high = std::min(t_high, leave);
  }
  return t_low < t_high;
}

}  // namespace

Sketch make_sketch(const WholeLine& line, const ExactTracePoints& trace) {
  Sketch sketch;
  std::vector<SketchPoint> singles;
  for (int plane = 0; plane < 3; ++plane) {
    const ExactPlane& p = trace[static_cast<std::size_t>(plane)];
    if (p.outcome != PlaneOutcome::SinglePoint) continue;
    SketchPoint point;
    point.plane = plane;
    for (std::size_t axis = 0; axis < 3; ++axis) point.coordinates[axis] = as_double(p.point[axis]);
    point.at = project(point.coordinates[0], point.coordinates[1], point.coordinates[2]);
    singles.push_back(point);
  }
  std::stable_sort(singles.begin(), singles.end(), [](const SketchPoint& x, const SketchPoint& y) {
    return extent(x.coordinates) < extent(y.coordinates);
  });

  // The nearest point is always shown, however far off; the others unless
  // they lie more than kFarOff times as far out as those already shown.
  double shown = kMinimumRange;
  if (!singles.empty()) shown = std::max(shown, extent(singles.front().coordinates));
  for (const SketchPoint& point : singles) {
    const double e = extent(point.coordinates);
    if (e > kFarOff * shown) {
      sketch.outside.push_back(point.plane);
      continue;
    }
    shown = std::max(shown, e);
    sketch.points.push_back(point);
  }
  std::sort(sketch.outside.begin(), sketch.outside.end());
  std::sort(sketch.points.begin(), sketch.points.end(),
            [](const SketchPoint& x, const SketchPoint& y) { return x.plane < y.plane; });
  // A little room beyond the farthest point shown, in whole units.
  sketch.range = static_cast<int>(std::ceil(shown * 1.15));
  sketch.tick_step = tick_step_for(sketch.range);

  // The part of g from a little before the first drawn trace point to a
  // little after the last, held inside the axes' cube.
  double t_low = 0.0;
  double t_high = 0.0;
  bool first = true;
  for (const SketchPoint& point : sketch.points) {
    const PlaneAxes axes = kPlaneAxes[static_cast<std::size_t>(point.plane)];
    const double t = -static_cast<double>(line.a[axes.k]) / line.b[axes.k];
    t_low = first ? t : std::min(t_low, t);
    t_high = first ? t : std::max(t_high, t);
    first = false;
  }
  const double direction = std::hypot(line.b[0], line.b[1], line.b[2]);
  if (first || direction == 0.0) return sketch;
  const double margin = std::max(0.25 * (t_high - t_low), 0.3 * sketch.range / direction);
  t_low -= margin;
  t_high += margin;
  if (clip_to_cube(line, sketch.range, t_low, t_high)) {
    const auto at = [&](double t) {
      return project(line.a[0] + t * line.b[0], line.a[1] + t * line.b[1],
                     line.a[2] + t * line.b[2]);
    };
    sketch.has_segment = true;
    sketch.segment_from = at(t_low);
    sketch.segment_to = at(t_high);
  }
  return sketch;
}

}  // namespace spurpunkte::sheet
