// The worksheet core as a WebAssembly module for the web page: the same
// compose_sheet the command-line program runs, behind a small C interface.
//
// The page writes the arguments, each followed by a NUL byte, into the buffer
// sheet_api_arguments(size) returns, calls sheet_api_compose(size), and reads
// the exit status it returns and the UTF-8 texts sheet_api_output() and
// sheet_api_messages() point to (their lengths from the _size functions).
// The texts stay valid until the next call.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sheet/compose.hpp"

namespace {

std::string g_arguments;
spurpunkte::sheet::SheetRunResult g_result;

}  // namespace

#define SHEET_API(name) extern "C" __attribute__((export_name(#name)))

// Room for `size` bytes of NUL-terminated arguments.
SHEET_API(sheet_api_arguments) char* sheet_api_arguments(std::size_t size) {
  g_arguments.assign(size, '\0');
  return g_arguments.data();
}

// The exit status of spurpunkte-blatt with these arguments.
SHEET_API(sheet_api_compose) int sheet_api_compose(std::size_t size) {
  std::vector<std::string_view> arguments;
  const std::string_view all(g_arguments.data(), size <= g_arguments.size() ? size : 0);
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t end = all.find('\0', start);
    if (end == std::string_view::npos) break;
    arguments.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  g_result = spurpunkte::sheet::compose_sheet(arguments);
  return g_result.status;
}

SHEET_API(sheet_api_output) const char* sheet_api_output() {
  return g_result.output.data();
}
SHEET_API(sheet_api_output_size) std::size_t sheet_api_output_size() {
  return g_result.output.size();
}
SHEET_API(sheet_api_messages) const char* sheet_api_messages() {
  return g_result.messages.data();
}
SHEET_API(sheet_api_messages_size) std::size_t sheet_api_messages_size() {
  return g_result.messages.size();
}

// A new random seed for --seed, so that the page can show it with the sheet
// and make the downloads from the same one. A double holds it exactly: seeds
// stay below 2^53.
SHEET_API(sheet_api_fresh_seed) double sheet_api_fresh_seed() {
  return static_cast<double>(spurpunkte::sheet::fresh_seed());
}
