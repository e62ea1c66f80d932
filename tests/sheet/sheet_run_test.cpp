/*
 * Runs the program's whole path from arguments to result without starting a process: run_sheet
 * returns an exit status, the sheet as output, and messages for the user. Fixed seeds make the
 * output repeatable, so it can be compared byte for byte with golden files or with a second run.
 * With -o the sheet goes to a file instead and the output stays empty; those tests work in a
 * temporary folder of their own.
 */
#include "sheet/sheet_run.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace spurpunkte::sheet {
namespace {

SheetRunResult run(std::vector<std::string_view> arguments) {
  return run_sheet(arguments);
}

// Reads in binary mode so that line ends are compared as they are. A file that cannot be opened
// gives an empty string, which shows up as a difference from the expected sheet.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The same seed and options give the same bytes; the golden files were read
// and their solutions checked when they were made.
TEST(RunSheet, GivesTheGoldenSheetForASeed) {
  // The folder comes from a macro that the build must define as a string.
  const std::filesystem::path golden = SHEET_GOLDEN_DIR;
  const SheetRunResult text = run({"--seed", "2026", "-n", "6"});
  EXPECT_EQ(text.status, kExitSheet);
  EXPECT_EQ(text.messages, "");
  // Any change to the order of random draws, the wording or the layout alters these bytes, and the
  // golden file then has to be made and checked anew.
  EXPECT_EQ(text.output, read_file(golden / "seed2026.txt"));
  const SheetRunResult json = run({"-s", "2026", "-n", "4", "--von", "-3", "--bis", "4", "-f",
                                   "keine", "--brueche", "--format", "json"});
  EXPECT_EQ(json.status, kExitSheet);
  EXPECT_EQ(json.output, read_file(golden / "seed2026-keine-brueche.json"));
}

// The Moodle questions of a small sheet with fractions and planes without a
// point; the Python process test reads every cloze marker back.
TEST(RunSheet, GivesTheGoldenMoodleQuestions) {
  const SheetRunResult moodle = run(
      {"-s", "2026", "-n", "3", "-f", "keine-oder-unendlich", "--brueche", "--format", "moodle"});
  EXPECT_EQ(moodle.status, kExitSheet);
  EXPECT_EQ(moodle.messages, "");
  EXPECT_EQ(moodle.output,
            read_file(std::filesystem::path(SHEET_GOLDEN_DIR) / "seed2026-brueche.moodle.xml"));
}

TEST(RunSheet, SaysWhenFewerOrNoneExist) {
  // Of the 100 lines asked for only 36 exist, the same number the sampler test finds for these
  // bounds without fractions. A shorter sheet is still a success, with a message beside it.
  const SheetRunResult fewer =
      run({"-s", "1", "-n", "100", "--von", "-1", "--bis", "1", "-f", "unendlich"});
  EXPECT_EQ(fewer.status, kExitSheet);
  EXPECT_EQ(fewer.messages,
            "spurpunkte-blatt: es gibt nur 36 solche Geraden; das Blatt enth\u00e4lt alle.\n");
  // Finding task 36 but no task 37 pins the number of tasks; the newline keeps the number from
  // matching the start of a longer one.
  EXPECT_NE(fewer.output.find("Aufgabe 36\n"), std::string::npos);
  EXPECT_EQ(fewer.output.find("Aufgabe 37\n"), std::string::npos);

  // The bounds 1..9 lack the 0 that the filter needs, so there is a message and a status of its
  // own, but no output.
  const SheetRunResult none = run({"-s", "1", "--von", "1", "--bis", "9", "-f", "2"});
  EXPECT_EQ(none.status, kExitNoSheet);
  EXPECT_EQ(none.output, "");
  EXPECT_EQ(none.messages.rfind("spurpunkte-blatt: der Filter braucht den Wert 0", 0), 0u);
}

TEST(RunSheet, StatesARandomSeedSoTheSheetCanBeMadeAgain) {
  const SheetRunResult first = run({"-n", "3", "--format", "json"});
  ASSERT_EQ(first.status, kExitSheet);
  const std::string prefix = "{\"seed\": ";
  ASSERT_EQ(first.output.rfind(prefix, 0), 0u);
  // The seed is the text between the prefix and the first comma. For an output starting {"seed":
  // 42, the prefix is 9 characters long and the comma stands at 11, so two characters are taken.
  const std::string seed =
      first.output.substr(prefix.size(), first.output.find(',') - prefix.size());
  // The count and the format must be repeated along with the seed. The seed chosen at random must
  // also lie in the range that --seed accepts, or this second run would fail.
  EXPECT_EQ(run({"-n", "3", "--format", "json", "--seed", seed}).output, first.output);
}

TEST(RunSheet, AnswersHelpVersionAndErrors) {
  const SheetRunResult help = run({"--hilfe"});
  EXPECT_EQ(help.status, kExitSheet);
  EXPECT_EQ(help.output.rfind("Aufruf: spurpunkte-blatt [OPTIONEN]\n", 0), 0u);
  const SheetRunResult version = run({"--version"});
  // The version macro must be a string literal, because it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(version.output, "spurpunkte-blatt " SPURPUNKTE_TEST_VERSION "\n");
  const SheetRunResult wrong = run({"-n", "0"});
  EXPECT_EQ(wrong.status, kExitUsage);
  EXPECT_EQ(wrong.output, "");
  EXPECT_EQ(wrong.messages.back(), '\n');
}

// Gives each test an empty folder and removes it afterwards. The process id in the name keeps test
// processes that run at the same time apart.
class AtomicOutput : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("spurpunkte-blatt-test-" + std::to_string(::getpid()));
    // Clears what an aborted run with the same process id may have left, since files() must list
    // only what the test itself creates.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Lists names without descending into subfolders. The order is unspecified, so a test that
  // expects several entries has to sort them.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  std::filesystem::path folder_;
};

TEST_F(AtomicOutput, WritesTheWholeSheetToTheFile) {
  const std::string path = (folder_ / "blatt.txt").string();
  const SheetRunResult result = run({"-s", "2026", "-n", "6", "-o", path});
  EXPECT_EQ(result.status, kExitSheet);
  EXPECT_EQ(result.output, "");
  // The file must hold exactly what the same options print without -o.
  EXPECT_EQ(read_file(path), run({"-s", "2026", "-n", "6"}).output);
  // The sheet is the only entry, so no temporary file remains beside it.
  EXPECT_EQ(files(), std::vector<std::string>{"blatt.txt"});
}

TEST_F(AtomicOutput, AFailedRunLeavesTheOldFileAndNothingElse) {
  const std::string path = (folder_ / "blatt.txt").string();
  // The unnamed stream is destroyed at the end of this statement, which writes and closes the file
  // before the runs below start.
  std::ofstream(path) << "altes Blatt\n";
  // No lines possible, and a usage error: the old sheet stays.
  EXPECT_EQ(run({"-o", path, "--von", "1", "--bis", "9", "-f", "1"}).status, kExitNoSheet);
  EXPECT_EQ(run({"-o", path, "-n", "5000"}).status, kExitUsage);
  EXPECT_EQ(read_file(path), "altes Blatt\n");

  // A folder that does not exist, and a folder where the file should be.
  const std::string missing = (folder_ / "fehlt" / "blatt.txt").string();
  const SheetRunResult no_folder = run({"-o", missing});
  EXPECT_EQ(no_folder.status, kExitUsage);
  // The message names the option --ausgabe even though it was given as -o.
  EXPECT_EQ(no_folder.messages, "spurpunkte-blatt: \u201e--ausgabe\u201c: kann \u201e" + missing +
                                    "\u201c nicht schreiben: der Ordner existiert nicht\n");
  std::filesystem::create_directory(folder_ / "ordner");
  EXPECT_EQ(run({"-o", (folder_ / "ordner").string()}).status, kExitUsage);
  std::vector<std::string> left = files();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"blatt.txt", "ordner"}));
  // The folder named as the target stays a folder, and nothing was left inside it.
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "ordner"));
}

}  // namespace
}  // namespace spurpunkte::sheet
