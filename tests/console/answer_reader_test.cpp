/*
 * Feeds byte strings to the console's input functions and checks two things after a call: the
 * value returned and the bytes still unread. The second matters because the functions share one
 * InputSource, and what one of them leaves is what the next one meets. The tests therefore also
 * chain bound reads with an answer read, and run into the end of the input.
 */
#include "console/answer_reader.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace spurpunkte {
namespace {

// The bytes from next up to end are those not yet consumed; looking at them does not move the
// source.
std::string unread(const InputSource& in) {
  return std::string(in.next, in.end);
}

struct BoundCase {
  std::string input;
  std::int32_t expected;  // the current value is 77
  std::string left_unread;
};

constexpr std::int32_t kCurrent = 77;

const BoundCase kBoundCases[] = {
    {"7\n", 7, "\n"},
    {"  \n\n -12 x", -12, " x"},
    {"+5\n", 5, "\n"},
    {"\v\f\t3", 3, ""},
    {"\r5", 5, ""},
    {"\r\n5\r\n", 5, "\r\n"},
    {"5-3", 5, "-3"},
    {"0005", 5, ""},
    {"2147483647\n", 2147483647, "\n"},
    {"-2147483648\n", -2147483648, "\n"},
    {"00000000000000000000000042\n", 42, "\n"},
    // No number: the current value, a sign consumed, anything else left.
    {"", kCurrent, ""},
    {" \n\t", kCurrent, ""},
    {"abc\n", kCurrent, "abc\n"},
    {"-\n", kCurrent, "\n"},
    {"+x", kCurrent, "x"},
    {"--5", kCurrent, "-5"},
    {"- 5", kCurrent, " 5"},
    // Outside 32 bits: every digit consumed, the current value kept.
    {"2147483648\n", kCurrent, "\n"},
    {"-2147483649", kCurrent, ""},
    {"99999999999999999999999999 7", kCurrent, " 7"},
};

TEST(ReadBound, ReadsASignedNumberAndLeavesTheRest) {
  for (const BoundCase& c : kBoundCases) {
    InputSource in = input_from_bytes(c.input);
    EXPECT_EQ(read_bound(in, kCurrent), c.expected) << testing::PrintToString(c.input);
    EXPECT_EQ(unread(in), c.left_unread) << testing::PrintToString(c.input);
  }
}

TEST(ReadBound, SurvivesAMegabyteOfDigits) {
  // 1048576 nines are far outside 32 bits, so the first read consumes them all and keeps 77. The
  // second skips the line break and finds the 4.
  const std::string digits = std::string(1 << 20, '9') + "\n4";
  InputSource in = input_from_bytes(digits);
  EXPECT_EQ(read_bound(in, kCurrent), kCurrent);
  EXPECT_EQ(read_bound(in, kCurrent), 4);
}

struct AnswerCase {
  std::string input;
  std::optional<char> expected;
  std::string left_unread;
};

// The first character counts even if it is a blank, and the rest of its line is dropped. "\r\n"
// counts as one line end and gives '\n', whereas a lone '\r' is a character like others.
const AnswerCase kAnswerCases[] = {
    {"j\n", 'j', ""},         {"ja\nx", 'j', "x"}, {"J\nx", 'J', "x"},
    {" 1\n2", ' ', "2"},      {"\nx", '\n', "x"},  {"\r\nx", '\n', "x"},
    {"\rab\r\nx", '\r', "x"}, {"4", '4', ""},      {"", std::nullopt, ""},
};

TEST(ReadAnswerChar, TakesTheFirstCharacterOfALine) {
  for (const AnswerCase& c : kAnswerCases) {
    InputSource in = input_from_bytes(c.input);
    EXPECT_EQ(read_answer_char(in), c.expected) << testing::PrintToString(c.input);
    EXPECT_EQ(unread(in), c.left_unread) << testing::PrintToString(c.input);
  }
}

TEST(ReadAnswerChar, SkipsTheRestOfABoundsLineFirst) {
  // The bound reads stop after the 9. The answer read must first drop " x" and the line break, or
  // it would return the blank instead of '2'.
  InputSource in = input_from_bytes("3 9 x\n2\n");
  EXPECT_EQ(read_bound(in, 0), 3);
  EXPECT_EQ(read_bound(in, 0), 9);
  EXPECT_EQ(read_answer_char(in), '2');

  // Letters stop both bound reads where they stand; the answer is the next line.
  InputSource letters = input_from_bytes("abc\n1\n");
  EXPECT_EQ(read_bound(letters, -5), -5);
  EXPECT_EQ(read_bound(letters, 5), 5);
  EXPECT_EQ(read_answer_char(letters), '1');

  // A bound that ended the input leaves nothing to skip.
  InputSource ended = input_from_bytes("3");
  EXPECT_EQ(read_bound(ended, 0), 3);
  EXPECT_EQ(read_answer_char(ended), std::nullopt);
}

TEST(WaitForKey, TakesOneCharacterALineEndIncluded) {
  InputSource in = input_from_bytes("abc\n\r\n\rx");
  // What is left after each call, seven in all. "\r\n" goes in a single step, while the lone '\r'
  // before the x takes a step of its own.
  const std::string expected_rest[] = {"bc\n\r\n\rx", "c\n\r\n\rx", "\n\r\n\rx", "\r\n\rx",
                                       "\rx",         "x",          ""};
  for (const std::string& rest : expected_rest) {
    wait_for_key(in);
    EXPECT_EQ(unread(in), rest);
  }
  wait_for_key(in);  // at the end it returns at once, again and again
  wait_for_key(in);
  EXPECT_TRUE(in.at_end);
}

}  // namespace
}  // namespace spurpunkte
