#include "sheet/sketch/sketch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "sheet/sketch/svg.hpp"
#include "sheet/sketch/tikz.hpp"

namespace spurpunkte::sheet {

void PrintTo(const WholeLine& line, std::ostream* out) {
  *out << "a = (" << line.a[0] << ", " << line.a[1] << ", " << line.a[2] << "), b = (" << line.b[0]
       << ", " << line.b[1] << ", " << line.b[2] << ")";
}

namespace {

std::string text_of(const WholeLine& line) {
  return testing::PrintToString(line);
}

struct ProjectionCase {
  std::array<double, 3> x;
  ScreenPoint expected;
};

// x2 to the right, x3 up, a unit of x1 half a diagonal toward the front-left.
constexpr ProjectionCase kProjections[] = {
    {{0, 0, 0}, {0, 0}},  {{1, 0, 0}, {-0.5, -0.5}}, {{0, 1, 0}, {1, 0}},   {{0, 0, 1}, {0, 1}},
    {{2, 2, 0}, {1, -1}}, {{-2, -1, 0}, {0, 1}},     {{4, 0, 0}, {-2, -2}}, {{0, -4, -1}, {-4, -1}},
};

TEST(Project, PutsTheAxesWhereTheSchoolDrawingHasThem) {
  for (const ProjectionCase& c : kProjections) {
    const ScreenPoint p = project(c.x[0], c.x[1], c.x[2]);
    EXPECT_DOUBLE_EQ(p.u, c.expected.u) << c.x[0] << " " << c.x[1] << " " << c.x[2];
    EXPECT_DOUBLE_EQ(p.v, c.expected.v) << c.x[0] << " " << c.x[1] << " " << c.x[2];
  }
  // The x1 unit is sqrt(2)/2 long at 45 degrees.
  const ScreenPoint e1 = project(1, 0, 0);
  EXPECT_DOUBLE_EQ(std::hypot(e1.u, e1.v), std::sqrt(2.0) / 2);
}

std::vector<int> planes_of(const Sketch& sketch) {
  std::vector<int> planes;
  for (const SketchPoint& p : sketch.points) planes.push_back(static_cast<int>(p.plane));
  return planes;
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct ScaleCase {
  WholeLine line;
  double range;
  double tick_step;
  std::vector<int> drawn;    // planes whose point is drawn
  std::vector<int> outside;  // planes whose point is too far off
};

const ScaleCase kScales[] = {
    // Points within 3 units: the smallest frame, unit ticks.
    {{{-5, -4, -3}, {-5, -5, -5}}, 4, 1, {0, 1, 2}, {}},
    // S12(-1 | -4 | 0), S23(0 | -4 | -1): a frame of 4 * 1.15, rounded up.
    {{{1, -4, -2}, {-2, 0, 2}}, 5, 1, {0, 2}, {}},
    // S12(-19 | -39 | 0) far out, S13 and S23 within a unit of the origin: 39
    // is more than four times 3, so S12 stays out and the near points readable.
    {{{1, 1, 1}, {-20, -40, -1}}, 4, 1, {1, 2}, {0}},
    // Where the tick step grows: a range of 8 still takes unit ticks, 9 takes
    // 2, 16 still 2 and 17 takes 5, 40 still 5 and 41 takes 10, 80 still 10
    // and 81 takes 20.
    {{{-9, -9, -7}, {-2, -3, -3}}, 8, 1, {0, 1, 2}, {}},
    {{{-9, -9, -8}, {-2, -2, -1}}, 9, 2, {0, 1, 2}, {}},
    {{{-9, -9, -3}, {-3, -2, 2}}, 16, 2, {0, 1, 2}, {}},
    {{{-9, -9, -5}, {-2, -2, 2}}, 17, 5, {0, 1, 2}, {}},
    {{{-9, -9, -7}, {-2, -1, 3}}, 40, 5, {0, 1, 2}, {}},
    {{{-9, -9, -8}, {-2, -1, 3}}, 41, 10, {0, 1, 2}, {}},
    {{{-12, 18, -17}, {2, -3, -1}}, 80, 10, {0, 1, 2}, {}},
    {{{17, 19, 7}, {-1, 3, -2}}, 81, 20, {0, 1, 2}, {}},
    // All points far out: the nearest, S13(0 | 0 | -20), sets the frame, and
    // S12(40 | 60 | 0) is within four times that; ticks every 10.
    {{{20, 30, -10}, {2, 3, 1}}, 69, 10, {0, 1, 2}, {}},
    // Wide bounds with fractions. S23 at 3.02e8 is the nearest; S13 at
    // 4.26e8 within four times that, S12 at 1.57e9 beyond.
    {{{220352735, 75729335, 259449064}, {194761792, -71868915, -37575827}},
     489412522,
     1e8,
     {1, 2},
     {0}},
    // S12 at 8.42e8 the nearest, S13 at 1.86e9 drawn, S23 at 1.07e10 out.
    {{{-876737503, 405843666, -443655382}, {40873240, 148211400, 518757302}},
     2143779245,
     5e8,
     {0, 1},
     {2}},
    {{{-1851374123, 8842391, 62614313}, {46295955, 1659958788, -694350791}},
     2129363847,
     5e8,
     {0, 1},
     {2}},
    // S12 at about 2^62, far beyond S13 and S23 near 2^31 and 2^32.
    {{{1, kMax, kMin}, {1, kMin, 1}}, 4939212390, 1e9, {1, 2}, {0}},
    // All three near 2^32, the widest frame a drawn point can ask for.
    {{{kMin, kMin + 1, kMax}, {kMin, kMax, kMin}}, 4939212391, 1e9, {0, 1, 2}, {}},
};

TEST(MakeSketch, ScalesToThePointsAndLeavesFarOnesOut) {
  for (const ScaleCase& c : kScales) {
    const Sketch sketch = make_sketch(c.line, exact_trace_points(c.line));
    const std::string input = text_of(c.line);
    EXPECT_DOUBLE_EQ(sketch.range, c.range) << input;
    EXPECT_EQ(sketch.tick_step, c.tick_step) << input;
    EXPECT_EQ(planes_of(sketch), c.drawn) << input;
    std::vector<std::string_view> outside;
    for (const int plane : c.outside) outside.push_back(kPlanes[plane].point_name);
    EXPECT_EQ(sketch.outside, outside) << input;
    EXPECT_TRUE(sketch.has_segment) << input;
  }
}

TEST(MakeSketch, DrawsTheTracePointWhereItsCoordinatesProjectTo) {
  const WholeLine line{{1, -4, -2}, {-2, 0, 2}};
  const Sketch sketch = make_sketch(line, exact_trace_points(line));
  ASSERT_EQ(sketch.points.size(), 2u);
  EXPECT_DOUBLE_EQ(sketch.unit, kHalfAxis / 5);
  EXPECT_DOUBLE_EQ(sketch.points[0].at.u, -3.5 * sketch.unit);  // S12(-1 | -4 | 0)
  EXPECT_DOUBLE_EQ(sketch.points[0].at.v, 0.5 * sketch.unit);
  EXPECT_DOUBLE_EQ(sketch.points[1].at.u, -4 * sketch.unit);  // S23(0 | -4 | -1)
  EXPECT_DOUBLE_EQ(sketch.points[1].at.v, -1 * sketch.unit);
  // The segment runs along the page direction of b = (-2, 0, 2), which is
  // (1, 3), through both points and a little beyond them.
  const Segment& g = sketch.segment;
  const double du = g.to.u - g.from.u;
  const double dv = g.to.v - g.from.v;
  EXPECT_NEAR(du * 3.0 - dv * 1.0, 0.0, 1e-9);  // direction (1, 3) on the page
  for (const SketchPoint& p : sketch.points) {
    const double along =
        ((p.at.u - g.from.u) * du + (p.at.v - g.from.v) * dv) / (du * du + dv * dv);
    EXPECT_GT(along, 0.05);
    EXPECT_LT(along, 0.95);
  }
  // The coordinate paths: S12 from (-1 | 0 | 0) parallel to x2, S23 from
  // (0 | -4 | 0) parallel to x3.
  ASSERT_TRUE(sketch.points[0].has_path);
  EXPECT_DOUBLE_EQ(sketch.points[0].path.from.u, 0.5 * sketch.unit);
  EXPECT_DOUBLE_EQ(sketch.points[0].path.from.v, 0.5 * sketch.unit);
  ASSERT_TRUE(sketch.points[1].has_path);
  EXPECT_DOUBLE_EQ(sketch.points[1].path.from.u, -4 * sketch.unit);
  EXPECT_DOUBLE_EQ(sketch.points[1].path.from.v, 0.0);
}

struct NumberCase {
  WholeLine line;
  // The numbers of the numbered ticks, axis by axis, as mantissa and exponent.
  std::vector<std::array<std::int64_t, 3>> numbers;  // {axis, mantissa, exponent}
};

const NumberCase kNumbers[] = {
    // Range 5, unit ticks: x1 at its farthest tick, x2 and x3 at 1 and 5.
    {{{1, -4, -2}, {-2, 0, 2}}, {{0, 5, 0}, {1, 1, 0}, {1, 5, 0}, {2, 1, 0}, {2, 5, 0}}},
    // Range 69, ticks every 10, 8.4 picture units apart: a 10 left of x3
    // would lie nearer the -10 of x2 than its own tick, so x3 starts at 20.
    {{{20, 30, -10}, {2, 3, 1}}, {{0, 60, 0}, {1, 10, 0}, {1, 60, 0}, {2, 20, 0}, {2, 60, 0}}},
    // Beyond 10^5 the numbers are mantissa and power of ten: S13(2e9 | 0 | -1e9)
    // alone, range 2.3e9, ticks every 5e8, 12.6 units apart. A 5·10^8 left of
    // x3 would be 13.4 units from its tick and 12.6 from the -5·10^8 of x2.
    {{{2000000000, 7, -1000000000}, {0, 1, 0}},
     {{0, 2, 9}, {1, 5, 8}, {1, 2, 9}, {2, 1, 9}, {2, 2, 9}}},
};

TEST(MakeSketch, NumbersTicksWithShortNumbers) {
  for (const NumberCase& c : kNumbers) {
    const Sketch sketch = make_sketch(c.line, exact_trace_points(c.line));
    std::vector<std::array<std::int64_t, 3>> numbers;
    for (const SketchTick& tick : sketch.ticks) {
      if (tick.numbered) numbers.push_back({tick.axis, tick.number.mantissa, tick.number.exponent});
    }
    EXPECT_EQ(numbers, c.numbers) << text_of(c.line);
  }
}

// Whether the segment passes through the box, tried at many points along it.
bool crosses(const Segment& s, const TextBox& box) {
  constexpr int kSteps = 400;
  for (int k = 0; k <= kSteps; ++k) {
    const double t = static_cast<double>(k) / kSteps;
    const ScreenPoint p{s.from.u + t * (s.to.u - s.from.u), s.from.v + t * (s.to.v - s.from.v)};
    if (box_distance(box, p) == 0.0) return true;
  }
  return false;
}

// Names that stand off with a leader, of all names.
struct LeaderCount {
  int names = 0;
  int leaders = 0;
};

// Everything the layout promises, for one sketch: the dots and texts inside
// the picture, the dots where their coordinates project to, no text meeting
// another, g over no axis name, every name nearer its own dot than any other
// and, but for one with a leader, within its own height of it, every tick
// number nearer its own tick than any other tick.
void expect_readable(const WholeLine& line, LeaderCount* count = nullptr) {
  const std::string input = text_of(line);
  const Sketch sketch = make_sketch(line, exact_trace_points(line));
  for (const SketchAxis& axis : sketch.axes) {
    EXPECT_FALSE(sketch.has_segment && crosses(sketch.segment, axis.name_box))
        << input << " g over an axis name";
  }
  ASSERT_TRUE(std::isfinite(sketch.range)) << input;
  ASSERT_LE(sketch.ticks.size(), 48u) << input;
  std::vector<TextBox> texts;
  for (const SketchAxis& axis : sketch.axes) texts.push_back(axis.name_box);
  std::array<int, 3> numbered{};
  for (const SketchTick& tick : sketch.ticks) {
    if (!tick.numbered) continue;
    ++numbered[static_cast<std::size_t>(tick.axis)];
    texts.push_back(tick.number_box);
    const double own =
        std::hypot(tick.number_box.centre.u - tick.at.u, tick.number_box.centre.v - tick.at.v);
    for (const SketchTick& other : sketch.ticks) {
      if (&other == &tick) continue;
      EXPECT_GT(
          std::hypot(tick.number_box.centre.u - other.at.u, tick.number_box.centre.v - other.at.v),
          own)
          << input << " tick " << tick.axis << " " << tick.value;
    }
  }
  EXPECT_GE(numbered[1] + numbered[2], 1) << input;
  for (const SketchPoint& point : sketch.points) {
    EXPECT_LE(std::fabs(point.at.u) + kDotRadius, kFrame) << input;
    EXPECT_LE(std::fabs(point.at.v) + kDotRadius, kFrame) << input;
    // Not mirrored, not shifted: the dot is the projection, scaled.
    const ScreenPoint p = project(point.coordinates[0], point.coordinates[1], point.coordinates[2]);
    EXPECT_NEAR(point.at.u, p.u * sketch.unit, 1e-9 * kFrame) << input;
    EXPECT_NEAR(point.at.v, p.v * sketch.unit, 1e-9 * kFrame) << input;
    if (point.label_count == 0) continue;
    texts.push_back(point.label);
    const double own = box_distance(point.label, point.at);
    EXPECT_LE(own, (point.has_leader ? 2.0 : 1.0) * point.label.height) << input;
    if (count != nullptr) {
      ++count->names;
      if (point.has_leader) ++count->leaders;
    }
    if (point.has_leader) {
      EXPECT_DOUBLE_EQ(point.leader.from.u, point.at.u) << input;
      EXPECT_DOUBLE_EQ(point.leader.from.v, point.at.v) << input;
      EXPECT_NEAR(box_distance(point.label, point.leader.to), 0.0, 1e-9) << input;
    }
    for (const SketchPoint& other : sketch.points) {
      const double apart = std::hypot(other.at.u - point.at.u, other.at.v - point.at.v);
      const double reach = box_distance(point.label, other.at);
      EXPECT_GE(reach, kDotRadius) << input << " name covers a dot";
      if (apart < kJoinedDots) continue;
      if (point.has_leader) {
        // The leader passes beside every other dot: its midpoint and end
        // lie farther from that dot than a dot's radius.
        const Segment& s = point.leader;
        EXPECT_GE(
            std::hypot((s.from.u + s.to.u) / 2 - other.at.u, (s.from.v + s.to.v) / 2 - other.at.v),
            kDotRadius)
            << input;
        EXPECT_GE(std::hypot(s.to.u - other.at.u, s.to.v - other.at.v), kDotRadius) << input;
      } else {
        EXPECT_GT(reach, own) << input << " name nearer another dot";
      }
    }
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_LE(std::fabs(texts[i].centre.u) + texts[i].width / 2, kFrame) << input;
    EXPECT_LE(std::fabs(texts[i].centre.v) + texts[i].height / 2, kFrame) << input;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(boxes_meet(texts[i], texts[j], 0.0)) << input << " texts " << j << ", " << i;
    }
  }
}

TEST(MakeSketch, KeepsEveryTextReadableAtTheExtremes) {
  const WholeLine extremes[] = {
      {{1, kMax, kMin}, {1, kMin, 1}},
      {{kMin, kMax, 0}, {kMax, kMin, 1}},
      {{kMin, kMin + 1, kMax}, {kMin, kMax, kMin}},
      {{kMax, kMax - 1, kMin}, {1, 1, 1}},
      {{0, 0, 0}, {1, 1, 1}},           // all three points at the origin
      {{0, 1, 2}, {kMax, kMax, kMax}},  // S23 at the origin
      {{5, 0, 0}, {-1, 0, 0}},          // on the x1 axis, in two planes
      {{-1851374123, 8842391, 62614313}, {46295955, 1659958788, -694350791}},
      {{-876737503, 405843666, -443655382}, {40873240, 148211400, 518757302}},
      {{220352735, 75729335, 259449064}, {194761792, -71868915, -37575827}},
      // Three dots in a row beside the name of x1, with fractions.
      {{3, 1, -1}, {-4, -5, -3}},
  };
  for (const WholeLine& line : extremes) expect_readable(line);
}

// Random lines at bounds from the default to the widest, fractions included.
// Leaders are a last resort, for dots that crowd.
TEST(MakeSketch, KeepsEveryTextReadableForManyLines) {
  LeaderCount count;
  std::mt19937_64 random(2026);
  const std::int32_t bounds[] = {3, 5, 9, 50, 1000, 300000000, kMax};
  for (const std::int32_t bound : bounds) {
    std::uniform_int_distribution<std::int32_t> value(-bound, bound);
    for (int n = 0; n < 600; ++n) {
      WholeLine line;
      for (std::size_t i = 0; i < 3; ++i) {
        line.a[i] = value(random);
        line.b[i] = value(random);
      }
      if (line.b == std::array<std::int32_t, 3>{}) continue;
      expect_readable(line, &count);
    }
  }
  EXPECT_GT(count.names, 5000);
  EXPECT_LE(count.leaders * 200, count.names) << count.leaders << " of " << count.names;
}

struct Mark {
  double x1, y1, x2, y2;
};

// The lines of class `css_class` in an SVG, in order.
std::vector<Mark> svg_lines(const std::string& svg, const std::string& css_class) {
  const std::regex pattern("<line class=\"" + css_class +
                           "\" x1=\"([-0-9.]+)\" y1=\"([-0-9.]+)\" x2=\"([-0-9.]+)\" "
                           "y2=\"([-0-9.]+)\"");
  std::vector<Mark> marks;
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), pattern); m != std::sregex_iterator();
       ++m) {
    marks.push_back(
        {std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
  }
  return marks;
}

// The straight pieces "Mx yLx y" of the path with `css_class`, in order.
std::vector<Mark> svg_path_pieces(const std::string& svg, const std::string& css_class) {
  const std::regex path("<path class=\"" + css_class + "\" d=\"([^\"]*)\"");
  const std::regex piece("M([-0-9.]+) ([-0-9.]+)L([-0-9.]+) ([-0-9.]+)");
  std::vector<Mark> marks;
  for (auto p = std::sregex_iterator(svg.begin(), svg.end(), path); p != std::sregex_iterator();
       ++p) {
    const std::string d = (*p)[1];
    for (auto m = std::sregex_iterator(d.begin(), d.end(), piece); m != std::sregex_iterator();
         ++m) {
      marks.push_back(
          {std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
    }
  }
  return marks;
}

// The straight \draw commands with `options` in a TikZ picture, in order.
std::vector<Mark> tikz_lines(const std::string& tikz, const std::string& options) {
  const std::regex pattern("\\\\draw\\[" + options +
                           "\\] \\(([-0-9.]+),([-0-9.]+)\\) -- \\(([-0-9.]+),([-0-9.]+)\\);");
  std::vector<Mark> marks;
  for (auto m = std::sregex_iterator(tikz.begin(), tikz.end(), pattern);
       m != std::sregex_iterator(); ++m) {
    marks.push_back(
        {std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3]), std::stod((*m)[4])});
  }
  return marks;
}

// |cos| of the angle between two marks: 0 at right angles, 1 along each other.
double alignment(const Mark& a, const Mark& b) {
  const double ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
  return std::fabs(ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by));
}

// In both formats, as written: every tick crosses its axis at right angles.
TEST(SketchMarkup, DrawsTicksAcrossTheirAxis) {
  const WholeLine lines[] = {{{1, -4, -2}, {-2, 0, 2}}, {{20, 30, -10}, {2, 3, 1}}};
  for (const WholeLine& line : lines) {
    const Sketch sketch = make_sketch(line, exact_trace_points(line));
    std::string svg;
    append_sketch_svg(svg, sketch, SketchShows::Solution, "1", "Skizze", "Achsen");
    std::string tikz;
    append_sketch_tikz(tikz, sketch);
    const std::vector<std::vector<Mark>> axes = {svg_lines(svg, "achse"),
                                                 tikz_lines(tikz, "->,gray!70!black")};
    const std::vector<std::vector<Mark>> ticks = {svg_path_pieces(svg, "strich"),
                                                  tikz_lines(tikz, "gray!70!black")};
    for (std::size_t format = 0; format < 2; ++format) {
      ASSERT_EQ(axes[format].size(), 3u) << format;
      ASSERT_EQ(ticks[format].size(), sketch.ticks.size()) << format;
      for (std::size_t t = 0; t < sketch.ticks.size(); ++t) {
        const Mark& axis = axes[format][static_cast<std::size_t>(sketch.ticks[t].axis)];
        EXPECT_LT(alignment(ticks[format][t], axis), 0.05)
            << text_of(line) << (format == 0 ? " SVG" : " TikZ") << " tick " << t;
      }
    }
  }
}

bool same_marks(const std::vector<Mark>& a, const std::vector<Mark>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t n = 0; n < a.size(); ++n) {
    if (a[n].x1 != b[n].x1 || a[n].y1 != b[n].y1 || a[n].x2 != b[n].x2 || a[n].y2 != b[n].y2) {
      return false;
    }
  }
  return true;
}

// The coordinate system a student draws in: the key's axes, ticks and
// numbers, and nothing of g or its points; in SVG with its title and words.
TEST(SketchMarkup, DrawsTheAxesAloneForAStudent) {
  const WholeLine lines[] = {{{1, -4, -2}, {-2, 0, 2}}, {{3, 1, -1}, {-4, -5, -3}}};
  for (const WholeLine& line : lines) {
    const Sketch sketch = make_sketch(line, exact_trace_points(line));
    std::string solution;
    append_sketch_svg(solution, sketch, SketchShows::Solution, "1", "Skizze", "Worte");
    std::string empty;
    append_sketch_svg(empty, sketch, SketchShows::AxesOnly, "leer-1", "Leer", "Achsen");
    EXPECT_TRUE(same_marks(svg_lines(empty, "achse"), svg_lines(solution, "achse")));
    EXPECT_TRUE(same_marks(svg_path_pieces(empty, "strich"), svg_path_pieces(solution, "strich")));
    for (const char* drawn : {"<circle", "class=\"gerade\"", "class=\"zug\"", ">S<"}) {
      EXPECT_EQ(empty.find(drawn), std::string::npos) << drawn;
      EXPECT_NE(solution.find(drawn), std::string::npos) << drawn;
    }
    EXPECT_NE(empty.find("class=\"skizze leer\""), std::string::npos);
    EXPECT_NE(empty.find("<title id=\"titel-leer-1\">Leer</title>\n<desc "
                         "id=\"beschreibung-leer-1\">Achsen</desc>"),
              std::string::npos);
    EXPECT_NE(
        empty.find("aria-labelledby=\"titel-leer-1\" aria-describedby=\"beschreibung-leer-1\""),
        std::string::npos);

    std::string tikz;
    append_sketch_tikz(tikz, sketch);
    std::string empty_tikz;
    append_empty_sketch_tikz(empty_tikz, sketch);
    EXPECT_EQ(tikz_lines(empty_tikz, "->,gray!70!black").size(), 3u);
    EXPECT_EQ(tikz_lines(empty_tikz, "gray!70!black").size(), sketch.ticks.size());
    for (const char* drawn : {"\\fill", "very thick", "S_{"}) {
      EXPECT_EQ(empty_tikz.find(drawn), std::string::npos) << drawn;
      EXPECT_NE(tikz.find(drawn), std::string::npos) << drawn;
    }
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
