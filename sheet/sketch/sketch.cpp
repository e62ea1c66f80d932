#include "sheet/sketch/sketch.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace spurpunkte::sheet {

ScreenPoint project(double x1, double x2, double x3) {
  return {x2 - 0.5 * x1, x3 - 0.5 * x1};
}

namespace {

constexpr double kMinimumRange = 3.0;
constexpr double kFarOff = 4.0;
constexpr int kMaxTicks = 8;
// Numbers from 10^5 on are written as mantissa·10^exponent.
constexpr double kLongestPlain = 1e5;

// Estimated advance widths per em, generous for DejaVu Sans (the HTML font)
// and wider than Computer Modern (the LaTeX font).
constexpr double kDigitEm = 0.64;
constexpr double kLetterEm = 0.64;
constexpr double kSeparatorEm = 0.64;  // ", " between joint names
constexpr double kDotEm = 0.32;        // the "·" of 4·10^6
constexpr double kIndexEm = 0.7;       // subscripts and superscripts, per em of their text
// A name's box reaches from the top of its capitals (0.75 em above the
// baseline) to the foot of its subscript (0.3 em below it).
constexpr double kNameHeightEm = 1.05;
constexpr double kDigitHeightEm = 0.75;
constexpr double kSuperscriptRiseEm = 0.4;
// Space kept between two texts, and between a text and a dot.
constexpr double kTextGap = 1.0;

double as_double(const Fraction& x) {
  return static_cast<double>(x.numerator) / static_cast<double>(x.denominator);
}

double extent(const std::array<double, 3>& x) {
  return std::max({std::fabs(x[0]), std::fabs(x[1]), std::fabs(x[2])});
}

ScreenPoint scaled(ScreenPoint p, double unit) {
  return {p.u * unit, p.v * unit};
}

ScreenPoint axis_point(int axis, double value) {
  std::array<double, 3> x{};
  x[static_cast<std::size_t>(axis)] = value;
  return project(x[0], x[1], x[2]);
}

double distance(ScreenPoint a, ScreenPoint b) {
  return std::hypot(a.u - b.u, a.v - b.v);
}

int digits(std::int64_t value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

// 1, 2, 5, 10, 20, 50, ...: the first that puts at most kMaxTicks ticks on a
// half axis, as digit * 10^exponent. Ranges stay below 2^64 < 8 * 10^19, so
// the search ends by exponent 19; powers of ten are exact in doubles to 10^22.
struct TickStep {
  int digit = 1;
  int exponent = 0;
  double value = 1.0;
};

TickStep tick_step_for(double range) {
  double power = 1.0;
  for (int exponent = 0; exponent <= 22; ++exponent, power *= 10.0) {
    for (const int digit : {1, 2, 5}) {
      if (range <= kMaxTicks * digit * power) return {digit, exponent, digit * power};
    }
  }
  return {1, 22, 1e22};
}

// The number of the tick at a positive multiple of the step.
TickNumber tick_number(int multiple, const TickStep& step) {
  const double value = multiple * step.value;
  std::int64_t mantissa = static_cast<std::int64_t>(multiple) * step.digit;
  int exponent = step.exponent;
  if (value < kLongestPlain) {
    for (; exponent > 0; --exponent) mantissa *= 10;
    return {mantissa, 0};
  }
  for (; mantissa % 10 == 0; mantissa /= 10) ++exponent;
  return {mantissa, exponent};
}

double number_width(const TickNumber& n) {
  const double em = kNumberSize;
  double width = digits(n.mantissa) * kDigitEm * em;
  if (n.exponent > 0) {
    width += kDotEm * em + 2 * kDigitEm * em + digits(n.exponent) * kDigitEm * kIndexEm * em;
  }
  return width;
}

double number_height(const TickNumber& n) {
  const double top =
      n.exponent > 0 ? kSuperscriptRiseEm + kIndexEm * kDigitHeightEm : kDigitHeightEm;
  return top * kNumberSize;
}

// "S12" or "S12, S13": per name an S and a two-digit subscript.
double name_width(std::size_t count) {
  const double one = kLetterEm * kNameSize + 2 * kDigitEm * kIndexEm * kNameSize;
  return static_cast<double>(count) * one +
         static_cast<double>(count - 1) * kSeparatorEm * kNameSize;
}

// "x1": a letter and a one-digit subscript.
constexpr double kAxisNameWidth = kLetterEm * kNameSize + kDigitEm * kIndexEm * kNameSize;

bool inside_frame(const TextBox& box) {
  return std::fabs(box.centre.u) + box.width / 2 <= kFrame &&
         std::fabs(box.centre.v) + box.height / 2 <= kFrame;
}

// Liang-Barsky: the part [*low, *high] of the segment, from 0 at its start to
// 1 at its end, that lies in the box; false when none does.
bool segment_in_box(const Segment& s, const TextBox& box, double* low_out, double* high_out) {
  double low = 0.0;
  double high = 1.0;
  const double d[2] = {s.to.u - s.from.u, s.to.v - s.from.v};
  const double start[2] = {s.from.u, s.from.v};
  const double centre[2] = {box.centre.u, box.centre.v};
  const double half[2] = {box.width / 2, box.height / 2};
  for (int k = 0; k < 2; ++k) {
    const double lo = centre[k] - half[k] - start[k];
    const double hi = centre[k] + half[k] - start[k];
    if (d[k] == 0.0) {
      if (lo > 0.0 || hi < 0.0) return false;
      continue;
    }
    double enter = lo / d[k];
    double leave = hi / d[k];
    if (enter > leave) std::swap(enter, leave);
    low = std::max(low, enter);
    high = std::min(high, leave);
    if (low > high) return false;
  }
  *low_out = low;
  *high_out = high;
  return true;
}

// Does the segment pass through the box?
bool segment_meets_box(const Segment& s, const TextBox& box) {
  double low = 0.0;
  double high = 0.0;
  return segment_in_box(s, box, &low, &high);
}

TextBox grown(const TextBox& box, double by) {
  return {box.centre, box.width + 2 * by, box.height + 2 * by};
}

}  // namespace

bool clip_to_cube(const std::array<double, 3>& a_values, const std::array<double, 3>& b_values,
                  double limit, double& t_low, double& t_high) {
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const double a = a_values[axis];
    const double b = b_values[axis];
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

namespace {

// A text box beside `at`, on the side (du, dv) with each component -1, 0 or
// 1, kept `clearance` away from `at` along each component that is not zero.
TextBox box_beside(ScreenPoint at, int du, int dv, double clearance, double width, double height) {
  return {
      {at.u + du * (clearance + width / 2), at.v + dv * (clearance + height / 2)}, width, height};
}

// The usual place of an axis name beside its arrow's tip: x1 below and
// left, in the axis' own direction, x2 to the right, x3 above.
constexpr int kNameSides[3][2] = {{-1, -1}, {1, 0}, {0, 1}};
constexpr double kNameGap = 3.0;

TextBox axis_name_box(const SketchAxis& axis, const int (&side)[2]) {
  return box_beside(axis.line.to, side[0], side[1], kNameGap, kAxisNameWidth,
                    kNameHeightEm * kNameSize);
}

void place_axes(Sketch& sketch) {
  for (int axis = 0; axis < 3; ++axis) {
    SketchAxis& a = sketch.axes[static_cast<std::size_t>(axis)];
    a.line = {scaled(axis_point(axis, -sketch.range), sketch.unit),
              scaled(axis_point(axis, kArrowReach * sketch.range), sketch.unit)};
    a.name_box = axis_name_box(a, kNameSides[axis]);
  }
}

// The drawn part of g, the points at(t) = origin + t * step of the page from
// t_low to t_high, where the trace points lie between t_first and t_last.
struct DrawnLine {
  ScreenPoint origin;
  ScreenPoint step;
  double t_low = 0.0;
  double t_high = 0.0;
  double t_first = 0.0;
  double t_last = 0.0;

  ScreenPoint at(double t) const { return {origin.u + t * step.u, origin.v + t * step.v}; }
  Segment segment() const { return {at(t_low), at(t_high)}; }
};

// A name's place around its dot: the side (du, dv) and, for a name beside the
// dot, a shift along that side by half the name's extent (-1, 0 or 1).
struct LabelShape {
  int du;
  int dv;
  int shift;
};

constexpr LabelShape kLabelShapes[] = {
    {1, 1, 0}, {1, -1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, 0, 1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, -1},
    {1, 0, 0}, {-1, 0, 0}, {0, 1, 0},  {0, -1, 0},  {0, 1, 1}, {0, 1, -1}, {0, -1, 1}, {0, -1, -1},
};

// The box of a name of width w and height h in `shape`, `reach` from the dot
// at its nearest point.
TextBox label_box(ScreenPoint at, const LabelShape& shape, double reach, double w, double h) {
  const bool diagonal = shape.du != 0 && shape.dv != 0;
  TextBox box = box_beside(at, shape.du, shape.dv, diagonal ? reach / std::sqrt(2.0) : reach, w, h);
  if (shape.du == 0) box.centre.u += shape.shift * w / 2;
  if (shape.dv == 0) box.centre.v += shape.shift * h / 2;
  return box;
}

// Where a displaced axis name may stand, from its arrow's tip to its nearest
// point.
constexpr double kNameReaches[] = {kNameGap, 2 * kNameGap, 3 * kNameGap};

// Keeps g off the axis names. Where a name lies on g beyond the trace points
// (and the room their dots need), g ends before it; where it lies between
// them, the name moves to another place around its arrow's tip (the places
// of point names, kLabelShapes) that is free of g, the axes and the other
// names, if there is one.
void keep_names_off_line(Sketch& sketch, DrawnLine& g) {
  const double room = (kDotRadius + 4.0) / std::hypot(g.step.u, g.step.v);
  const auto free = [&](const TextBox& box, std::size_t axis) {
    if (!inside_frame(box) || segment_meets_box(g.segment(), grown(box, kTextGap))) return false;
    for (std::size_t other = 0; other < 3; ++other) {
      if (segment_meets_box(sketch.axes[other].line, grown(box, 1.0))) return false;
      if (other != axis && boxes_meet(box, sketch.axes[other].name_box, kTextGap)) return false;
    }
    return true;
  };
  for (std::size_t axis = 0; axis < 3; ++axis) {
    SketchAxis& a = sketch.axes[axis];
    double low = 0.0;
    double high = 0.0;
    if (!segment_in_box(g.segment(), grown(a.name_box, kTextGap), &low, &high)) continue;
    const double span = g.t_high - g.t_low;
    const double enter = g.t_low + low * span;
    const double leave = g.t_low + high * span;
    if (enter > g.t_last + room) {
      g.t_high = enter;
      continue;
    }
    if (leave < g.t_first - room) {
      g.t_low = leave;
      continue;
    }
    const auto move = [&] {
      for (const double reach : kNameReaches) {
        for (const LabelShape& shape : kLabelShapes) {
          const TextBox box =
              label_box(a.line.to, shape, reach, kAxisNameWidth, kNameHeightEm * kNameSize);
          if (free(box, axis)) {
            a.name_box = box;
            return;
          }
        }
      }
    };
    move();
  }
  sketch.segment = g.segment();
}

// Ticks at every non-zero multiple of the step, in order of axis and value.
void add_ticks(Sketch& sketch, const TickStep& step) {
  const int count = static_cast<int>(std::floor(sketch.range / step.value));
  for (int axis = 0; axis < 3; ++axis) {
    // Across the axis on the page: x1 runs toward (-1, -1), x2 along u, x3 along v.
    const ScreenPoint across = axis == 0   ? ScreenPoint{std::sqrt(0.5), -std::sqrt(0.5)}
                               : axis == 1 ? ScreenPoint{0.0, -1.0}
                                           : ScreenPoint{-1.0, 0.0};
    for (int k = -count; k <= count; ++k) {
      if (k == 0) continue;
      SketchTick tick;
      tick.axis = axis;
      tick.value = k * step.value;
      tick.at = scaled(axis_point(axis, tick.value), sketch.unit);
      tick.mark = {{tick.at.u - kTickHalf * across.u, tick.at.v - kTickHalf * across.v},
                   {tick.at.u + kTickHalf * across.u, tick.at.v + kTickHalf * across.v}};
      if (k > 0) tick.number = tick_number(k, step);
      sketch.ticks.push_back(tick);
    }
  }
}

// Each axis numbered where its number cannot be taken for another tick's:
// the number's centre lies nearer its own tick than any other, it meets no
// other text and no other axis, and it covers no dot and, where it can, no
// line. x2 carries its numbers below, x3 to the left, each at its nearest and its
// farthest such tick. x1 carries one number, at its farthest such tick, since
// its first ticks lie close to the other axes' in the oblique view; across
// the axis to the lower right, else to the left, else below.
void number_ticks(Sketch& sketch) {
  // The positive ticks of each axis are `count` consecutive entries.
  const int count = static_cast<int>(sketch.ticks.size() / 6);
  // Lines may cross a number only when otherwise neither x2 nor x3 had one.
  bool over_lines = false;
  const auto readable = [&](const SketchTick& tick, const TextBox& box) {
    if (!inside_frame(box)) return false;
    const double own = distance(box.centre, tick.at);
    for (const SketchTick& other : sketch.ticks) {
      if (&other != &tick && distance(box.centre, other.at) <= own) return false;
      if (other.numbered && boxes_meet(box, other.number_box, kTextGap)) return false;
    }
    for (std::size_t a = 0; a < 3; ++a) {
      if (boxes_meet(box, sketch.axes[a].name_box, kTextGap)) return false;
      if (static_cast<int>(a) != tick.axis && segment_meets_box(sketch.axes[a].line, box)) {
        return false;
      }
    }
    for (const SketchPoint& point : sketch.points) {
      if (box_distance(box, point.at) < kDotRadius + kTextGap) return false;
      if (point.label_count > 0 && boxes_meet(box, point.label, kTextGap)) return false;
      if (point.has_leader && segment_meets_box(point.leader, box)) return false;
      if (!over_lines && point.has_path && segment_meets_box(point.path, box)) return false;
    }
    for (const Segment& trace : sketch.traces) {
      if (!over_lines && segment_meets_box(trace, box)) return false;
    }
    return over_lines || !(sketch.has_segment && segment_meets_box(sketch.segment, box));
  };
  constexpr int kSides[3][3][2] = {
      {{1, -1}, {-1, 0}, {0, -1}}, {{0, -1}, {0, -1}, {0, -1}}, {{-1, 0}, {-1, 0}, {-1, 0}}};
  const auto number = [&](SketchTick& tick, int axis) {
    const double w = number_width(tick.number);
    const double h = number_height(tick.number);
    for (const auto& side : kSides[axis]) {
      const TextBox box = box_beside(tick.at, side[0], side[1], kTickHalf + 1.5, w, h);
      if (readable(tick, box)) {
        tick.number_box = box;
        tick.numbered = true;
        return true;
      }
    }
    return false;
  };
  const auto number_axis = [&](int axis) {
    SketchTick* positive = sketch.ticks.data() + static_cast<std::ptrdiff_t>(2 * axis + 1) * count;
    int nearest = -1;
    bool any = false;
    if (axis != 0) {
      for (nearest = 0; nearest < count; ++nearest) {
        if (number(positive[nearest], axis)) {
          any = true;
          break;
        }
      }
    }
    for (int farthest = count - 1; farthest > nearest; --farthest) {
      if (number(positive[farthest], axis)) return true;
    }
    return any;
  };
  number_axis(0);
  const bool x2 = number_axis(1);
  const bool x3 = number_axis(2);
  if (!x2 && !x3) {
    over_lines = true;
    number_axis(1);
  }
}

// The names go where they meet no other text, cover no dot and lie nearer
// their own dot than any other, within about a name's height of their own:
// kNear places around the dot at three distances. Among those, the ones that
// cross the fewest lines (g counting double), right and above before left and
// below. Only where dots lie too close for that, a name may stand farther off
// with a leader, a short line to its dot that passes no other dot and no
// text. The cheapest combination of places for the at most three names is
// found by branch and bound.
constexpr int kShapes = static_cast<int>(std::size(kLabelShapes));
constexpr int kNearDistances = 3;
constexpr int kNear = kShapes * kNearDistances;
constexpr int kLeaderPlaces = 16;
constexpr int kCandidates = kNear + kLeaderPlaces;
// From the dot's centre to the nearest point of its name: at most this much
// for the places without a leader, which stays below a name's height.
constexpr double kNearDistance[kNearDistances] = {kDotRadius + 1.0, kDotRadius + 3.5,
                                                  kDotRadius + 6.5};
static_assert(kDotRadius + 6.5 < kNameHeightEm * kNameSize);
// Leaders go from the corners and the middles of the sides.
constexpr int kLeaderShapes[8] = {0, 1, 2, 3, 8, 9, 10, 11};
constexpr double kLeaderDistance[kLeaderPlaces / 8] = {13.0, 18.0};
constexpr double kBlocked = 1000.0;
constexpr double kLeaderCost = 20.0;
constexpr double kLineCost = 1.0;
constexpr double kCrossingGCost = 2.0;
constexpr double kTickCost = 0.5;

struct Candidate {
  TextBox box;
  bool has_leader = false;
  Segment leader;
  double cost = 0.0;
};

double segment_distance(const Segment& s, ScreenPoint p) {
  const double du = s.to.u - s.from.u;
  const double dv = s.to.v - s.from.v;
  const double length = du * du + dv * dv;
  double t = length == 0.0 ? 0.0 : ((p.u - s.from.u) * du + (p.v - s.from.v) * dv) / length;
  t = std::clamp(t, 0.0, 1.0);
  return distance(p, {s.from.u + t * du, s.from.v + t * dv});
}

ScreenPoint nearest_in_box(const TextBox& box, ScreenPoint p) {
  return {std::clamp(p.u, box.centre.u - box.width / 2, box.centre.u + box.width / 2),
          std::clamp(p.v, box.centre.v - box.height / 2, box.centre.v + box.height / 2)};
}

bool candidates_clash(const Candidate& a, const Candidate& b) {
  if (boxes_meet(a.box, b.box, kTextGap)) return true;
  if (a.has_leader && segment_meets_box(a.leader, b.box)) return true;
  return b.has_leader && segment_meets_box(b.leader, a.box);
}

using Candidates = std::array<Candidate, kCandidates>;

// Each name's candidates are tried in order of cost, so a branch ends as
// soon as it costs as much as the best combination found.
struct LabelSearch {
  const std::vector<Candidates>& candidates;
  std::vector<std::array<std::size_t, kCandidates>> order;
  std::vector<std::size_t> choice;
  std::vector<std::size_t> best;
  double best_cost = std::numeric_limits<double>::infinity();

  void search(std::size_t g, double cost) {
    if (g == candidates.size()) {
      best_cost = cost;
      best = choice;
      return;
    }
    for (const std::size_t index : order[g]) {
      const Candidate& candidate = candidates[g][index];
      double total = cost + candidate.cost;
      if (total >= best_cost) break;
      for (std::size_t h = 0; h < g; ++h) {
        if (candidates_clash(candidate, candidates[h][choice[h]])) total += kBlocked;
      }
      if (total >= best_cost) continue;
      choice[g] = index;
      search(g + 1, total);
    }
  }
};

std::vector<std::size_t> cheapest(const std::vector<Candidates>& candidates) {
  LabelSearch search{candidates,
                     {},
                     std::vector<std::size_t>(candidates.size(), 0),
                     std::vector<std::size_t>(candidates.size(), 0)};
  for (const Candidates& places : candidates) {
    std::array<std::size_t, kCandidates>& order = search.order.emplace_back();
    for (std::size_t c = 0; c < order.size(); ++c) order[c] = c;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return places[a].cost < places[b].cost; });
  }
  search.search(0, 0.0);
  return search.best;
}

void place_labels(Sketch& sketch) {
  std::vector<std::size_t> named;  // points that carry a name
  for (std::size_t i = 0; i < sketch.points.size(); ++i) {
    SketchPoint& point = sketch.points[i];
    bool joined = false;
    for (const std::size_t n : named) {
      SketchPoint& owner = sketch.points[n];
      if (distance(owner.at, point.at) < kJoinedDots) {
        owner.label_names[owner.label_count++] = point.name;
        joined = true;
        break;
      }
    }
    if (joined) continue;
    point.label_names[0] = point.name;
    point.label_count = 1;
    named.push_back(i);
  }

  std::vector<std::pair<Segment, double>> lines;  // each with what crossing it costs
  for (const SketchAxis& axis : sketch.axes) lines.emplace_back(axis.line, kLineCost);
  if (sketch.has_segment) lines.emplace_back(sketch.segment, kCrossingGCost);
  for (const Segment& trace : sketch.traces) lines.emplace_back(trace, kCrossingGCost);
  for (const SketchPoint& point : sketch.points) {
    if (point.has_path) lines.emplace_back(point.path, kLineCost);
  }
  for (const SketchTick& tick : sketch.ticks) lines.emplace_back(tick.mark, kTickCost);

  std::vector<Candidates> candidates(named.size());
  for (std::size_t g = 0; g < named.size(); ++g) {
    const SketchPoint& point = sketch.points[named[g]];
    const double w = name_width(point.label_count);
    const double h = kNameHeightEm * kNameSize;
    for (int c = 0; c < kCandidates; ++c) {
      Candidate& candidate = candidates[g][static_cast<std::size_t>(c)];
      candidate.has_leader = c >= kNear;
      if (candidate.has_leader) {
        const int place = c - kNear;
        candidate.box = label_box(point.at, kLabelShapes[kLeaderShapes[place % 8]],
                                  kLeaderDistance[place / 8], w, h);
      } else {
        candidate.box =
            label_box(point.at, kLabelShapes[c % kShapes], kNearDistance[c / kShapes], w, h);
      }
      candidate.leader = {point.at, nearest_in_box(candidate.box, point.at)};
      candidate.cost = 0.01 * c + (candidate.has_leader ? kLeaderCost : 0.0);
      const TextBox& box = candidate.box;
      if (!inside_frame(box)) candidate.cost += kBlocked;
      for (const SketchAxis& axis : sketch.axes) {
        if (boxes_meet(box, axis.name_box, kTextGap)) candidate.cost += kBlocked;
        if (candidate.has_leader && segment_meets_box(candidate.leader, axis.name_box)) {
          candidate.cost += kBlocked;
        }
      }
      const double own = box_distance(box, point.at);
      for (const SketchPoint& other : sketch.points) {
        const double d = box_distance(box, other.at);
        if (d < kDotRadius + kTextGap) candidate.cost += kBlocked;
        if (distance(other.at, point.at) < kJoinedDots) continue;
        if (candidate.has_leader) {
          if (segment_distance(candidate.leader, other.at) < kDotRadius + 0.5) {
            candidate.cost += kBlocked;
          }
        } else if (d <= own) {
          candidate.cost += kBlocked;
        }
      }
      for (const auto& [line, cost] : lines) {
        if (segment_meets_box(line, box)) candidate.cost += cost;
      }
    }
  }

  const std::vector<std::size_t> best = cheapest(candidates);
  for (std::size_t g = 0; g < named.size(); ++g) {
    SketchPoint& point = sketch.points[named[g]];
    const Candidate& chosen = candidates[g][best[g]];
    point.label = chosen.box;
    point.has_leader = chosen.has_leader;
    point.leader = chosen.leader;
  }
}

}  // namespace

double box_distance(const TextBox& box, ScreenPoint p) {
  const double du = std::max(0.0, std::fabs(p.u - box.centre.u) - box.width / 2);
  const double dv = std::max(0.0, std::fabs(p.v - box.centre.v) - box.height / 2);
  return std::hypot(du, dv);
}

bool boxes_meet(const TextBox& a, const TextBox& b, double gap) {
  return std::fabs(a.centre.u - b.centre.u) < (a.width + b.width) / 2 + gap &&
         std::fabs(a.centre.v - b.centre.v) < (a.height + b.height) / 2 + gap;
}

ScreenPoint sketch_place(const Sketch& sketch, const std::array<double, 3>& x) {
  return scaled(project(x[0], x[1], x[2]), sketch.unit);
}

Sketch sketch_of_points(const std::vector<SketchPoint>& candidates) {
  Sketch sketch;
  // The nearest point is always shown, however far off; the others unless
  // they lie more than kFarOff times as far out as the nearest, so that no
  // point shown sits much closer to the origin than the frame's size.
  double nearest = std::numeric_limits<double>::infinity();
  for (const SketchPoint& point : candidates) {
    nearest = std::min(nearest, extent(point.coordinates));
  }
  const double least = candidates.empty() ? kMinimumRange : std::max(kMinimumRange, nearest);
  double shown = least;
  for (const SketchPoint& point : candidates) {
    const double e = extent(point.coordinates);
    if (e > kFarOff * least) {
      sketch.outside.push_back(point.name);
      continue;
    }
    shown = std::max(shown, e);
    sketch.points.push_back(point);
  }
  // A little room beyond the farthest point shown, in whole units.
  sketch.range = std::ceil(shown * 1.15);
  sketch.tick_step = tick_step_for(sketch.range).value;
  sketch.unit = kHalfAxis / sketch.range;

  for (SketchPoint& point : sketch.points) {
    const std::array<double, 3>& x = point.coordinates;
    point.at = sketch_place(sketch, x);
    // From the axis of the first non-zero coordinate, parallel to the next.
    const int first = x[0] != 0.0 ? 0 : x[1] != 0.0 ? 1 : 2;
    const int nonzero = static_cast<int>(x[0] != 0.0) + static_cast<int>(x[1] != 0.0) +
                        static_cast<int>(x[2] != 0.0);
    const bool on_axis = nonzero < 2;
    if (!on_axis) {
      point.has_path = true;
      point.path = {scaled(axis_point(first, x[static_cast<std::size_t>(first)]), sketch.unit),
                    point.at};
    }
  }
  place_axes(sketch);
  return sketch;
}

Sketch make_sketch(const WholeLine& line, const ExactTracePoints& trace) {
  std::vector<SketchPoint> singles;
  for (const PlaneDescription& plane : kPlanes) {
    const ExactPlane& p = trace[static_cast<std::size_t>(plane.plane)];
    if (p.outcome != PlaneOutcome::SinglePoint) continue;
    SketchPoint point;
    point.plane = plane.plane;
    point.name = plane.point_name;
    for (std::size_t axis = 0; axis < 3; ++axis) point.coordinates[axis] = as_double(p.point[axis]);
    singles.push_back(point);
  }
  Sketch sketch = sketch_of_points(singles);

  // The part of g from a little before the first drawn trace point to a
  // little after the last, held inside the axes' cube.
  DrawnLine g;
  bool first = true;
  for (const SketchPoint& point : sketch.points) {
    const int normal = kPlanes[static_cast<std::size_t>(point.plane)].normal_axis;
    const double t = trace_parameter(line.a[normal], line.b[normal]);
    g.t_first = first ? t : std::min(g.t_first, t);
    g.t_last = first ? t : std::max(g.t_last, t);
    first = false;
  }
  const double direction = std::hypot(line.b[0], line.b[1], line.b[2]);
  const std::array<double, 3> a = {static_cast<double>(line.a[0]), static_cast<double>(line.a[1]),
                                   static_cast<double>(line.a[2])};
  const std::array<double, 3> b = {static_cast<double>(line.b[0]), static_cast<double>(line.b[1]),
                                   static_cast<double>(line.b[2])};
  if (!first && direction != 0.0) {
    const double margin = std::max(0.25 * (g.t_last - g.t_first), 0.3 * sketch.range / direction);
    g.t_low = g.t_first - margin;
    g.t_high = g.t_last + margin;
    if (clip_to_cube(a, b, sketch.range, g.t_low, g.t_high)) {
      g.origin = sketch_place(sketch, a);
      g.step = sketch_place(sketch, b);
      sketch.has_segment = true;
      keep_names_off_line(sketch, g);
    }
  }
  lay_out_sketch(sketch);
  return sketch;
}

void lay_out_sketch(Sketch& sketch) {
  add_ticks(sketch, tick_step_for(sketch.range));
  place_labels(sketch);
  number_ticks(sketch);

  const auto reach = [&](double low, double high) {
    sketch.bottom = std::min(sketch.bottom, low);
    sketch.top = std::max(sketch.top, high);
  };
  const auto reach_box = [&](const TextBox& box) {
    reach(box.centre.v - box.height / 2, box.centre.v + box.height / 2);
  };
  const auto reach_segment = [&](const Segment& s) {
    reach(std::min(s.from.v, s.to.v), std::max(s.from.v, s.to.v));
  };
  for (const SketchAxis& axis : sketch.axes) {
    reach_segment(axis.line);
    reach_box(axis.name_box);
  }
  for (const SketchTick& tick : sketch.ticks) {
    if (tick.numbered) reach_box(tick.number_box);
  }
  for (const SketchPoint& point : sketch.points) {
    reach(point.at.v - kDotRadius, point.at.v + kDotRadius);
    if (point.label_count > 0) reach_box(point.label);
  }
  if (sketch.has_segment) reach_segment(sketch.segment);
  for (const Segment& trace : sketch.traces) reach_segment(trace);
}

}  // namespace spurpunkte::sheet
