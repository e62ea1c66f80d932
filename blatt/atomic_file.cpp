#include "blatt/atomic_file.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "blatt/system_error.hpp"
#include "blatt/temporary_files.hpp"
#include "platform/write_all.hpp"
#include "sheet/quoted.hpp"

namespace spurpunkte::sheet {
namespace {

// As many as Linux follows before it gives up with ELOOP.
constexpr int kMaxSymlinks = 40;

constexpr std::string_view kTemporaryName = "/.spurpunkte-blatt-XXXXXX";
// The old file's second name while a rename may still be undone: the
// temporary file's name and this, which mkstemp never makes.
constexpr std::string_view kOldFileSuffix = "-alt";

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

void sync_folder(const std::string& folder) {
  // The rename itself is durable only once the folder is on disk. The new
  // sheet is in place either way, so a folder that cannot be flushed (some
  // file systems refuse) does not make the write fail.
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd >= 0) {
    (void)::fsync(folder_fd);
    ::close(folder_fd);
  }
}

// One file's new content, on disk under a hidden name beside its target,
// waiting to be renamed over it.
struct PreparedFile {
  std::string target;     // every link followed
  std::string temporary;  // the hidden name
  std::string old_file;   // the old file's second name, while the rename may be undone
  struct stat seen {};    // the target's state, when it exists
  bool existed = false;
  bool old_file_kept = false;
};

std::string_view name_of(const std::string& path) {
  return std::string_view(path).substr(path.rfind('/') + 1);
}

// Whether two targets are one file: the same name in the same folder,
// however the paths spell them.
bool same_target(const PreparedFile& a, const PreparedFile& b) {
  if (a.target == b.target) return true;
  struct stat folder_a {};
  struct stat folder_b {};
  return name_of(a.target) == name_of(b.target) &&
         ::stat(folder_of(a.target).c_str(), &folder_a) == 0 &&
         ::stat(folder_of(b.target).c_str(), &folder_b) == 0 && same_file(folder_a, folder_b);
}

// Everything that needs memory before a temporary file exists: the target
// found and checked, the hidden names chosen.
bool plan_file(const std::string& path, PreparedFile* file, std::string* error) {
  int why = 0;
  if (!follow_links(path, &file->target, &why)) return fail(error, system_error_words(why));
  file->existed = ::stat(file->target.c_str(), &file->seen) == 0;
  if (!file->existed && errno != ENOENT) return fail(error, system_error_words(errno));
  if (file->existed && !S_ISREG(file->seen.st_mode)) {
    return fail(error, S_ISDIR(file->seen.st_mode) ? system_error_words(EISDIR)
                                                   : "das ist keine gew\u00f6hnliche Datei");
  }
  // Replacing goes through the folder, which may allow what the file itself
  // does not: the file's own permission decides, as for "> file".
  if (file->existed && ::faccessat(AT_FDCWD, file->target.c_str(), W_OK, AT_EACCESS) != 0) {
    return fail(error, system_error_words(errno));
  }
  file->temporary = folder_of(file->target) + std::string(kTemporaryName);
  file->old_file = file->temporary + std::string(kOldFileSuffix);
  return true;
}

// Why a temporary file could not be written; `creating`: it could not even
// be made, which is the folder's problem.
struct TemporaryFailure {
  int why = 0;
  bool creating = false;
};

// The temporary file made, written, flushed and closed, or else removed.
// Allocates nothing, so that running out of memory cannot leave it behind.
TemporaryFailure write_temporary(PreparedFile& file, std::string_view content) {
  const int fd = create_temporary_file(file.temporary);
  if (fd < 0) return {errno, true};
  // The old file's second name is the temporary one with the suffix.
  std::copy(file.temporary.begin(), file.temporary.end(), file.old_file.begin());

  int why = 0;
  if (file.existed && ::fchown(fd, file.seen.st_uid, file.seen.st_gid) != 0) {
    // Not every writer may give the file to its old owner; it is then the
    // writer's, as any new file would be.
  }
  const mode_t mode = file.existed ? (file.seen.st_mode & 0777) : new_file_mode();
  if (::fchmod(fd, mode) != 0) why = errno;
  if (why == 0 && !platform::write_all(fd, content)) why = errno;
  // The data reaches the disk before the name points at it: a crash between
  // the two must not leave an empty file under the target's name.
  if (why == 0 && ::fsync(fd) != 0) why = errno;
  if (::close(fd) != 0 && why == 0) why = errno;
  if (why != 0) remove_temporary_file(file.temporary);
  return {why, false};
}

// Renames the prepared files over their targets, in order; on a failure,
// undoes the renames done. The index of the failed file, or files.size().
// *undone: every rename done was undone.
std::size_t rename_files(std::span<PreparedFile> files, int* why, bool* undone) {
  hold_signals();
  std::size_t renamed = 0;
  *why = 0;
  for (; renamed < files.size(); ++renamed) {
    PreparedFile& file = files[renamed];
    // The last rename is never undone: nothing can fail after it.
    if (file.existed && renamed + 1 < files.size()) {
      file.old_file_kept = ::link(file.target.c_str(), file.old_file.c_str()) == 0;
    }
    if (std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
      *why = errno;
      break;
    }
    forget_temporary_file(file.temporary);
  }
  *undone = true;
  if (*why != 0) {
    for (std::size_t done = renamed; done-- > 0;) {
      const PreparedFile& file = files[done];
      if (file.old_file_kept) {
        *undone = std::rename(file.old_file.c_str(), file.target.c_str()) == 0 && *undone;
      } else {
        *undone = !file.existed && ::unlink(file.target.c_str()) == 0 && *undone;
      }
    }
    for (std::size_t left = renamed; left < files.size(); ++left) {
      remove_temporary_file(files[left].temporary);
    }
  }
  for (PreparedFile& file : files) {
    if (file.old_file_kept) ::unlink(file.old_file.c_str());
    file.old_file_kept = false;
  }
  release_signals();
  return renamed;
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

  const FileToWrite file[] = {{path, content}};
  std::size_t failed = 0;
  return write_files_together(file, &failed, error);
}

bool write_files_together(std::span<const FileToWrite> files, std::size_t* failed,
                          std::string* error) {
  std::vector<PreparedFile> prepared(files.size());
  for (std::size_t n = 0; n < files.size(); ++n) {
    *failed = n;
    if (!plan_file(files[n].path, &prepared[n], error)) return false;
    for (std::size_t before = 0; before < n; ++before) {
      if (same_target(prepared[before], prepared[n])) {
        return fail(error, "das ist dieselbe Datei wie " + quoted(files[before].path));
      }
    }
  }
  for (std::size_t n = 0; n < files.size(); ++n) {
    const TemporaryFailure failure = write_temporary(prepared[n], files[n].content);
    if (failure.why == 0) continue;
    for (std::size_t before = 0; before < n; ++before) {
      remove_temporary_file(prepared[before].temporary);
    }
    *failed = n;
    return fail(error, failure.creating ? folder_words(folder_of(prepared[n].target), failure.why)
                                        : system_error_words(failure.why));
  }

  int why = 0;
  bool undone = true;
  const std::size_t renamed = rename_files(prepared, &why, &undone);
  if (why != 0) {
    *failed = renamed;
    *error = system_error_words(why);
    for (std::size_t done = 0; done < renamed; ++done) {
      *error +=
          "; " + quoted(files[done].path) +
          (undone ? " bleibt, wie es war"
                  : " ist schon neu und passt nicht zum alten " + quoted(files[renamed].path));
    }
    return false;
  }
  for (const PreparedFile& file : prepared) sync_folder(folder_of(file.target));
  return true;
}

std::uint64_t hard_links(const std::string& path) {
  struct stat seen {};
  struct stat out {};
  if (::stat(path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode)) return 0;
  if (::fstat(STDOUT_FILENO, &out) == 0 && same_file(seen, out)) return 0;
  return seen.st_nlink;
}

}  // namespace spurpunkte::sheet
