// The spurpunkte-blatt program: the composed sheet written to standard
// output or, all or nothing, to the file named with --ausgabe; with
// --getrennt the students' part and the key to their two files, both or
// neither.
#pragma once

#include <span>
#include <string_view>

#include "sheet/compose.hpp"

namespace spurpunkte::sheet {

// compose_sheet, then the file named with --ausgabe written; standard output
// and standard error are left to the caller.
SheetRunResult run_sheet(std::span<const std::string_view> arguments);

// The program: run_sheet on the process's arguments and streams. A failed
// write, a file-size limit reached, a reader gone and running out of memory
// each end in one German line on standard error and kExitUsage; SIGINT,
// SIGTERM and SIGHUP remove the temporary files before the program dies of
// them.
int sheet_main(int argc, char** argv);

}  // namespace spurpunkte::sheet
