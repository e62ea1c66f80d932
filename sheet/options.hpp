// The command line of spurpunkte-blatt, GNU style: long options with a value
// after '=' or as the next argument, short ones with the value attached or
// next, "--" ending the options.
//
// Forgiving where teachers slip: option names and the names of filters and
// formats in any letter case, umlauts for their ASCII spellings ("--brüche"
// for "--brueche"), a leading '+' on a number, and for an unknown name the
// nearest known one as a hint, also for a word processor's dash ("–n") and
// the minus sign the sheets print ("--von −3").
//
// The file named with --ausgabe names the format by its extension when
// --format does not ("blatt.html"); "-" is standard output.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/draw/plane_conditions.hpp"
#include "sheet/draw/sampler.hpp"
#include "sheet/formats.hpp"
#include "sheet/render/content.hpp"

namespace spurpunkte::sheet {

enum class SheetAction { MakeSheet, ShowHelp, ShowVersion };

inline constexpr int kMaxExercises = 1000;
inline constexpr int kMaxPoints = 100;
// Room to work under each task: up to 20 cm of squares, so that a task with
// its room still fits an A4 page beside an empty coordinate system.
inline constexpr int kMaxRoomCm = 20;
// The title stays within one line of a text sheet.
inline constexpr std::size_t kMaxTitleCharacters = 80;
// Seeds stay below 2^53, so that JSON readers that hold numbers as doubles
// read them exactly.
inline constexpr std::uint64_t kMaxSeed = (std::uint64_t{1} << 53U) - 1;

// What --teil takes, one row each: parsing, the help text and the web page
// read it.
struct PartName {
  std::string_view name;
  SheetPart part;
  std::string_view help;
};

inline constexpr PartName kParts[] = {
    {"aufgaben", SheetPart::Exercises, "nur die Aufgaben"},
    {"loesungen", SheetPart::Key, "nur die L\u00f6sungen"},
    {"beide", SheetPart::Both, "Aufgaben und L\u00f6sungen"},
};

struct SheetOptions {
  SheetAction action = SheetAction::MakeSheet;
  std::optional<std::uint64_t> seed;  // drawn at random when absent
  Topic topic = Topic::Lines;
  ExerciseConditions conditions;                   // the bounds and fractions of both topics
  PlaneFilter plane_filter = kDefaultPlaneFilter;  // --filter for planes
  int count = 10;
  int groups = 1;  // 1 to kMaxGroups versions of the sheet
  SheetPart part = SheetPart::Both;
  bool worked_steps = true;  // false: the key gives the results alone
  int points = 0;            // --punkte, 1 to kMaxPoints; 0: not given
  SheetFormat format = SheetFormat::Text;
  std::string output_path;  // empty: standard output
  // The students' part to output_path, the key to key_file_name(output_path),
  // from one draw.
  bool separate_files = false;
  std::string title;          // empty: the usual title
  int room_cm = 0;            // squares under each task, in cm; 0: none
  bool drawing_task = false;  // each task asks for a drawing, in an empty coordinate system
};

// Reads the arguments into *options, which starts from the defaults. False
// when they are wrong: *error then holds one German line that names the
// problem and, in the form „--von“ or „-n“, the option it concerns.
bool parse_sheet_options(std::span<const std::string_view> arguments, SheetOptions* options,
                         std::string* error);

std::string sheet_usage();

// Why bounds beyond kMaxWholePlaneBound make no sheet of planes without
// fractions: German words that name „--von“ and „--bis“.
std::string plane_bounds_text();

// What a sheet of planes draws: the bounds and fractions of `options.conditions`
// with the plane filter.
PlaneConditions plane_conditions(const SheetOptions& options);
// An option that shapes the sheet, as the command line spells it, with its
// default and its range in the same spelling: what the web page builds its
// form from, so that it keeps no copy of them.
struct SheetOptionInfo {
  std::string_view long_name;  // without "--"
  bool takes_value;            // false: a flag, off unless given
  std::string standard;        // empty: none (a flag, or a seed drawn at random)
  std::string least;           // empty with `most`: no numeric range
  std::string most;
};

// Every option of the option table but --ausgabe, --hilfe and --version, in
// the table's order.
std::vector<SheetOptionInfo> sheet_option_table();

}  // namespace spurpunkte::sheet
