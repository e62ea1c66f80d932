// Making a sheet from the command line's arguments, all in memory: options,
// drawing and rendering, with German messages and a meaningful exit status.
// The command-line program writes what this returns; the web page shows it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "sheet/draw/plane_draw.hpp"
#include "sheet/draw/sampler.hpp"

namespace spurpunkte::sheet {

inline constexpr int kExitSheet = 0;    // the sheet was written
inline constexpr int kExitNoSheet = 1;  // no lines, or too rare to find
inline constexpr int kExitUsage = 2;    // a wrong call or a failed write

struct SheetRunResult {
  int status = kExitSheet;
  std::string output;       // the document, or the help or version text
  std::string messages;     // for standard error
  std::string output_path;  // where --ausgabe asks the document to go; empty: standard output
  // With --getrennt, `output` is the students' part and this the key of the
  // same draw, for key_path; both empty otherwise.
  std::string key_output;
  std::string key_path;
  int group_count = 0;     // of the sheet made; 0 when there is none
  int exercise_count = 0;  // in each of its groups
};

// What a run says about a draw of `count` lines a group that is not
// complete: one German line without the program's name, which says what is
// short; empty when the draw is complete.
std::string draw_message(const GroupDraw& draw, const ExerciseConditions& conditions, int count);

// The same for a draw of planes.
std::string plane_draw_message(const PlaneGroupDraw& draw, const PlaneConditions& conditions,
                               int count);

// Whether the draw makes a sheet: complete, or one group of all lines (or
// planes) there are.
bool draw_makes_sheet(DrawOutcome outcome);
bool draw_makes_sheet(const GroupDraw& draw);

// A seed drawn from the system's randomness, below 2^53 like every seed.
std::uint64_t fresh_seed();

// Everything but the writing: the document is left in `output` (and the key
// in `key_output`) even when --ausgabe names a file.
SheetRunResult compose_sheet(std::span<const std::string_view> arguments);

}  // namespace spurpunkte::sheet
