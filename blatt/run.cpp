#include "blatt/run.hpp"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <new>
#include <vector>

#include "blatt/atomic_file.hpp"
#include "blatt/system_error.hpp"
#include "blatt/temporary_files.hpp"
#include "platform/write_all.hpp"
#include "sheet/quoted.hpp"

namespace spurpunkte::sheet {

namespace {

// The note for a replaced file that has other names too, which keep the old
// sheet; empty when it has none.
std::string hard_link_note(const std::string& path, std::uint64_t links) {
  if (links < 2) return "";
  return "spurpunkte-blatt: Hinweis: " + quoted(path) + " war einer von " + std::to_string(links) +
         " Namen derselben Datei (harte Verkn\u00fcpfungen); nur er zeigt auf das neue Blatt, die "
         "anderen auf das alte\n";
}

}  // namespace

SheetRunResult run_sheet(std::span<const std::string_view> arguments) {
  SheetRunResult result = compose_sheet(arguments);
  if (result.status != kExitSheet || result.output_path.empty()) return result;
  std::vector<FileToWrite> files = {{result.output_path, result.output}};
  if (!result.key_path.empty()) files.push_back({result.key_path, result.key_output});
  // Counted before the write: the new files have a name each.
  std::vector<std::uint64_t> links(files.size());
  for (std::size_t n = 0; n < files.size(); ++n) links[n] = hard_links(files[n].path);

  std::string error;
  std::size_t failed = 0;
  const bool written = files.size() == 1
                           ? write_file_atomically(result.output_path, result.output, &error)
                           : write_files_together(files, &failed, &error);
  if (written) {
    for (std::size_t n = 0; n < files.size(); ++n) {
      result.messages += hard_link_note(files[n].path, links[n]);
    }
  } else {
    result.status = kExitUsage;
    result.messages += "spurpunkte-blatt: \u201e--ausgabe\u201c: kann " +
                       quoted(files[failed].path) + " nicht schreiben: " + error + "\n";
  }
  result.output.clear();
  result.key_output.clear();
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
  // A file-size limit, or a reader that goes away, then fails the write
  // (EFBIG, EPIPE), which is reported and cleaned up like a full disk,
  // instead of killing the program midway without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
  remove_temporary_files_on_signals();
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
