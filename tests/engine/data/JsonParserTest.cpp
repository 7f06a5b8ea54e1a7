/*
 * Puts the JSON parser through its nesting limit, repeated names, escaped messages and syntax
 * faults. Texts go in by two routes: Parse throws, and FaultOf turns that throw into a message
 * that opens with the given file name, while TryParse returns an empty optional and fills a
 * JsonFault. Many expected messages hold a place written as a JSON pointer, which the tests build
 * step by step beside the text so that both follow the same limit.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/data/DataFaultOf.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonParser.h"

using Engine::DataError;
using Engine::JsonParser;

namespace {

// NestedArrays(3) is "[[[]]]": the innermost array is empty, so the number of containers is
// exactly the depth.
std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string FaultOf(const std::string& text) {
  return TestSupport::DataFaultOf([&] { JsonParser::Parse(text, "templates/Deep.json"); });
}

}  // namespace

TEST(JsonParser, AcceptsNestingUpToTheLimitAndRefusesOneLevelMore) {
  EXPECT_NO_THROW(JsonParser::Parse(NestedArrays(JsonParser::kMaxDepth), "a.json"));
  std::string fault = FaultOf(NestedArrays(JsonParser::kMaxDepth + 1));
  std::string place;
  // The first container too many is reached through one index for each container around it, so
  // kMaxDepth + 1 arrays give kMaxDepth steps of "/0". The message below spells out 64, so a new
  // limit needs that text changed as well.
  for (int i = 0; i < JsonParser::kMaxDepth; ++i) place += "/0";
  EXPECT_EQ(fault, "templates/Deep.json: " + place + ": expected objects and arrays nested at most 64 levels deep");
}

TEST(JsonParser, NamesThePlaceOfTooDeepNestingThroughKeysAndIndices) {
  // {"children": [1, {"children": [1, {...}]}]} repeated: the refusal points at the 65th container.
  std::string text, close;
  int depth = 0;
  // Each pass opens an object and an array, two levels, so 35 passes reach depth 70, past the
  // limit.
  while (depth < 70) {
    text += R"({"children": [1, )";
    close = "]}" + close;
    depth += 2;
  }
  std::string fault = FaultOf(text + "0" + close);
  std::string place;
  // 32 pairs of object and array fill the 64 levels. The 65th container is the object at index 1
  // of the 32nd array, because index 0 holds the number 1.
  for (int i = 0; i < 32; ++i) place += "/children/1";
  EXPECT_EQ(fault, "templates/Deep.json: " + place + ": expected objects and arrays nested at most 64 levels deep");
}

TEST(JsonParser, NamesThePlaceOfTooDeepNestingUnderALargeObject) {
  // Large objects find repeated names through an index; the member's name must still be known.
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\": 0, ";
  // The outer object is level one, so kMaxDepth arrays inside it already go one level too deep.
  text += "\"deep/er\": " + NestedArrays(JsonParser::kMaxDepth) + "}";
  // A JSON pointer writes "/" within a name as "~1". This name is the first step of the place,
  // which is why the loop below starts at 1.
  std::string place = "/deep~1er";
  for (int i = 1; i < JsonParser::kMaxDepth; ++i) place += "/0";
  EXPECT_EQ(FaultOf(text), "templates/Deep.json: " + place + ": expected objects and arrays nested at most 64 levels deep");
}

TEST(JsonParser, ForSavesKeepsMemberOrderAndARepeatedNameKeepsItsFirstPlaceWithItsLastValue) {
  for (int members : {3, 40}) {  // small objects search their members, large ones an index
    std::string text = "{", expected = "{";
    // Names run downwards, so a parser that sorted members would fail. With 3 members the result
    // is {"k2":2,"k1":[true],"k0":0}: k1 stays in the middle and takes the value given last.
    for (int i = members - 1; i >= 0; --i) {
      text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
      expected += "\"k" + std::to_string(i) + "\":" + (i == 1 ? "[true]" : std::to_string(i)) + (i ? "," : "}");
    }
    text += "\"k1\":[true]}";
    Engine::JsonFault fault;
    std::optional<Engine::Json> document = JsonParser::TryParse(text, fault);
    ASSERT_TRUE(document) << fault.message;
    EXPECT_EQ(document->dump(), expected) << members;
  }
}

TEST(JsonParser, RefusesANameGivenTwiceInOneObjectNamingTheObject) {
  std::string large = "{";  // large objects find repeats through an index
  for (int i = 0; i < 40; ++i) large += "\"k" + std::to_string(i) + "\": 0, ";
  struct Case {
    std::string text, fault;
  };
  // The place is that of the object holding the repeat, not of the member, and the root is written
  // "/". The last case completes the unfinished text in large, where k7 already stands.
  const Case cases[] = {
      {R"({"a": 1, "b": 2, "a": 3})", "templates/Deep.json: /: expected each name once in an object (\"a\" is given twice)"},
      {R"({"components": [{"type": "Rigidbody"}, {"fields": {"mass": 1, "mass": {"x": 2}}}]})",
       "templates/Deep.json: /components/1/fields: expected each name once in an object (\"mass\" is given twice)"},
      {R"({"a/b": {"c": [], "c": []}})", "templates/Deep.json: /a~1b: expected each name once in an object (\"c\" is given twice)"},
      {large + R"("k7": 1})", "templates/Deep.json: /: expected each name once in an object (\"k7\" is given twice)"},
  };
  for (const Case& c : cases) EXPECT_EQ(FaultOf(c.text), c.fault) << c.text;
  // The same name in different objects is no repeat.
  EXPECT_NO_THROW(JsonParser::Parse(R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}]})", "a.json"));
}

TEST(JsonParser, EscapesTheBytesOfADamagedFileInItsMessages) {
  struct Case {
    std::string text, fault;
  };
  const Case cases[] = {
      {"{\"sp\xff" "ed\": 1}", "last read: '\"sp\\xff'"},
      {"{\"speed\": \"fa\xfe\"}", "last read: '\"fa\\xfe'"},
      {R"({"red\u001b[31m": 1, "red\u001b[31m": 2})", "\"red\\x1b[31m\" is given twice"},  // a terminal escape
  };
  for (const Case& c : cases) {
    const std::string fault = FaultOf(c.text);
    EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    // 0x20 to 0x7e is printable ASCII, so line breaks are ruled out along with control and high
    // bytes.
    for (unsigned char byte : fault) EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << fault;
    Engine::JsonFault saveFault;
    // Refused matters for the third case: without that argument TryParse accepts a repeated name
    // and keeps its last value.
    EXPECT_FALSE(JsonParser::TryParse(c.text, saveFault, Engine::RepeatedMembers::Refused));
    for (unsigned char byte : saveFault.message) EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << saveFault.message;
  }
}

TEST(JsonParser, RefusesAbsurdNestingWithoutExhaustingTheStack) {
  EXPECT_NE(FaultOf(NestedArrays(1'000'000)).find("nested at most 64 levels deep"), std::string::npos);
  // An object must begin with a name, so the second brace is already a syntax fault; only the word
  // "expected" is checked, not the nesting message.
  EXPECT_NE(FaultOf(std::string(1'000'000, '{')).find("expected"), std::string::npos);
}

TEST(JsonParser, ReportsSyntaxFaultsWithLineAndColumn) {
  // rfind from position 0 returns 0 only when the message starts with this text, which leaves the
  // column number open.
  EXPECT_EQ(
      FaultOf("{\n  \"a\": 1 2\n}").rfind("templates/Deep.json: expected valid JSON (parse error at line 2, column", 0),
      0u);
  EXPECT_NE(FaultOf("").find("expected valid JSON"), std::string::npos);
  EXPECT_NE(FaultOf("{} {}").find("expected valid JSON"), std::string::npos);
  EXPECT_NE(FaultOf("\"\xff\"").find("expected valid JSON"), std::string::npos);
}
