/*
 * Runs one table of paths through file_extension, with_extension and key_file_name, so that the
 * three have to agree on where a name ends and its extension begins.
 */
#include "sheet/file_names.hpp"

#include <gtest/gtest.h>

namespace spurpunkte::sheet {
namespace {

struct FileNameCase {
  std::string_view path;
  std::string_view extension;
  const char* as_tex;  // with_extension(path, "tex")
  // The key's name keeps the extension as typed and takes -loesungen before it: Arbeit.HTML gives
  // Arbeit-loesungen.HTML.
  const char* key;
};

const FileNameCase kFileNameCases[] = {
    {"arbeit.tex", "tex", "arbeit.tex", "arbeit-loesungen.tex"},
    {"Arbeit.HTML", "HTML", "Arbeit.tex", "Arbeit-loesungen.HTML"},
    {"arbeit", "", "arbeit.tex", "arbeit-loesungen"},
    {"klasse 10b/arbeit.2026.txt", "txt", "klasse 10b/arbeit.2026.tex",
     "klasse 10b/arbeit.2026-loesungen.txt"},
    // A dot in a folder's name, a hidden file, a name that ends in a dot.
    {"ordner.d/arbeit", "", "ordner.d/arbeit.tex", "ordner.d/arbeit-loesungen"},
    {".tex", "", ".tex.tex", ".tex-loesungen"},
    {"a/.tex", "", "a/.tex.tex", "a/.tex-loesungen"},
    {"blatt.", "", "blatt..tex", "blatt.-loesungen"},
    {"/tmp/x.pdf", "pdf", "/tmp/x.tex", "/tmp/x-loesungen.pdf"},
};

TEST(FileNames, FindTheExtensionAndNameTheKey) {
  for (const FileNameCase& c : kFileNameCases) {
    EXPECT_EQ(file_extension(c.path), c.extension) << c.path;
    // A path without an extension has .tex appended and nothing replaced, so .tex becomes
    // .tex.tex.
    EXPECT_EQ(with_extension(c.path, "tex"), c.as_tex) << c.path;
    EXPECT_EQ(key_file_name(c.path), c.key) << c.path;
  }
}

}  // namespace
}  // namespace spurpunkte::sheet
