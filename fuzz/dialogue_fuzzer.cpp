// Feeds arbitrary bytes to the dialogue as its whole input and checks what
// must hold for any input, at any bounds. The run's output is kept to its
// first kKeptBytes, after which it counts as lost and the run stops, as for a
// reader that leaves: so no input makes a run take long, however wide its
// bounds. Where the bounds hold at most 8 values, the path the run takes and
// the line-by-line loop must also agree byte for byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/generator_run.hpp"
#include "geometry/line_planes.hpp"

namespace spurpunkte {
namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "violated: %s\n", what);
  std::abort();
}

constexpr std::string_view kIntroductionStart =
    "Dies ist ein A U F G A B E N - G E N E R A T O R (Aufgaben-Erstellungsprogramm)\n";
constexpr std::string_view kMenuEnd = "Geben Sie 1 oder 2 oder 3 ein\n";
constexpr std::string_view kPleaseWait = "Bitte warten ........\n\n";
constexpr std::string_view kCountStart = "Anzahl Aufgaben = ";
constexpr std::string_view kEndPrompt = "\n\n\nBitte Programm beenden mit ENTER\n";
constexpr std::string_view kReportEnd = "Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n";
constexpr std::size_t kKeptBytes = std::size_t{1} << 16;

// Splits off the next line, without its '\n'; nullopt when none is left.
std::optional<std::string_view> next_line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

bool take_prefix(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// A whole number as the report prints it: an optional '-', then digits
// without a leading zero (but "0" and "-0").
std::optional<long long> take_number(std::string_view& text) {
  std::size_t at = 0;
  if (at < text.size() && text[at] == '-') ++at;
  const std::size_t digits_start = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  const std::size_t digits = at - digits_start;
  if (digits == 0 || digits > 19) return std::nullopt;
  if (digits > 1 && text[digits_start] == '0') return std::nullopt;
  const long long value = std::strtoll(std::string(text.substr(0, at)).c_str(), nullptr, 10);
  text.remove_prefix(at);
  return value;
}

// "x<k>= <a> + r*<b>", both within the bounds.
double given_value(std::string_view line, std::string_view prefix, const GeneratorSettings& s,
                   double* direction) {
  require(take_prefix(line, prefix), "given value line");
  const std::optional<long long> a = take_number(line);
  require(a.has_value() && take_prefix(line, " + r*"), "base value");
  const std::optional<long long> b = take_number(line);
  require(b.has_value() && line.empty(), "direction value");
  require(*a >= s.lower && *a <= s.upper && *b >= s.lower && *b <= s.upper, "value in bounds");
  *direction = static_cast<double>(*b);
  return static_cast<double>(*a);
}

struct PlaneLines {
  std::string_view none, infinite, lies_in, point_prefix, point_middle, point_suffix;
};

constexpr PlaneLines kPlanes[3] = {
    {"Es gibt keine Schnittpunkte mit der x1-x2-Ebene:",
     "Es gibt unendlich viele Schnittpunkte mit der x1-x2-Ebene",
     "weil g in der x1-x2-Ebene liegt !", "Schnittpunkt mit der x1-x2-Ebene: S12(", " | ", " | 0)"},
    {"Es gibt keine Schnittpunkte mit der x1-x3-Ebene:",
     "Es gibt unendlich viele Schnittpunkte mit der x1-x3-Ebene",
     "weil g in der x1-x3-Ebene liegt !", "Schnittpunkt mit der x1-x3-Ebene: S13(", " | 0 | ", ")"},
    {"Es gibt keine Schnittpunkte mit der x2-x3-Ebene:",
     "Es gibt unendlich viele Schnittpunkte mit der x2-x3-Ebene",
     "weil g in der x2-x3-Ebene liegt !", "Schnittpunkt mit der x2-x3-Ebene: S23(0 | ", " | ", ")"},
};

// One plane's block; returns its outcome.
PlaneOutcome plane_block(std::string_view& text, const PlaneLines& plane, int* lines) {
  const std::optional<std::string_view> first = next_line(text);
  require(first.has_value(), "plane block");
  ++*lines;
  if (*first == plane.none) return PlaneOutcome::NoIntersection;
  if (*first == plane.infinite) {
    require(next_line(text) == plane.lies_in, "second line of a plane g lies in");
    ++*lines;
    return PlaneOutcome::LiesInPlane;
  }
  std::string_view point = *first;
  require(take_prefix(point, plane.point_prefix), "point line");
  require(take_number(point).has_value() && take_prefix(point, plane.point_middle),
          "first coordinate");
  require(take_number(point).has_value() && point == plane.point_suffix, "second coordinate");
  return PlaneOutcome::SinglePoint;
}

// Checks every report and returns how many there are.
std::int64_t check_reports(std::string_view text, const GeneratorSettings& s) {
  std::int64_t reports = 0;
  while (!text.empty()) {
    int lines = 6;
    require(next_line(text) == "Die Gerade mit der Parameterform:", "report start");
    require(next_line(text) == "(g):", "second line");
    Line line;
    line.a.x1 = given_value(next_line(text).value_or(""), "x1= ", s, &line.b.x1);
    line.a.x2 = given_value(next_line(text).value_or(""), "x2= ", s, &line.b.x2);
    line.a.x3 = given_value(next_line(text).value_or(""), "x3= ", s, &line.b.x3);
    require(next_line(text) == "haben mit den Koordinatenachsen folgende Schnittpunkte",
            "trace point heading");
    const PlaneOutcome s12 = plane_block(text, kPlanes[0], &lines);
    const PlaneOutcome s13 = plane_block(text, kPlanes[1], &lines);
    const PlaneOutcome s23 = plane_block(text, kPlanes[2], &lines);
    require(next_line(text) == "Weitere Aufgabe mit Loesung: Bitte Taste druecken", "pause");
    require(next_line(text) == "", "empty line after a report");
    ++lines;
    require(lines >= 10 && lines <= 12, "ten to twelve lines");

    // The printed outcomes are the line's, and the line passes the filter.
    const LineIntersections expected = intersect_planes(line);
    require(
        s12 == expected.s12.outcome && s13 == expected.s13.outcome && s23 == expected.s23.outcome,
        "outcomes");
    require(accept_exercise(line, expected, s.mode), "accepted");
    ++reports;
  }
  return reports;
}

}  // namespace
}  // namespace spurpunkte

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace spurpunkte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string output;
  OutputSink out = output_to_string(&output);
  InputSource in = input_from_bytes(bytes);

  const GeneratorSettings settings = read_settings(in, out);
  flush_output(out);
  require(output.substr(0, kIntroductionStart.size()) == kIntroductionStart, "introduction");
  require(output.size() >= kMenuEnd.size() &&
              output.substr(output.size() - kMenuEnd.size()) == kMenuEnd,
          "menu last");

  const std::int64_t values = std::int64_t{settings.upper} - settings.lower + 1;
  const std::string_view rest(in.next, static_cast<std::size_t>(in.end - in.next));

  std::string run_output;
  OutputSink run_out = output_to_string(&run_output, kKeptBytes);
  const std::int64_t count = generate_exercises(settings, in, run_out);
  finish_run(count, in, run_out);
  flush_output(run_out);
  const bool whole = !output_lost(run_out);

  std::string_view text(run_output);
  require(take_prefix(text, kPleaseWait), "please wait");
  std::string_view reports;
  if (whole) {
    const std::string tail =
        std::string(kCountStart) + std::to_string(count) + std::string(kEndPrompt);
    require(text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail,
            "count line and final prompt last");
    reports = text.substr(0, text.size() - tail.size());
    require(check_reports(reports, settings) == count, "count equals the reports printed");
  } else {
    // Cut off: every report before the cut is whole and right.
    const std::size_t last_end = text.rfind(kReportEnd);
    reports = last_end == std::string_view::npos ? text.substr(0, 0)
                                                 : text.substr(0, last_end + kReportEnd.size());
    require(check_reports(reports, settings) <= count, "no more reports than counted");
  }

  if (values <= 8) {
    std::string by_line;
    OutputSink line_out = output_to_string(&by_line, kKeptBytes - kPleaseWait.size());
    InputSource line_in = input_from_bytes(rest);
    const std::int64_t line_count = enumerate_line_by_line(settings, line_in, line_out);
    flush_output(line_out);
    require(!whole || line_count == count, "same count");
    require(std::string_view(by_line).substr(0, reports.size()) == reports,
            "the fast path and the line-by-line loop agree");
  }
  return 0;
}
