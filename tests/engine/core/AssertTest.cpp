// The engine's assertion for programming faults: what its handler hears, and that a failed one
// never lets the program carry on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Error.h"

using namespace Engine;

namespace {

struct Stopped {};  // thrown by the test handlers to leave the failed call

// The 3 is the distance from this line to the assertion in Ready, so adding or removing a line
// between them breaks the tests that compare line numbers.
constexpr int kReadyLine = __LINE__ + 3;  // the assertion's line below

bool Ready(int value) {
  STICKSTRIDE_ASSERT(value > 2, "Ready was asked before the value was set: call Set first");
  return true;
}

}  // namespace

// The increment sits inside the condition, so a macro that expanded it twice would leave evaluated
// at 2.
TEST(AssertTest, AHoldingConditionIsEvaluatedOnceAndHandsNothingOn) {
  AssertCapture asserts;
  int evaluated = 0;
  STICKSTRIDE_ASSERT(++evaluated == 1, "unused");
  EXPECT_EQ(evaluated, 1);
  EXPECT_TRUE(Ready(3));
  EXPECT_TRUE(asserts.Messages().empty());
}

TEST(AssertTest, ABrokenOneTellsTheHandlerWhatTheCallerDidWrongAndWhere) {
  AssertFailure heard{};
  std::string condition, message;
  // The handler is shared by the whole process, so the previous one is kept and put back before
  // the checks. This one throws, which leaves Ready before its return. The texts are copied into
  // strings during the call because they are read after it has unwound.
  AssertHandler previous = SetAssertHandler([&](const AssertFailure& f) {
    heard = f;
    condition = f.condition;
    message = f.message;
    throw Stopped{};
  });
  EXPECT_THROW(Ready(1), Stopped);
  SetAssertHandler(std::move(previous));
  EXPECT_EQ(condition, "value > 2");
  EXPECT_EQ(message, "Ready was asked before the value was set: call Set first");
  EXPECT_NE(std::string(heard.file).find("AssertTest.cpp"), std::string::npos);
  EXPECT_EQ(heard.line, kReadyLine);
}

TEST(AssertTest, ACaptureRecordsTheMessageAndUnwindsAsAnError) {
  AssertCapture asserts;
  try {
    Ready(0);
    ADD_FAILURE() << "Ready carried on past a broken invariant";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Ready was asked before the value was set: call Set first");
  }
  // Exactly one entry: the failure is recorded once, even though it was also thrown and caught.
  EXPECT_EQ(asserts.Messages(), std::vector<std::string>{"Ready was asked before the value was set: call Set first"});
}

TEST(AssertTest, TheDefaultHandlerLogsTheFaultAndStopsTheProgram) {
  // The threadsafe style runs the test binary anew for the child process, and the death happens
  // there, so this process carries on.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern is a regular expression, hence the escaped brackets and dots, with the line number
  // joined in from kReadyLine.
  EXPECT_DEATH(Ready(0), R"(\[error\] \[assert\] .*AssertTest\.cpp:)" + std::to_string(kReadyLine) +
                             R"(: Ready was asked before the value was set: call Set first \(value > 2 does not hold\))");
}

TEST(AssertTest, AHandlerThatReturnsStillStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The handler is replaced inside the statement, so only the child process gets it. The empty
  // pattern accepts whatever is printed: what counts is that the child dies although its handler
  // returned normally.
  EXPECT_DEATH(
      {
        SetAssertHandler([](const AssertFailure&) {});
        Ready(0);
      },
      "");
}
