// The command line of spurpunkte-blatt, GNU style: long options with a value
// after '=' or as the next argument, short ones with the value attached or
// next, "--" ending the options.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sheet/sampler.hpp"

namespace spurpunkte::sheet {

enum class SheetFormat { Text, Json, Latex, Html, Moodle };
enum class SheetAction { MakeSheet, ShowHelp, ShowVersion };

inline constexpr int kMaxExercises = 1000;
// Seeds stay below 2^53, so that JSON readers that hold numbers as doubles
// read them exactly.
inline constexpr std::uint64_t kMaxSeed = (std::uint64_t{1} << 53U) - 1;

struct SheetOptions {
  SheetAction action = SheetAction::MakeSheet;
  std::optional<std::uint64_t> seed;  // drawn at random when absent
  ExerciseConditions conditions;
  int count = 10;
  SheetFormat format = SheetFormat::Text;
  std::string output_path;  // empty: standard output
};

struct ParsedOptions {
  SheetOptions options;
  std::string error;  // one German line naming the problem; empty when none
};

ParsedOptions parse_sheet_options(std::span<const std::string_view> arguments);

std::string_view sheet_usage();

}  // namespace spurpunkte::sheet
