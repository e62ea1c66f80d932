#include "blatt/atomic_file.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "blatt/system_error.hpp"
#include "platform/write_all.hpp"

namespace spurpunkte::sheet {
namespace {

// As many as Linux follows before it gives up with ELOOP.
constexpr int kMaxSymlinks = 40;

bool fail(std::string* error, std::string words) {
  *error = std::move(words);
  return false;
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The temporary file could not be made: the folder, not the file, is the
// problem.
std::string folder_words(const std::string& folder, int error) {
  struct stat seen {};
  if (error == ENOENT && ::stat(folder.c_str(), &seen) != 0) return "der Ordner existiert nicht";
  return "im Ordner l\u00e4sst sich keine Datei anlegen (" + system_error_words(error) + ")";
}

// A device, a FIFO or a terminal takes the bytes as they come, like standard
// output; there is nothing to replace.
bool write_into(const std::string& path, std::string_view content, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return fail(error, system_error_words(errno));
  int why = platform::write_all(fd, content) ? 0 : errno;
  if (::close(fd) != 0 && why == 0) why = errno;
  return why == 0 || fail(error, system_error_words(why));
}

// The path of the file that `path` names once every symbolic link on the
// way is followed; that file need not exist yet.
bool follow_links(std::string path, std::string* target, int* why) {
  for (int links = 0;; ++links) {
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0) {
      if (errno == ENOENT) break;
      *why = errno;
      return false;
    }
    if (!S_ISLNK(seen.st_mode)) break;
    if (links == kMaxSymlinks) {
      *why = ELOOP;
      return false;
    }
    char link[PATH_MAX];
    const ssize_t size = ::readlink(path.c_str(), link, sizeof link);
    if (size <= 0 || static_cast<std::size_t>(size) == sizeof link) {
      *why = size < 0 ? errno : (size == 0 ? ENOENT : ENAMETOOLONG);
      return false;
    }
    const std::string_view named(link, static_cast<std::size_t>(size));
    path = named.front() == '/' ? std::string(named) : folder_of(path) + "/" + std::string(named);
  }
  *target = std::move(path);
  return true;
}

mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Replaces `target`, whose old state is `old` (nullptr: it does not exist).
bool replace_file(const std::string& target, const struct stat* old, std::string_view content,
                  std::string* error) {
  const std::string folder = folder_of(target);
  std::string temporary = folder + "/.spurpunkte-blatt-XXXXXX";
  const mode_t mode = old != nullptr ? (old->st_mode & 0777) : new_file_mode();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return fail(error, folder_words(folder, errno));

  // Nothing from here to the rename or the removal allocates, so that running
  // out of memory cannot leave the temporary file behind.
  int why = 0;
  if (old != nullptr && ::fchown(fd, old->st_uid, old->st_gid) != 0) {
    // Not every writer may give the file to its old owner; it is then the
    // writer's, as any new file would be.
  }
  if (::fchmod(fd, mode) != 0) why = errno;
  if (why == 0 && !platform::write_all(fd, content)) why = errno;
  // The data reaches the disk before the name points at it: a crash between
  // the two must not leave an empty file under the target's name.
  if (why == 0 && ::fsync(fd) != 0) why = errno;
  if (::close(fd) != 0 && why == 0) why = errno;
  if (why == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) why = errno;
  if (why != 0) {
    ::unlink(temporary.c_str());
    return fail(error, system_error_words(why));
  }

  // The rename itself is durable only once the folder is on disk. The new
  // sheet is in place either way, so a folder that cannot be flushed (some
  // file systems refuse) does not make the write fail.
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    (void)::fsync(folder_fd);
    ::close(folder_fd);
  }
  return true;
}

}  // namespace

bool write_file_atomically(const std::string& path, std::string_view content, std::string* error) {
  struct stat seen {};
  const bool exists = ::stat(path.c_str(), &seen) == 0;
  if (!exists && errno != ENOENT) return fail(error, system_error_words(errno));
  if (exists && S_ISDIR(seen.st_mode)) return fail(error, system_error_words(EISDIR));
  if (exists && !S_ISREG(seen.st_mode)) return write_into(path, content, error);

  // Replacing standard output's own file would leave the descriptor on the
  // old one: /dev/stdout means the stream itself.
  struct stat out {};
  if (exists && ::fstat(STDOUT_FILENO, &out) == 0 && same_file(seen, out)) {
    return platform::write_all(STDOUT_FILENO, content) || fail(error, system_error_words(errno));
  }

  std::string target;
  int why = 0;
  if (!follow_links(path, &target, &why)) return fail(error, system_error_words(why));
  return replace_file(target, exists ? &seen : nullptr, content, error);
}

}  // namespace spurpunkte::sheet
