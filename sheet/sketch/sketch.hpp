// A sketch of a line and its trace points, as drawn in German schools: x2 to
// the right, x3 up, x1 toward the front-left at 45 degrees and shortened by
// half the square root of 2 (oblique projection). Pure geometry of the
// picture, laid out once for every format: the renderers only map the
// picture's square onto SVG or TikZ and spell the texts.
//
// The picture is the square |u|, |v| <= kFrame in picture units, u to the
// right and v up, the origin of space at its centre. Texts are boxes of an
// estimated size (a font of kNameSize or kNumberSize picture units per em);
// a renderer sets no text larger than that, so boxes that stay apart here
// stay apart on the page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "geometry/line_planes.hpp"
#include "sheet/draw/exact_trace.hpp"
#include "sheet/draw/whole_line.hpp"

namespace spurpunkte::sheet {

inline constexpr double kFrame = 90.0;
// The positive half of each axis, from the origin to `range`.
inline constexpr double kHalfAxis = 58.0;
// Points drawn lie within range / 1.15 on each axis, so they project into
// |u|, |v| <= 1.5 / 1.15 * kHalfAxis, inside the frame with their dots.
static_assert(1.5 / 1.15 * kHalfAxis + 2.5 <= kFrame);
inline constexpr double kNameSize = 10.0;   // point and axis names, per em
inline constexpr double kNumberSize = 7.0;  // tick numbers, per em
inline constexpr double kDotRadius = 2.5;   // a trace point's dot
inline constexpr double kJoinedDots = 2 * kDotRadius;
inline constexpr double kTickHalf = 2.5;     // a tick reaches this far to each side of its axis
inline constexpr double kArrowReach = 1.08;  // an axis ends in an arrow at 1.08 * range
// A picture reaches this far above and below what is drawn (bottom, top).
inline constexpr double kDrawnMargin = 2.0;

// A point of the picture: u to the right, v up.
struct ScreenPoint {
  double u = 0.0;
  double v = 0.0;
};

struct Segment {
  ScreenPoint from;
  ScreenPoint to;
};

// A text's estimated extent, centred on `centre`.
struct TextBox {
  ScreenPoint centre;
  double width = 0.0;
  double height = 0.0;
};

// The oblique projection in coordinate units: one unit of x1 is (-1/2, -1/2)
// on the page, half the diagonal of a unit square, which is the 45 degrees
// and the factor sqrt(2)/2 of the school drawing.
ScreenPoint project(double x1, double x2, double x3);

// A tick's number, mantissa * 10^exponent. Numbers below 10^5 have exponent 0
// and are written out; larger ones are written as "4·10^6", whose mantissa
// holds no trailing zero, so that no number grows wider than a few digits.
struct TickNumber {
  std::int64_t mantissa = 0;
  int exponent = 0;
};

struct SketchTick {
  int axis = 0;  // 0 for x1, 1 for x2, 2 for x3
  double value = 0.0;
  ScreenPoint at;  // where the tick crosses its axis
  Segment mark;    // across the axis, kTickHalf to each side
  bool numbered = false;
  TickNumber number;  // the value, for a positive tick
  TextBox number_box;
};

struct SketchAxis {
  Segment line;  // from -range to the arrow's tip
  TextBox name_box;
};

struct SketchPoint {
  CoordinatePlane plane = CoordinatePlane::X1X2;  // of a line's trace point
  std::string_view name;                          // "S12"; "S1" for a plane's axis point
  std::array<double, 3> coordinates{};
  ScreenPoint at;
  // The coordinate path (Koordinatenzug) from the point on the axis of its
  // first non-zero coordinate to the point; none when the point lies on an axis.
  bool has_path = false;
  Segment path;
  // Dots that touch (closer than kJoinedDots) share one name "S12, S13",
  // carried by the first of them; the others have label_count 0.
  std::array<std::string_view, 3> label_names{};
  std::size_t label_count = 0;
  TextBox label;
  // Where dots crowd, a name stands off with a line from the dot to its box.
  bool has_leader = false;
  Segment leader;
};

struct Sketch {
  // The axes run from -range to +range; ticks sit at the multiples of
  // tick_step. Both are whole numbers held in doubles, which stay exact far
  // beyond the largest trace point (below 2^63).
  double range = 3.0;
  double tick_step = 1.0;
  double unit = kHalfAxis / 3.0;  // picture units per coordinate unit
  std::array<SketchAxis, 3> axes{};
  std::vector<SketchTick> ticks;
  std::vector<SketchPoint> points;        // the single trace points drawn
  std::vector<std::string_view> outside;  // the names of points beyond the range
  bool has_segment = false;               // the part of g within the range
  Segment segment;
  std::vector<Segment> traces;  // a plane's trace lines within the range, drawn as g is
  // The lowest and the highest v of anything drawn, texts included.
  double bottom = 0.0;
  double top = 0.0;
};

// What a renderer draws of a sketch: all of it, the key's solution, or only
// the axes with their names, ticks and numbers, for a student to draw in.
enum class SketchShows { Solution, AxesOnly };

// The smallest range that shows the origin, the unit ticks and every single
// trace point, except points so far off that showing them would shrink the
// others to nothing: a point more than four times as far out as the nearest
// one, which is always shown, is left out and listed in `outside`.
Sketch make_sketch(const WholeLine& line, const ExactTracePoints& trace);

// The steps of make_sketch, for pictures of other things than a line: the
// points shown of `candidates` (each with its name and coordinates), by the
// same rule, with the range, tick step and unit that show them, and each
// point's place and coordinate path.
Sketch sketch_of_points(const std::vector<SketchPoint>& candidates);

// The part of the line a + t*b with t in [t_low, t_high] within the cube
// |x_i| <= limit: false when nothing of it is left.
bool clip_to_cube(const std::array<double, 3>& a, const std::array<double, 3>& b, double limit,
                  double& t_low, double& t_high);

// The place of a point of space in the sketch's picture.
ScreenPoint sketch_place(const Sketch& sketch, const std::array<double, 3>& x);

// Once the lines are in the sketch: the axes, the ticks and their numbers,
// the points' names, placed around them, and the sketch's bottom and top.
void lay_out_sketch(Sketch& sketch);

// The least distance from a box to a point; 0 inside it.
double box_distance(const TextBox& box, ScreenPoint p);
// True when the boxes come closer than `gap`.
bool boxes_meet(const TextBox& a, const TextBox& b, double gap);

}  // namespace spurpunkte::sheet
