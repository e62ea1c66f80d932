/*
 * Splits a path at the dot that extension_dot finds; where there is none, substr(0, npos) keeps
 * the whole path and the callers add to its end.
 */
#include "sheet/file_names.hpp"

namespace spurpunkte::sheet {
namespace {

// Where the extension's dot is, or npos.
std::size_t extension_dot(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string_view::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // dot < name is a dot in a directory, as in "a.b/blatt"; dot == name starts a hidden file's
  // name.
  if (dot == std::string_view::npos || dot <= name || dot + 1 == path.size()) {
    return std::string_view::npos;
  }
  return dot;
}

}  // namespace

std::string_view file_extension(std::string_view path) {
  const std::size_t dot = extension_dot(path);
  return dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
}

std::string with_extension(std::string_view path, std::string_view extension) {
  return std::string(path.substr(0, extension_dot(path))) + "." + std::string(extension);
}

std::string key_file_name(std::string_view path) {
  const std::size_t dot = extension_dot(path);
  const std::string_view stem = path.substr(0, dot);
  // The rest keeps its dot, so the suffix lands in front of it.
  const std::string_view rest = dot == std::string_view::npos ? "" : path.substr(dot);
  return std::string(stem) + std::string(kKeyFileSuffix) + std::string(rest);
}

}  // namespace spurpunkte::sheet
