// Writing finished sheets to the paths named with --ausgabe.
//
// A regular file, or a new one, is replaced atomically: a temporary file in
// the same folder is written, flushed to disk and renamed over the target,
// then the folder is flushed too, so that a reader, or the disk after a
// crash, holds the old file or the whole new one, never a part. The new file
// keeps the old one's permission bits (and owner and group, where allowed).
// A file the user may not write is refused, as a shell's "> file" refuses it,
// even where the folder would allow replacing it. A symbolic link is
// followed: the file it names is replaced, the link stays. A failure, and
// SIGINT, SIGTERM or SIGHUP (temporary_files.hpp), removes the temporary file
// and leaves the old one as it was. Other hard links of a replaced file keep
// the old content: the new file is a new inode (hard_links says when).
//
// A target that exists and is not a regular file (a device, a FIFO, a
// terminal) is written into directly, as standard output would be; so is
// standard output's own file when the path names it (/dev/stdout).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace spurpunkte::sheet {

// True on success; otherwise *error says in German why the file could not be
// written, for "kann „<path>“ nicht schreiben: <error>".
bool write_file_atomically(const std::string& path, std::string_view content, std::string* error);

struct FileToWrite {
  std::string path;
  std::string_view content;
};

// Files that belong together, each replaced as above, all of them or none:
// every one is written to its temporary file in full before the first is
// renamed, and the renames run in order with the signals held back. Should
// a rename fail after others were done (the folder changed meanwhile, the
// disk failed), those are undone: each file gets its old content back from a
// hard link made just before its rename, or is removed if it did not exist.
// Where that link could not be made (a file system without hard links), the
// undo is incomplete and *error says which file is new and does not belong
// to the others. Only regular files and new ones are written so.
//
// True on success; otherwise *failed is the index of the file that could not
// be written and *error says why, as above.
bool write_files_together(std::span<const FileToWrite> files, std::size_t* failed,
                          std::string* error);

// How many names the regular file at `path` (its links followed) has, which
// replacing it leaves on the old content but one; 0 when there is no such
// file or it is standard output's own, which is written into.
std::uint64_t hard_links(const std::string& path);

}  // namespace spurpunkte::sheet
