// Writing a finished sheet so that a reader sees the old file or the whole
// new one, never a part: a temporary file in the same folder, flushed to
// disk, then renamed over the target. A failure removes the temporary file
// and leaves the old one as it was.
#pragma once

#include <string>
#include <string_view>

namespace spurpunkte::sheet {

// Returns an empty string on success, otherwise why it failed (German).
std::string write_file_atomically(const std::string& path, std::string_view content);

// Writes everything to a descriptor; the same kind of answer.
std::string write_all_to(int fd, std::string_view content);

}  // namespace spurpunkte::sheet
