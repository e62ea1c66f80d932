/*
 * Replaces a file in one step: the content goes to a temporary file beside the target, which is
 * then renamed over it. Until that rename the old file stays as it was, and a failure removes the
 * temporary one. Errors travel as German text, an empty string meaning success.
 */
#include "sheet/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace spurpunkte::sheet {
namespace {

std::string reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return "keine Berechtigung";
    case ENOENT:
      return "der Ordner existiert nicht";
    case ENOTDIR:
      return "ein Teil des Pfads ist kein Ordner";
    case EISDIR:
      return "das ist ein Ordner";
    case ENOSPC:
      return "kein Platz mehr auf dem Datentr\u00e4ger";
    case EROFS:
      return "nur lesbares Dateisystem";
    default:
      return std::strerror(error);
  }
}

// "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".".
std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::string write_all_to(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return reason(errno);
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return "";
}

std::string write_file_atomically(const std::string& path, std::string_view content) {
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) return reason(EISDIR);

  // The same folder keeps both names on one file system, which rename needs.
  std::string temporary = folder_of(path) + "/.spurpunkte-blatt-XXXXXX";
  // mkstemp overwrites the X's in place, so it needs a writable, NUL-terminated copy.
  std::vector<char> name(temporary.begin(), temporary.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return reason(errno);
  temporary = name.data();

  // mkstemp makes the file private; a sheet gets the usual mode for new files.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  std::string error;
  if (::fchmod(fd, 0666 & ~mask) != 0) error = reason(errno);
  if (error.empty()) error = write_all_to(fd, content);
  // Flushed before the rename, so that the final name does not appear ahead of its data.
  if (error.empty() && ::fsync(fd) != 0) error = reason(errno);
  // Closes even after an error, but keeps the first reason.
  if (::close(fd) != 0 && error.empty()) error = reason(errno);
  if (error.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) error = reason(errno);
  if (!error.empty()) ::unlink(temporary.c_str());
  return error;
}

}  // namespace spurpunkte::sheet
