// Feeds arbitrary bytes to spurpunkte-blatt's command line, split at NUL bytes
// into arguments, and checks what must hold for any call: an error is one
// line with status 2 and no document; help and version are text; otherwise
// every drawn line lies within the bounds and passes the conditions, and the
// sheet renders in every format; the same for planes with --thema ebenen.
//
// Only compose_sheet runs, which never writes a file, so an "-o" in the input
// goes nowhere. Each input stays cheap: the input's own options follow
// "-s 1 -n 3" and so override them, more than kMaxCount exercises are not
// tried, the fuzzer draws with few tries, and compose_sheet (which draws as
// long as the program would) runs only where its draw is known to be cheap.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/compose.hpp"
#include "sheet/draw/exercise_shape.hpp"
#include "sheet/draw/plane_draw.hpp"
#include "sheet/draw/sampler.hpp"
#include "sheet/formats.hpp"
#include "sheet/options.hpp"
#include "sheet/render/content.hpp"
#include "sheet/render/render.hpp"

namespace spurpunkte::sheet {
namespace {

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "violated: %s\n", what);
  std::abort();
}

constexpr int kMaxCount = 4;
constexpr std::int64_t kMaxTries = 20'000;
// Enumerating v values looks at v^6 candidate lines: 7^6 is about 118,000.
constexpr std::int64_t kMaxCheapEnumeration = 7;

constexpr std::string_view kDefaults[] = {"-s", "1", "-n", "3"};

// How every document of a format ends.
std::string_view document_end(SheetFormat format) {
  switch (format) {
    case SheetFormat::Text:
      return "\n";
    case SheetFormat::Json:
      return "}\n";
    case SheetFormat::Latex:
      return "\\end{document}\n";
    case SheetFormat::Html:
      return "</html>\n";
    case SheetFormat::Moodle:
      return "</quiz>\n";
  }
  return "";
}

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// One line, ending in '\n'.
bool one_line(std::string_view text) {
  return !text.empty() && text.find('\n') == text.size() - 1;
}

std::vector<std::string_view> split_at_nul(std::string_view bytes) {
  std::vector<std::string_view> arguments(std::begin(kDefaults), std::end(kDefaults));
  if (bytes.empty()) return arguments;
  for (std::size_t start = 0;;) {
    const std::size_t end = bytes.find('\0', start);
    arguments.push_back(bytes.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return arguments;
}

bool line_within(const WholeLine& line, const ExerciseConditions& c) {
  for (const auto& vector : {line.a, line.b}) {
    for (const std::int32_t v : vector) {
      if (v < c.lower || v > c.upper) return false;
    }
  }
  return true;
}

// Compose's outcome for a call whose options parse and ask for a sheet,
// against the same draw made here, which ended in `outcome`; `document` is
// that draw in the asked format. With --getrennt, `document` is the
// students' part and `key` the key.
void check_composed(const SheetRunResult& composed, const SheetOptions& options,
                    DrawOutcome outcome, const std::string& document, const std::string& key) {
  if (!draw_makes_sheet(outcome)) {
    require(composed.status == kExitNoSheet, "no sheet: status 1");
    require(composed.output.empty(), "no sheet: no document");
    require(one_line(composed.messages), "no sheet: one line");
    return;
  }
  require(composed.status == kExitSheet, "a sheet: status 0");
  require(composed.output == document, "compose renders the same draw in the asked format");
  require(composed.key_output == key, "--getrennt: the key of the same draw, else none");
  require(composed.output_path == options.output_path, "the output path is passed on");
  require(
      outcome == DrawOutcome::AllThereAre ? one_line(composed.messages) : composed.messages.empty(),
      "a sheet: a note only when fewer lines exist");
}

// Every format of the sheet ends as it should; returns the asked one.
std::string render_every_format(const Sheet& sheet, SheetFormat asked_format) {
  std::string asked;
  for (const FormatInfo& r : kFormats) {
    std::string document = r.render(sheet);
    require(ends_with(document, document_end(r.format)), "a whole document");
    if (r.format == asked_format) asked = std::move(document);
  }
  return asked;
}

// A sheet of planes: drawn here as the program draws it, listed where its
// bounds are few, sampled with few tries elsewhere.
void check_planes(std::span<const std::string_view> arguments, const SheetOptions& options) {
  const PlaneConditions conditions = plane_conditions(options);
  const std::int64_t values = std::int64_t{conditions.upper} - conditions.lower + 1;
  const bool listed = values <= kMaxListedPlaneValues;
  RandomSource random = seeded_random_source(*options.seed);
  const PlaneGroupDraw draw =
      draw_plane_groups(conditions, options.groups, options.count, random,
                        listed ? DrawStrategy::Enumerate : DrawStrategy::Sample, kMaxTries);
  std::set<WholePlane> drawn;
  for (const std::vector<WholePlane>& group : draw.groups) {
    require(group.size() <= static_cast<std::size_t>(options.count), "no more planes than asked");
    require(group.size() == draw.groups[0].size(), "groups of one length");
    if (draw.outcome == DrawOutcome::Complete) {
      require(group.size() == static_cast<std::size_t>(options.count), "complete groups");
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
      require(accept_plane(group[i], conditions), "every plane passes the conditions");
      require(drawn.insert(group[i]).second, "no plane twice");
      require(plane_shape(group[i]) == plane_shape(draw.groups[0][i]),
              "the i-th planes share a shape");
    }
  }
  require(draw.outcome != DrawOutcome::Impossible || drawn.empty(), "impossible: no plane");
  require(draw.outcome != DrawOutcome::TooFewForGroups || drawn.empty(), "too few: none");
  require(!draw_makes_sheet(draw.outcome) || !drawn.empty(), "a sheet has exercises");
  std::string asked;
  std::string asked_key;
  if (draw_makes_sheet(draw.outcome)) {
    Sheet sheet = make_plane_sheet(*options.seed, conditions, draw.groups);
    sheet.part = options.separate_files ? SheetPart::Exercises : options.part;
    sheet.worked_steps = options.worked_steps;
    sheet.points = options.points;
    asked = render_every_format(sheet, options.format);
    if (options.separate_files) {
      sheet.part = SheetPart::Key;
      asked_key = format_info(options.format).render(sheet);
    }
  }
  if (draw.outcome == DrawOutcome::TooRare) return;
  check_composed(compose_sheet(arguments), options, draw.outcome, asked, asked_key);
}

void check(std::string_view bytes) {
  const std::vector<std::string_view> arguments = split_at_nul(bytes);
  SheetOptions options;
  std::string error;
  if (!parse_sheet_options(arguments, &options, &error)) {
    const SheetRunResult composed = compose_sheet(arguments);
    require(composed.status == kExitUsage, "error: status 2");
    require(composed.output.empty(), "error: no document");
    require(composed.messages == "spurpunkte-blatt: " + error + "\n",
            "error: the parser's message");
    require(one_line(composed.messages), "error: one line");
    return;
  }
  if (options.action != SheetAction::MakeSheet) {
    const SheetRunResult composed = compose_sheet(arguments);
    require(composed.status == kExitSheet && composed.messages.empty(), "help or version: quiet");
    require(one_line(composed.output) || ends_with(composed.output, ".\n"),
            "help or version: text");
    return;
  }
  if (options.count > kMaxCount) return;
  if (options.topic == Topic::Planes) {
    check_planes(arguments, options);
    return;
  }

  const ExerciseConditions& conditions = options.conditions;
  const std::int64_t values = std::int64_t{conditions.upper} - conditions.lower + 1;
  // Bounds too wide to enumerate cheaply are sampled here; the program
  // enumerates them, so its sheet is another one.
  const bool enumerated = values <= kMaxCheapEnumeration;
  const bool as_the_program = enumerated || values > kMaxEnumeratedValues;
  RandomSource random = seeded_random_source(*options.seed);
  const DrawStrategy strategy = enumerated ? DrawStrategy::Enumerate : DrawStrategy::Sample;
  const GroupDraw draw =
      draw_groups(conditions, options.groups, options.count, random, strategy, kMaxTries);
  std::size_t lines = 0;
  for (const std::vector<WholeLine>& group : draw.groups) {
    require(group.size() <= static_cast<std::size_t>(options.count), "no more than asked");
    require(group.size() == draw.groups[0].size(), "groups of one length");
    if (draw.outcome == DrawOutcome::Complete) {
      require(group.size() == static_cast<std::size_t>(options.count), "complete groups");
    }
    lines += group.size();
    for (std::size_t i = 0; i < group.size(); ++i) {
      require(line_within(group[i], conditions), "given values within the bounds");
      require(accept_sheet_line(group[i], conditions), "every line passes the conditions");
      require(exercise_shape(group[i]) == exercise_shape(draw.groups[0][i]),
              "the i-th exercises share a shape");
    }
  }
  require(draw.outcome != DrawOutcome::Impossible || lines == 0, "impossible: none");
  require(draw.outcome != DrawOutcome::TooFewForGroups || lines == 0, "too few: none");
  require(!draw_makes_sheet(draw) || lines > 0, "a sheet has exercises");

  std::string asked;
  std::string asked_key;
  if (draw_makes_sheet(draw)) {
    Sheet sheet = make_group_sheet(*options.seed, conditions, draw.groups);
    sheet.part = options.separate_files ? SheetPart::Exercises : options.part;
    sheet.worked_steps = options.worked_steps;
    sheet.points = options.points;
    asked = render_every_format(sheet, options.format);
    if (options.separate_files) {
      sheet.part = SheetPart::Key;
      asked_key = format_info(options.format).render(sheet);
    }
  }
  // Where the draw above gave up early, the program's own draw would go on.
  if (!as_the_program || draw.outcome == DrawOutcome::TooRare) return;
  check_composed(compose_sheet(arguments), options, draw.outcome, asked, asked_key);
}

}  // namespace
}  // namespace spurpunkte::sheet

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  spurpunkte::sheet::check(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
