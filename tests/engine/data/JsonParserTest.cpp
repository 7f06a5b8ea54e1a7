#include <gtest/gtest.h>

#include <string>

#include "engine/data/DataFaultOf.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonParser.h"

using Engine::DataError;
using Engine::JsonParser;

namespace {

std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string FaultOf(const std::string& text) {
  return TestSupport::DataFaultOf([&] { JsonParser::Parse(text, "templates/Deep.json"); });
}

}  // namespace

TEST(JsonParser, AcceptsNestingUpToTheLimitAndRefusesOneLevelMore) {
  EXPECT_NO_THROW(JsonParser::Parse(NestedArrays(JsonParser::kMaxDepth), "a.json"));
  std::string fault = FaultOf(NestedArrays(JsonParser::kMaxDepth + 1));
  std::string place;
  for (int i = 0; i < JsonParser::kMaxDepth; ++i) place += "/0";
  EXPECT_EQ(fault, "templates/Deep.json: " + place + ": expected objects and arrays nested at most 64 levels deep");
}

TEST(JsonParser, NamesThePlaceOfTooDeepNestingThroughKeysAndIndices) {
  // {"children": [1, {"children": [1, {...}]}]} repeated: the refusal points at the 65th container.
  std::string text, close;
  int depth = 0;
  while (depth < 70) {
    text += R"({"children": [1, )";
    close = "]}" + close;
    depth += 2;
  }
  std::string fault = FaultOf(text + "0" + close);
  std::string place;
  for (int i = 0; i < 32; ++i) place += "/children/1";
  EXPECT_EQ(fault, "templates/Deep.json: " + place + ": expected objects and arrays nested at most 64 levels deep");
}

TEST(JsonParser, NamesThePlaceOfTooDeepNestingUnderALargeObject) {
  // Large objects find repeated names through an index; the member's name must still be known.
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\": 0, ";
  text += "\"deep/er\": " + NestedArrays(JsonParser::kMaxDepth) + "}";
  std::string place = "/deep~1er";
  for (int i = 1; i < JsonParser::kMaxDepth; ++i) place += "/0";
  EXPECT_EQ(FaultOf(text), "templates/Deep.json: " + place + ": expected objects and arrays nested at most 64 levels deep");
}

TEST(JsonParser, KeepsMemberOrderAndARepeatedNameKeepsItsFirstPlaceWithItsLastValue) {
  for (int members : {3, 40}) {  // small objects search their members, large ones an index
    std::string text = "{", expected = "{";
    for (int i = members - 1; i >= 0; --i) {
      text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
      expected += "\"k" + std::to_string(i) + "\":" + (i == 1 ? "[true]" : std::to_string(i)) + (i ? "," : "}");
    }
    text += "\"k1\":[true]}";
    EXPECT_EQ(JsonParser::Parse(text, "a.json").dump(), expected) << members;
  }
}

TEST(JsonParser, RefusesAbsurdNestingWithoutExhaustingTheStack) {
  EXPECT_NE(FaultOf(NestedArrays(1'000'000)).find("nested at most 64 levels deep"), std::string::npos);
  EXPECT_NE(FaultOf(std::string(1'000'000, '{')).find("expected"), std::string::npos);
}

TEST(JsonParser, ReportsSyntaxFaultsWithLineAndColumn) {
  EXPECT_EQ(
      FaultOf("{\n  \"a\": 1 2\n}").rfind("templates/Deep.json: expected valid JSON (parse error at line 2, column", 0),
      0u);
  EXPECT_NE(FaultOf("").find("expected valid JSON"), std::string::npos);
  EXPECT_NE(FaultOf("{} {}").find("expected valid JSON"), std::string::npos);
  EXPECT_NE(FaultOf("\"\xff\"").find("expected valid JSON"), std::string::npos);
}
