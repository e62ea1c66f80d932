/*
 * Runs whole command lines through run_sheet inside the test process and checks the exit status,
 * the returned text and the files left on disk. The first tests compare sheets with golden files
 * or look for passages in the output. The tests on AtomicOutput write with -o into a temporary
 * folder made anew for each test, and many also compare the folder's listing, so that a forgotten
 * temporary file fails them. Several take the expected file content from a second run without -o,
 * which relies on equal arguments giving equal bytes.
 */
#include "blatt/run.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "blatt/system_error.hpp"
#include "tests/sheet/printers.hpp"

namespace spurpunkte::sheet {
namespace {

// Lets a test write its arguments as a braced list. The views do not own their text, so a string
// built at run time must live until the call returns.
SheetRunResult run(std::vector<std::string_view> arguments) {
  return run_sheet(arguments);
}

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string, so a missing file shows up as a content mismatch.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct GoldenCase {
  std::vector<std::string_view> arguments;
  const char* file;  // in tests/sheet/golden
};

// GoogleTest finds this overload by its name and the argument's namespace; PrintToString uses it
// to name the failing case in the trace.
void PrintTo(const GoldenCase& c, std::ostream* out) {
  print_arguments(c.arguments, out);
  *out << " -> " << c.file;
}

// One small sheet per format and per option that shapes a document.
const GoldenCase kGoldenCases[] = {
    {{"--seed", "2026", "-n", "6"}, "seed2026.txt"},
    {{"-s", "2026", "-n", "4", "--von", "-3", "--bis", "4", "-f", "keine", "--brueche", "--format",
      "json"},
     "seed2026-keine-brueche.json"},
    {{"-s", "2026", "-n", "3", "-f", "keine-oder-unendlich", "--brueche", "--format", "moodle"},
     "seed2026-brueche.moodle.xml"},
    {{"-s", "2026", "-n", "3", "--format", "latex"}, "seed2026.tex"},
    {{"-s", "2026", "-n", "3", "--format", "html"}, "seed2026.html"},
    {{"-s", "2026", "-n", "3", "--teil", "aufgaben"}, "seed2026-aufgaben.txt"},
    {{"-s", "2026", "-n", "3", "--teil", "loesungen", "--ohne-rechenweg"},
     "seed2026-loesungen-ohne-rechenweg.txt"},
    {{"-s", "2026", "-n", "2", "--gruppen", "2", "--brueche"}, "seed2026-gruppen2-brueche.txt"},
    {{"-s", "2026", "-n", "2", "--gruppen", "2", "--format", "json"}, "seed2026-gruppen2.json"},
    {{"-s", "2026", "-n", "1", "--gruppen", "2", "--format", "moodle"},
     "seed2026-gruppen2.moodle.xml"},
    {{"-s", "2026", "-n", "1", "--gruppen", "2", "--teil", "loesungen", "--format", "latex"},
     "seed2026-gruppen2-loesungen.tex"},
    {{"-s", "2026", "-n", "1", "--gruppen", "2", "--ohne-rechenweg", "--format", "html"},
     "seed2026-gruppen2-ohne-rechenweg.html"},
    // A class test: the teacher's title, points, room and a drawing task.
    {{"-s", "2026", "-n", "2", "--titel", "1. Schulaufgabe & \u201eVektoren\u201c", "--punkte", "4",
      "--platz", "3", "--zeichnen"},
     "seed2026-schulaufgabe.txt"},
    {{"-s", "2026", "-n", "2", "--gruppen", "2", "--titel",
      "1. Schulaufgabe & \u201eVektoren\u201c", "--punkte", "4", "--platz", "3", "--zeichnen",
      "--format", "latex"},
     "seed2026-schulaufgabe.tex"},
    {{"-s", "2026", "-n", "2", "--titel", "1. Schulaufgabe & <Vektoren>", "--punkte", "4",
      "--platz", "3", "--zeichnen", "--format", "html"},
     "seed2026-schulaufgabe.html"},
    {{"-s", "2026", "-n", "1", "--titel", "Hausaufgabe \"2\" \\ 5", "--punkte", "2", "--format",
      "json"},
     "seed2026-hausaufgabe.json"},
    {{"--thema", "ebenen", "-s", "2026", "-n", "5", "-f", "alle"}, "seed2026-ebenen.txt"},
    {{"--thema", "ebenen", "-s", "2026", "-n", "4", "-f", "alle", "--brueche", "--format", "json"},
     "seed2026-ebenen-brueche.json"},
    {{"--thema", "ebenen", "-s", "2026", "-n", "3", "--format", "latex"}, "seed2026-ebenen.tex"},
    {{"--thema", "ebenen", "-s", "2026", "-n", "3", "-f", "parallel", "--format", "html"},
     "seed2026-ebenen-parallel.html"},
    {{"--thema", "ebenen", "-s", "2026", "-n", "2", "-f", "alle", "--brueche", "--format",
      "moodle"},
     "seed2026-ebenen-brueche.moodle.xml"},
    {{"--thema", "ebenen", "-s", "2026", "-n", "2", "--gruppen", "2", "--ohne-rechenweg"},
     "seed2026-ebenen-gruppen2-ohne-rechenweg.txt"},
};

// The same seed and options give the same bytes; the golden files were read
// and their solutions checked when they were made. With
// SPURPUNKTE_UPDATE_GOLDEN=1 in the environment the files are written anew
// instead, to be read again before they are kept.
TEST(RunSheet, GivesTheGoldenSheets) {
  // The folder comes in as a macro that the build has to define as a path string.
  const std::filesystem::path golden = SHEET_GOLDEN_DIR;
  // Only the presence of the variable counts, not its value: setting it to 0 also rewrites the
  // files.
  const bool update = std::getenv("SPURPUNKTE_UPDATE_GOLDEN") != nullptr;
  for (const GoldenCase& c : kGoldenCases) {
    SCOPED_TRACE(testing::PrintToString(c));
    const SheetRunResult result = run(c.arguments);
    EXPECT_EQ(result.status, kExitSheet);
    EXPECT_EQ(result.messages, "");
    // The temporary stream is closed at the end of this statement, so the comparison below already
    // reads the new bytes from disk.
    if (update) std::ofstream(golden / c.file, std::ios::binary) << result.output;
    EXPECT_EQ(result.output, read_file(golden / c.file));
  }
}

TEST(RunSheet, SaysWhenFewerOrNoneExist) {
  // Asks for 100 lines where the bounds -1 to 1 and the filter leave 15. That is still a success:
  // the sheet holds exercises 1 to 15 and the message states the number.
  const SheetRunResult fewer =
      run({"-s", "1", "-n", "100", "--von", "-1", "--bis", "1", "-f", "unendlich"});
  EXPECT_EQ(fewer.status, kExitSheet);
  EXPECT_EQ(fewer.messages,
            "spurpunkte-blatt: es gibt nur 15 solche Geraden; das Blatt enth\u00e4lt alle.\n");
  EXPECT_NE(fewer.output.find("Aufgabe 15\n"), std::string::npos);
  EXPECT_EQ(fewer.output.find("Aufgabe 16\n"), std::string::npos);

  // The range 1 to 9 has no 0, which this filter needs, so no line exists at all. That gives a
  // status of its own and no output, unlike the shortened sheet above.
  const SheetRunResult none = run({"-s", "1", "--von", "1", "--bis", "9", "-f", "2"});
  EXPECT_EQ(none.status, kExitNoSheet);
  EXPECT_EQ(none.output, "");
  // rfind with position 0 can match only at the very start, which makes it a prefix test; the rest
  // of the message is left open.
  EXPECT_EQ(none.messages.rfind("spurpunkte-blatt: der Filter braucht den Wert 0", 0), 0u);
}

TEST(RunSheet, StatesARandomSeedSoTheSheetCanBeMadeAgain) {
  const SheetRunResult first = run({"-n", "3", "--format", "json"});
  ASSERT_EQ(first.status, kExitSheet);
  const std::string prefix = "{\"seed\": ";
  ASSERT_EQ(first.output.rfind(prefix, 0), 0u);
  // The seed is the text between the prefix and the first comma. With {"seed": 2026, the prefix
  // has 9 characters and the comma is at index 13, so 4 characters are taken.
  const std::string seed =
      first.output.substr(prefix.size(), first.output.find(',') - prefix.size());
  EXPECT_EQ(run({"-n", "3", "--format", "json", "--seed", seed}).output, first.output);
}

TEST(RunSheet, AnswersHelpVersionAndErrors) {
  const SheetRunResult help = run({"--hilfe"});
  EXPECT_EQ(help.status, kExitSheet);
  EXPECT_EQ(help.output.rfind("Aufruf: spurpunkte-blatt [OPTIONEN]\n", 0), 0u);
  const SheetRunResult version = run({"--version"});
  // The version macro is joined to its neighbours by the compiler, so the build must define it as
  // a string literal.
  EXPECT_EQ(version.output, "spurpunkte-blatt " SPURPUNKTE_TEST_VERSION "\n");
  const SheetRunResult wrong = run({"-n", "0"});
  EXPECT_EQ(wrong.status, kExitUsage);
  EXPECT_EQ(wrong.output, "");
  EXPECT_EQ(wrong.messages.back(), '\n');
}

// Gives each test an empty folder and removes it afterwards. The tests of one process run one
// after another and can therefore share the folder's name.
class AtomicOutput : public testing::Test {
 protected:
  void SetUp() override {
    // The process number keeps test processes running at the same time on one machine out of each
    // other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("spurpunkte-blatt-test-" + std::to_string(::getpid()));
    // An earlier process with the same number may have ended without TearDown, so its remains are
    // cleared first.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Lists the names directly inside the folder, without descending. The iterator's order is
  // unspecified, so a test that expects more than one name has to sort the result.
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
  // The same arguments without -o return the sheet as output, which must match the file byte for
  // byte.
  EXPECT_EQ(read_file(path), run({"-s", "2026", "-n", "6"}).output);
  EXPECT_EQ(files(), std::vector<std::string>{"blatt.txt"});
}

TEST_F(AtomicOutput, AFailedRunLeavesTheOldFile) {
  const std::string path = (folder_ / "blatt.txt").string();
  std::ofstream(path) << "altes Blatt\n";
  // No lines possible, and a usage error: the old sheet stays.
  EXPECT_EQ(run({"-o", path, "--von", "1", "--bis", "9", "-f", "1"}).status, kExitNoSheet);
  // A count of 5000 is refused as a usage error, while the run before fails only once no line is
  // found; both must leave the target untouched.
  EXPECT_EQ(run({"-o", path, "-n", "5000"}).status, kExitUsage);
  EXPECT_EQ(read_file(path), "altes Blatt\n");
  EXPECT_EQ(files(), std::vector<std::string>{"blatt.txt"});
}

struct WriteFailureCase {
  std::string target;  // inside the test's folder unless it starts with '/'
  const char* reason;
};

// Used by PrintToString in the trace, so that a failure names its target and the expected reason.
std::ostream& operator<<(std::ostream& out, const WriteFailureCase& c) {
  return out << "-o " << c.target << " (" << c.reason << ")";
}

// The relative targets depend on what the test sets up first: a regular file blatt.txt, a folder
// ordner and a link schleife. The name of 300 letters exceeds the 255 bytes that common file
// systems allow, and /dev/full can be opened but fails each write for lack of space.
const WriteFailureCase kWriteFailures[] = {
    {"fehlt/blatt.txt", "der Ordner existiert nicht"},
    {"ordner", "das ist ein Ordner"},
    {"blatt.txt/neu.txt", "ein Teil des Pfads ist kein Ordner"},
    {std::string(300, 'a'), "der Name ist zu lang"},
    {"schleife", "zu viele symbolische Verkn\u00fcpfungen"},
    {"/dev/full", "kein Platz mehr auf dem Datentr\u00e4ger"},
};

TEST_F(AtomicOutput, AFailedWriteSaysWhyInGermanAndLeavesNothingBehind) {
  std::ofstream(folder_ / "blatt.txt") << "altes Blatt\n";
  std::filesystem::create_directory(folder_ / "ordner");
  // The link names itself, so following it never reaches a file and the system gives up with its
  // error for too many links.
  std::filesystem::create_symlink("schleife", folder_ / "schleife");
  for (const WriteFailureCase& c : kWriteFailures) {
    SCOPED_TRACE(testing::PrintToString(c));
    // An absolute target such as /dev/full is used as it stands; the others are placed inside the
    // test's folder.
    const std::string path = c.target[0] == '/' ? c.target : (folder_ / c.target).string();
    const SheetRunResult result = run({"-s", "1", "-o", path});
    EXPECT_EQ(result.status, kExitUsage);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.messages, "spurpunkte-blatt: \u201e--ausgabe\u201c: kann \u201e" + path +
                                   "\u201c nicht schreiben: " + c.reason + "\n");
    // Compared after each case, so a leftover is reported under the target that caused it.
    std::vector<std::string> left = files();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"blatt.txt", "ordner", "schleife"}));
  }
  EXPECT_EQ(read_file(folder_ / "blatt.txt"), "altes Blatt\n");
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "ordner"));
  // The device must still be a device: a sheet renamed over it would have turned it into a regular
  // file.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// An error the table has no words for is not shown in English: by its number.
TEST(SystemErrorWords, NamesAnUnlistedErrorByItsNumber) {
  EXPECT_EQ(system_error_words(4095), "Systemfehler Nr. 4095");
}

// The link stays and the file it names gets the sheet, also when that file
// does not exist yet.
TEST_F(AtomicOutput, FollowsASymbolicLinkAndKeepsIt) {
  const std::string sheet = run({"-s", "5", "-n", "2"}).output;
  std::ofstream(folder_ / "datei") << "altes Blatt\n";
  // Builds a chain, zu-zu-datei to zu-datei to datei, so that following just one link is not
  // enough. The targets are relative and resolve against the folder that holds the link.
  std::filesystem::create_symlink("datei", folder_ / "zu-datei");
  std::filesystem::create_symlink("zu-datei", folder_ / "zu-zu-datei");
  // This link dangles: neu.txt is created only by the run that writes through it.
  std::filesystem::create_symlink("neu.txt", folder_ / "zu-neu");
  EXPECT_EQ(run({"-s", "5", "-n", "2", "-o", (folder_ / "zu-zu-datei").string()}).status,
            kExitSheet);
  EXPECT_EQ(run({"-s", "5", "-n", "2", "-o", (folder_ / "zu-neu").string()}).status, kExitSheet);
  EXPECT_EQ(read_file(folder_ / "datei"), sheet);
  EXPECT_EQ(read_file(folder_ / "neu.txt"), sheet);
  // read_symlink returns the stored target without following it, which shows that each link is
  // still a link and still unchanged.
  EXPECT_EQ(std::filesystem::read_symlink(folder_ / "zu-zu-datei"), "zu-datei");
  EXPECT_EQ(std::filesystem::read_symlink(folder_ / "zu-datei"), "datei");
  EXPECT_EQ(std::filesystem::read_symlink(folder_ / "zu-neu"), "neu.txt");
  std::vector<std::string> left = files();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{"datei", "neu.txt", "zu-datei", "zu-neu", "zu-zu-datei"}));
}

// A replaced file keeps its permission bits (a private answer key stays
// private); a new one gets the usual 0666 less the umask.
TEST_F(AtomicOutput, KeepsTheOldFilesPermissionBits) {
  const std::string path = (folder_ / "loesungen.txt").string();
  // 0400 matters most here: without root rights such a file cannot be opened for writing, so the
  // run has to replace it rather than write into it.
  for (const mode_t mode : {0600, 0640, 0400, 0755}) {
    SCOPED_TRACE(mode);
    std::ofstream(path) << "alt\n";
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    EXPECT_EQ(run({"-s", "3", "-n", "1", "-o", path}).status, kExitSheet);
    struct stat seen {};
    ASSERT_EQ(::stat(path.c_str(), &seen), 0);
    // The mask 07777 drops the file type from st_mode and keeps the permission bits together with
    // setuid, setgid and sticky.
    EXPECT_EQ(seen.st_mode & 07777, mode);
    EXPECT_NE(read_file(path), "alt\n");
    // Without this, the stream of the next round could not open the read-only file left by mode
    // 0400.
    std::filesystem::remove(path);
  }
  // The umask belongs to the whole process. umask returns the old value, which is put back
  // straight after the run so that later tests are not affected.
  const mode_t mask = ::umask(022);
  EXPECT_EQ(run({"-s", "3", "-n", "1", "-o", path}).status, kExitSheet);
  ::umask(mask);
  struct stat seen {};
  ASSERT_EQ(::stat(path.c_str(), &seen), 0);
  // 0666 without the bits of 022 is 0644.
  EXPECT_EQ(seen.st_mode & 07777, 0644u);
}

// --getrennt: the students' part under the name given, the key beside it.
TEST_F(AtomicOutput, WritesTheTwoPartsToTheirFiles) {
  const std::string path = (folder_ / "arbeit.tex").string();
  // An older key is already there, so the run has to replace one file and create the other.
  std::ofstream(folder_ / "arbeit-loesungen.tex") << "alter L\u00f6sungsteil\n";
  // No --format is given, yet both parts are expected to start as LaTeX documents: the format has
  // to follow from the name's ending .tex.
  const SheetRunResult result = run({"-n", "2", "--gruppen", "2", "--getrennt", "-o", path});
  EXPECT_EQ(result.status, kExitSheet);
  EXPECT_EQ(result.messages, "");
  // Both parts go to files, so neither may also come back as text; the joined string is empty only
  // if both are.
  EXPECT_EQ(result.output + result.key_output, "");
  const std::string students = read_file(path);
  const std::string key = read_file(folder_ / "arbeit-loesungen.tex");
  for (const std::string* part : {&students, &key}) {
    EXPECT_EQ(part->rfind("\\documentclass", 0), 0u);
    EXPECT_NE(part->find("Gruppe B"), std::string::npos);
  }
  // The word for the seed and the heading of the solutions must not reach the students' part; the
  // key does state the seed.
  EXPECT_EQ(students.find("Startwert"), std::string::npos);
  EXPECT_EQ(students.find("L\u00f6sungen"), std::string::npos);
  EXPECT_NE(key.find("Startwert"), std::string::npos);
  std::vector<std::string> left = files();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"arbeit-loesungen.tex", "arbeit.tex"}));
}

// One way to make a pair of files unwritable. prepare runs when the folder already holds an old
// arbeit.txt and nothing else.
struct PairFailureCase {
  void (*prepare)(const std::filesystem::path& folder);
  const char* failed;  // the file named in the message
  const char* reason;
};

std::ostream& operator<<(std::ostream& out, const PairFailureCase& c) {
  return out << c.failed << " (" << c.reason << ")";
}

// The first four rows spoil the key's path, the last one the students' path. "{}" in a reason
// stands for the test's folder, whose name is known only at run time.
const PairFailureCase kPairFailures[] = {
    {[](const std::filesystem::path& f) {
       std::filesystem::create_directory(f / "arbeit-loesungen.txt");
     },
     "arbeit-loesungen.txt", "das ist ein Ordner"},
    {[](const std::filesystem::path& f) {
       std::filesystem::create_symlink("fehlt/l.txt", f / "arbeit-loesungen.txt");
     },
     "arbeit-loesungen.txt", "der Ordner existiert nicht"},
    {[](const std::filesystem::path& f) {
       // A failed ASSERT_EQ returns from this lambda only; the failure is recorded, but the test
       // goes on with the run.
       ASSERT_EQ(::mkfifo((f / "arbeit-loesungen.txt").c_str(), 0600), 0);
     },
     "arbeit-loesungen.txt", "das ist keine gew\u00f6hnliche Datei"},
    {[](const std::filesystem::path& f) {
       // "./arbeit.txt" is spelled differently from the students' path but leads to the same file,
       // so comparing the two names as text would not notice the clash.
       std::filesystem::create_symlink("./arbeit.txt", f / "arbeit-loesungen.txt");
     },
     "arbeit-loesungen.txt", "das ist dieselbe Datei wie \u201e{}/arbeit.txt\u201c"},
    {[](const std::filesystem::path& f) {
       // mkfifo fails when the name is taken, so the old sheet has to go first.
       std::filesystem::remove(f / "arbeit.txt");
       ASSERT_EQ(::mkfifo((f / "arbeit.txt").c_str(), 0600), 0);
     },
     "arbeit.txt", "das ist keine gew\u00f6hnliche Datei"},
};

// A part that cannot be written leaves both files as they were, and no
// temporary file: nothing is renamed before both are written.
TEST_F(AtomicOutput, WritesNeitherPartWhenOneCannotBeWritten) {
  for (const PairFailureCase& c : kPairFailures) {
    SCOPED_TRACE(testing::PrintToString(c));
    // Each case starts from an empty folder, since the folders, links and FIFOs of the case before
    // would get in its way.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "arbeit.txt") << "altes Blatt\n";
    c.prepare(folder_);
    // Taken after prepare, so that the listing includes what the case itself put there.
    std::vector<std::string> before = files();
    std::sort(before.begin(), before.end());
    const std::string path = (folder_ / "arbeit.txt").string();
    const SheetRunResult result = run({"-s", "1", "-n", "2", "--getrennt", "-o", path});
    EXPECT_EQ(result.status, kExitUsage);
    std::string reason = c.reason;
    if (const std::size_t at = reason.find("{}"); at != std::string::npos) {
      reason.replace(at, 2, folder_.string());
    }
    EXPECT_EQ(result.messages, "spurpunkte-blatt: \u201e--ausgabe\u201c: kann \u201e" +
                                   (folder_ / c.failed).string() +
                                   "\u201c nicht schreiben: " + reason + "\n");
    std::vector<std::string> after = files();
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before);
    // In the last case the path is a FIFO, and opening it for reading would wait for a writer that
    // never comes.
    if (std::filesystem::is_regular_file(path)) {
      EXPECT_EQ(read_file(path), "altes Blatt\n");
    }
  }
}

// A replaced file is a new one: its other hard links keep the old sheet,
// and the run says so.
TEST_F(AtomicOutput, SaysWhenOtherNamesKeepTheOldSheet) {
  const std::string path = (folder_ / "blatt.txt").string();
  std::ofstream(path) << "altes Blatt\n";
  // Now two names share one file, which is the 2 in the expected message.
  std::filesystem::create_hard_link(path, folder_ / "kopie.txt");
  SheetRunResult result = run({"-s", "1", "-n", "1", "-o", path});
  EXPECT_EQ(result.status, kExitSheet);
  EXPECT_EQ(result.messages, "spurpunkte-blatt: Hinweis: \u201e" + path +
                                 "\u201c war einer von 2 Namen derselben Datei (harte "
                                 "Verkn\u00fcpfungen); nur er zeigt auf das neue Blatt, die "
                                 "anderen auf das alte\n");
  EXPECT_EQ(read_file(folder_ / "kopie.txt"), "altes Blatt\n");
  EXPECT_EQ(read_file(path), run({"-s", "1", "-n", "1"}).output);
  // After the first run blatt.txt is a file with a single name, so a second run has nothing to
  // point out.
  result = run({"-s", "1", "-n", "1", "-o", path});
  EXPECT_EQ(result.messages, "");
}

// A FIFO or a device is not replaced by a file: the sheet goes into it.
TEST_F(AtomicOutput, WritesIntoAFifoOrADevice) {
  const std::string fifo = (folder_ / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opened for reading first, so that the writer's open does not wait; the
  // sheet is far smaller than the pipe's buffer.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(run({"-s", "4", "-n", "3", "-o", fifo}).status, kExitSheet);
  std::string received(1 << 16, '\0');
  // The run has finished, so the whole sheet is waiting in the pipe and one read into 65536 bytes
  // can take all of it.
  const ssize_t size = ::read(reader, received.data(), received.size());
  ::close(reader);
  // Stops before the conversion below, where a result of -1 would become a huge size.
  ASSERT_GT(size, 0);
  received.resize(static_cast<std::size_t>(size));
  EXPECT_EQ(received, run({"-s", "4", "-n", "3"}).output);
  // The sheet went through the FIFO, which must remain one, with no other file beside it.
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(files(), std::vector<std::string>{"fifo"});

  EXPECT_EQ(run({"-s", "4", "-n", "3", "-o", "/dev/null"}).status, kExitSheet);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace spurpunkte::sheet
