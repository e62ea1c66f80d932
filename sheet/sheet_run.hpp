// The spurpunkte-blatt program: options, drawing, rendering and writing, with
// German messages on standard error and a meaningful exit status.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace spurpunkte::sheet {

inline constexpr int kExitSheet = 0;    // the sheet was written
inline constexpr int kExitNoSheet = 1;  // no lines, or too rare to find
inline constexpr int kExitUsage = 2;    // a wrong call or a failed write

struct SheetRunResult {
  int status = kExitSheet;
  std::string output;    // for standard output
  std::string messages;  // for standard error
};

// Everything but the writing of standard output and standard error; a file
// named with --ausgabe is written here.
SheetRunResult run_sheet(std::span<const std::string_view> arguments);

// The program: run_sheet on the process's arguments and streams.
int sheet_main(int argc, char** argv);

}  // namespace spurpunkte::sheet
