/*
 * Splits the program in two: run_sheet composes the sheet and writes it to the file if a path was
 * given, and sheet_main sends the remaining text to the process's streams and returns the exit
 * status.
 */
#include "sheet/sheet_run.hpp"

#include <unistd.h>

#include <vector>

#include "sheet/atomic_file.hpp"
#include "sheet/quoted.hpp"

namespace spurpunkte::sheet {

SheetRunResult run_sheet(std::span<const std::string_view> arguments) {
  SheetRunResult result = compose_sheet(arguments);
  if (result.status != kExitSheet || result.output_path.empty()) return result;
  const std::string error = write_file_atomically(result.output_path, result.output);
  // Cleared even when the write failed, so that a sheet meant for a file does not end up on
  // standard output.
  result.output.clear();
  if (!error.empty()) {
    result.status = kExitUsage;
    result.messages += "spurpunkte-blatt: \u201e--ausgabe\u201c: kann " +
                       quoted(result.output_path) + " nicht schreiben: " + error + "\n";
  }
  return result;
}

int sheet_main(int argc, char** argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const SheetRunResult result = run_sheet(arguments);
  // Nothing more can be said when standard error itself is gone.
  (void)write_all_to(STDERR_FILENO, result.messages);
  // A failure here replaces the status from run_sheet, even kExitSheet.
  const std::string error = write_all_to(STDOUT_FILENO, result.output);
  if (!error.empty()) {
    (void)write_all_to(STDERR_FILENO,
                       "spurpunkte-blatt: Standardausgabe nicht schreibbar: " + error + "\n");
    return kExitUsage;
  }
  return result.status;
}

}  // namespace spurpunkte::sheet
