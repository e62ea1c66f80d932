#include "blatt/run.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <new>
#include <vector>

#include "blatt/atomic_file.hpp"
#include "blatt/system_error.hpp"
#include "platform/write_all.hpp"
#include "sheet/quoted.hpp"

namespace spurpunkte::sheet {

SheetRunResult run_sheet(std::span<const std::string_view> arguments) {
  SheetRunResult result = compose_sheet(arguments);
  if (result.status != kExitSheet || result.output_path.empty()) return result;
  std::string error;
  const bool written = write_file_atomically(result.output_path, result.output, &error);
  result.output.clear();
  if (!written) {
    result.status = kExitUsage;
    result.messages += "spurpunkte-blatt: \u201e--ausgabe\u201c: kann " +
                       quoted(result.output_path) + " nicht schreiben: " + error + "\n";
  }
  return result;
}

namespace {

int run_and_write(int argc, char** argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  const SheetRunResult result = run_sheet(arguments);
  // Nothing more can be said when standard error itself is gone.
  (void)platform::write_all(STDERR_FILENO, result.messages);
  if (!platform::write_all(STDOUT_FILENO, result.output)) {
    const std::string words = system_error_words(errno);
    (void)platform::write_all(
        STDERR_FILENO, "spurpunkte-blatt: Standardausgabe nicht schreibbar: " + words + "\n");
    return kExitUsage;
  }
  return result.status;
}

}  // namespace

int sheet_main(int argc, char** argv) {
  // A file-size limit then fails the write (EFBIG), which is reported and
  // cleaned up like a full disk, instead of killing the program midway.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return run_and_write(argc, argv);
  } catch (const std::bad_alloc&) {
    // Nothing allocates while a sheet is partly written: it is whole or absent.
    (void)platform::write_all(STDERR_FILENO,
                              "spurpunkte-blatt: nicht genug Arbeitsspeicher; kein Blatt "
                              "geschrieben (weniger Aufgaben helfen)\n");
    return kExitUsage;
  }
}

}  // namespace spurpunkte::sheet
