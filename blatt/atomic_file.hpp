// Writing a finished sheet to the path named with --ausgabe.
//
// A regular file, or a new one, is replaced atomically: a temporary file in
// the same folder is written, flushed to disk and renamed over the target,
// then the folder is flushed too, so that a reader, or the disk after a
// crash, holds the old file or the whole new one, never a part. The new file
// keeps the old one's permission bits (and owner and group, where allowed).
// A symbolic link is followed: the file it names is replaced, the link stays.
// A failure removes the temporary file and leaves the old one as it was.
//
// A target that exists and is not a regular file (a device, a FIFO, a
// terminal) is written into directly, as standard output would be; so is
// standard output's own file when the path names it (/dev/stdout).
#pragma once

#include <string>
#include <string_view>

namespace spurpunkte::sheet {

// True on success; otherwise *error says in German why the file could not be
// written, for "kann „<path>“ nicht schreiben: <error>".
bool write_file_atomically(const std::string& path, std::string_view content, std::string* error);

}  // namespace spurpunkte::sheet
