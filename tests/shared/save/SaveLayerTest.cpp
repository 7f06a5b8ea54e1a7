// The file format of saved records and the rules for reading files back.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <string>

#include "shared/save/SaveTestSupport.h"
#include "shared/save/TestRecords.h"

using namespace SaveTests;
using QuorlinCommon::SaveSystem::ReadReport;

namespace {

// Turns records into text and text back into records, and pins both directions down exactly.
// Sample builds a record in which only Note keeps its default, and kSampleText is the text it must
// produce. Loaded goes the other way: it fills a record with its defaults, then reads text over
// them, so a test sees both what the file changed and what it left alone. The ReadReport it hands
// out separates text that could not be read at all from single values that were passed over. The
// last test sends cut-off files through a container on disk instead.
AllKindsData Sample() {
  AllKindsData d;
  d.Title = "Run";
  d.Count = -7;
  d.Stamp = 1700000000123;
  d.Ratio = 250.0;
  d.Enabled = true;
  d.Award = Medal::Gold;
  d.Wallet.Set("coins", 120.0);
  d.Wallet.Set("keys", 0.5);
  // Key 10 goes in before key 2, and kSampleText lists them in that order: entries are written as
  // inserted, not sorted. Swapping these two lines breaks the comparison.
  d.Stages.Set(10, Stage{1, 3});
  d.Stages.Set(2, Stage{});
  d.Tags = {"a", "b"};
  d.Current = Stage{4, 8};
  d.History.Set(-5, {1, 2});
  // This key does not fit in 32 bits, so it proves that int64 keys keep their full width. Its
  // empty list must come out as [] on a single line.
  d.History.Set(9000000000, {});
  return d;
}

// The comparison covers the whole string, so member order, two-space indentation and the missing
// final newline all count. An unset Note is written as null rather than left out, and Medal::Gold
// is written as its number, 3.
const char* const kSampleText = R"({
  "$type": "SaveTests.AllKindsData, Tests",
  "Title": "Run",
  "Note": null,
  "Count": -7,
  "stamp": 1700000000123,
  "Ratio": 250.0,
  "Enabled": true,
  "Award": 3,
  "Wallet": {
    "$type": "map<string, double>",
    "coins": 120.0,
    "keys": 0.5
  },
  "Stages": {
    "$type": "map<int32, SaveTests.Stage>",
    "10": {
      "$type": "SaveTests.Stage, Tests",
      "Value": 1,
      "Target": 3
    },
    "2": {
      "$type": "SaveTests.Stage, Tests",
      "Value": 0,
      "Target": 10
    }
  },
  "Tags": {
    "$type": "list<string>",
    "$values": [
      "a",
      "b"
    ]
  },
  "Current": {
    "$type": "SaveTests.Stage, Tests",
    "Value": 4,
    "Target": 8
  },
  "History": {
    "$type": "map<int64, list<int32>>",
    "-5": {
      "$type": "list<int32>",
      "$values": [
        1,
        2
      ]
    },
    "9000000000": {
      "$type": "list<int32>",
      "$values": []
    }
  }
})";

// The defaults must be in place before the text is read, because reading merges into whatever the
// record already holds. Pass a report to see the outcome; without one it is dropped.
template <typename T>
T Loaded(const std::string& text, ReadReport* report = nullptr) {
  T record;
  record.InitDefaultData();
  ReadReport r = record.DeserializeData(text);
  if (report) *report = r;
  return record;
}

}  // namespace

TEST(SaveFormat, EveryKindOfValueIsWrittenExactlyAsTheFileFormatSays) {
  EXPECT_EQ(Sample().SerializeData(), kSampleText);
}

TEST(SaveFormat, AFileReadIntoDefaultsGivesBackTheSameRecord) {
  ReadReport report;
  AllKindsData copy = Loaded<AllKindsData>(kSampleText, &report);
  EXPECT_TRUE(report.readable);
  EXPECT_EQ(report.issueCount, 0u);
  // Comparing the texts checks every listed field at once, including those without a check of
  // their own here.
  EXPECT_EQ(copy.SerializeData(), kSampleText);
  EXPECT_EQ(copy.Stages, Sample().Stages);
  EXPECT_FALSE(copy.Note.has_value());
  AllKindsData withNote = Sample();
  // Sample leaves Note unset, so the trip above only covers null. This second one covers a Note
  // that holds text.
  withNote.Note = "hi";
  EXPECT_EQ(Loaded<AllKindsData>(withNote.SerializeData()).Note, "hi");
}

TEST(SaveFormat, DoublesUseTheShortestTextThatReadsBackBitForBit) {
  // Whole values keep a ".0", so 250 becomes 250.0. 1e14 is still written out in full, while 1e21
  // takes an exponent. 5e-324 is the smallest positive double.
  const std::pair<double, const char*> cases[] = {
      {250.0, "250.0"},         {0.5, "0.5"},     {0.1, "0.1"},      {1e21, "1e+21"},
      {123456789.125, "123456789.125"}, {-0.0, "-0.0"}, {5e-324, "5e-324"}, {1e14, "100000000000000.0"},
  };
  for (const auto& [value, text] : cases) {
    AllKindsData d;
    d.Ratio = value;
    std::string file = d.SerializeData();
    // The search includes the comma and line break after the number, so extra digits fail the
    // test: 0.10000000000000001 would not pass for 0.1.
    EXPECT_NE(file.find(std::string("\"Ratio\": ") + text + ",\n"), std::string::npos) << text;
    double back = Loaded<AllKindsData>(file).Ratio;
    // The bits are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
  }
}

TEST(SaveFormat, DeclaredTypeNamesMatchTheCppNamespaces) {
  EXPECT_EQ(AllKindsData::TYPE.CppName(), SaveTestSupport::CppTypeName<AllKindsData>());
  EXPECT_EQ(Stage::TYPE.CppName(), SaveTestSupport::CppTypeName<Stage>());
  EXPECT_EQ(AllKindsData::TYPE.SimpleName(), "AllKindsData");
}

TEST(SaveFormat, TwoFieldsUnderOneFileNameAreRefused) {
  // Clashing gives its two members the same name in the file, and asking for its field list is
  // enough to throw; no record has to be written or read.
  EXPECT_THROW(QuorlinCommon::SaveSystem::FieldAccess::Of<Clashing>(), Engine::Error);
}

// Each case reads a file into SeededData, whose defaults are Items {seed: 1, coins: 2},
// Log [7], Current {1, 5} and Level 3.
TEST(SaveReading, FilesMergeIntoTheDefaultsByTheReadingRules) {
  struct Case {
    const char* name;
    const char* file;
    std::function<void(const SeededData&)> check;
    // The complete list expected, in order. An empty list means that the file must be read without
    // a single complaint.
    std::vector<std::string> issues;
  };
  using Items = QuorlinCommon::SaveSystem::OrderedMap<std::string, double>;
  auto items = [](std::initializer_list<std::pair<std::string, double>> entries) {
    Items m;
    for (const auto& [k, v] : entries) m.Set(k, v);
    return m;
  };
  const Case cases[] = {
      {"a missing field keeps its default", R"({"$type": "x", "Level": 9})",
       [&](const SeededData& d) {
         EXPECT_EQ(d.Level, 9);
         EXPECT_EQ(d.Items, items({{"seed", 1}, {"coins", 2}}));
         EXPECT_EQ(d.Log, std::vector<std::int32_t>{7});
       },
       {}},
      {"an unknown member is skipped", R"({"Unknown": {"deep": [1, {"a": 2}]}, "Level": 4})",
       [](const SeededData& d) {
         EXPECT_EQ(d.Level, 4);
         EXPECT_EQ(d.SerializeData().find("Unknown"), std::string::npos);
       },
       {}},
      {"map entries are set into the defaults' map", R"({"Items": {"$type": "map<string, double>", "coins": 9.0, "gems": 3}})",
       [&](const SeededData& d) { EXPECT_EQ(d.Items, items({{"seed", 1}, {"coins", 9}, {"gems", 3}})); }, {}},
      {"list elements are appended", R"({"Log": {"$type": "list<int32>", "$values": [8, 9]}})",
       [](const SeededData& d) { EXPECT_EQ(d.Log, (std::vector<std::int32_t>{7, 8, 9})); }, {}},
      {"a bare array reads as a list", R"({"Log": [8]})",
       [](const SeededData& d) { EXPECT_EQ(d.Log, (std::vector<std::int32_t>{7, 8})); }, {}},
      {"a nested object is filled in place", R"({"Current": {"Target": 6}})",
       [](const SeededData& d) { EXPECT_EQ(d.Current, (Stage{1, 6})); }, {}},
      {"any $type text is accepted", R"({"$type": 42, "Items": {"$type": null, "x": 1}, "Current": {"$type": ["?"], "Value": 2}})",
       [](const SeededData& d) {
         // The three entries are seed, coins and x. The "$type" member inside the map is not taken
         // for an entry.
         EXPECT_EQ(d.Items.size(), 3u);
         EXPECT_EQ(d.Current, (Stage{2, 5}));
       },
       {}},
      {"values of the wrong type keep what they held",
       R"({"Level": "high", "Items": {"coins": "many", "gems": 4}, "Log": {"$values": [1, "two", 3]}, "Current": 5})",
       [&](const SeededData& d) {
         EXPECT_EQ(d.Level, 3);
         EXPECT_EQ(d.Items, items({{"seed", 1}, {"coins", 2}, {"gems", 4}}));
         // One bad element does not end the list: 1 and 3 are appended to the default 7 and only
         // "two" is dropped. The issue's path, /Log/1, counts positions in the file's array, not
         // in the finished list.
         EXPECT_EQ(d.Log, (std::vector<std::int32_t>{7, 1, 3}));
         EXPECT_EQ(d.Current, (Stage{1, 5}));
       },
       {"/Level: expected int32, found string", "/Items/coins: expected double, found string",
        "/Log/1: expected int32, found string", "/Current: expected SaveTests.Stage, found number"}},
      {"a whole-valued real reads as an integer", R"({"Level": 5.0})", [](const SeededData& d) { EXPECT_EQ(d.Level, 5); }, {}},
      {"a fraction is not an integer", R"({"Level": 5.5})", [](const SeededData& d) { EXPECT_EQ(d.Level, 3); },
       {"/Level: expected int32, found number"}},
      {"an integer beyond 32 bits is refused", R"({"Level": 2147483648, "Log": [-2147483648]})",
       [](const SeededData& d) {
         // 2147483648 is one more than the largest int32, so Level keeps 3. The list element
         // -2147483648 is exactly the smallest int32 and is accepted.
         EXPECT_EQ(d.Level, 3);
         EXPECT_EQ(d.Log, (std::vector<std::int32_t>{7, INT32_MIN}));
       },
       {"/Level: expected int32, found number"}},
      {"a map that is not an object keeps the defaults' map", R"({"Items": null, "Log": "x"})",
       [&](const SeededData& d) {
         EXPECT_EQ(d.Items, items({{"seed", 1}, {"coins", 2}}));
         EXPECT_EQ(d.Log, std::vector<std::int32_t>{7});
       },
       {"/Items: expected map<string, double>, found null", "/Log: expected list<int32>, found string"}},
      {"a later duplicate member wins", R"({"Level": 1, "Level": 2})", [](const SeededData& d) { EXPECT_EQ(d.Level, 2); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadReport report;
    SeededData d = Loaded<SeededData>(c.file, &report);
    ASSERT_TRUE(report.readable) << report.reason;
    c.check(d);
    EXPECT_EQ(report.issues, c.issues);
  }
}

TEST(SaveReading, IntegerMapKeysAreDecimalTextAndOthersAreSkipped) {
  ReadReport report;
  // "7" and "007" are the same number, so four of the five keys are distinct and two of those are
  // refused: "x" is no number, and 99999999999 is one but does not fit in int32.
  AllKindsData d = Loaded<AllKindsData>(R"({"Stages": {"7": {"Value": 1}, "x": {}, "-3": {}, "007": {"Value": 2}, "99999999999": {}}})",
                                        &report);
  ASSERT_EQ(d.Stages.size(), 2u);
  EXPECT_EQ(*d.Stages.Find(7), (Stage{2, 10}));  // "007" is 7 again; the later entry replaces
  // An empty object still creates an entry, which holds the defaults of Stage: Value 0 and Target
  // 10.
  EXPECT_EQ(*d.Stages.Find(-3), Stage{});
  EXPECT_EQ(report.issues, (std::vector<std::string>{"/Stages/x: map key is not int32", "/Stages/99999999999: map key is not int32"}));
}

TEST(SaveReading, ARepeatedMemberKeepsItsPlaceAndTakesTheLastValueInSmallAndLargeObjects) {
  for (int entries : {3, 40}) {  // large objects find repeated names through an index
    std::string file = "{\"Wallet\": {";
    for (int i = 0; i < entries; ++i) file += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
    // With 3 entries the file holds k0, k1, k2 and then k1 again with 100. The map must still have
    // 3 entries, with k1 second at 100 and k2 last.
    file += "\"k1\": 100}}";
    AllKindsData d = Loaded<AllKindsData>(file);
    ASSERT_EQ(d.Wallet.size(), static_cast<std::size_t>(entries)) << entries;
    EXPECT_EQ(d.Wallet.begin()[1], (std::pair<std::string, double>{"k1", 100.0})) << entries;
    EXPECT_EQ(d.Wallet.begin()[entries - 1].first, "k" + std::to_string(entries - 1));
  }
}

TEST(SaveReading, NestingIsRefusedWhileParsingBeyond64Levels) {
  // The record's own object is level 1; the arrays under "deep" add one level each.
  auto nested = [](std::size_t arrays) {
    // Level comes after the arrays, so reading 8 shows that the parser got through the nesting and
    // carried on behind it.
    return "{\"deep\": " + std::string(arrays, '[') + std::string(arrays, ']') + ", \"Level\": 8}";
  };
  ReadReport report;
  // 63 arrays plus the record's own object make exactly 64 levels, the deepest nesting accepted.
  EXPECT_EQ(Loaded<SeededData>(nested(63), &report).Level, 8);
  EXPECT_TRUE(report.readable);
  // 64 arrays reach level 65, the first one refused. With a million, a parser that recursed
  // without a limit could run out of stack before any check made afterwards.
  for (std::size_t arrays : {64u, 1000000u}) {
    EXPECT_EQ(Loaded<SeededData>(nested(arrays), &report).Level, 3);
    EXPECT_FALSE(report.readable);
    EXPECT_EQ(report.reason, "nesting deeper than 64 levels");
  }
}

TEST(SaveReading, TextThatIsNoObjectIsUnreadableAndChangesNothing) {
  // In the unclosed object, Level 4 is complete before the text breaks off, yet the record must
  // keep 3: nothing may be applied until the whole text has parsed. 1e999 is too large for a
  // double.
  const std::pair<const char*, const char*> cases[] = {
      {"", "the file is empty"},
      {"[1, 2]", "the file holds a JSON array, not an object"},
      {"\"text\"", "the file holds a JSON string, not an object"},
      {"{\"Level\": 4", "parse error"},
      {"{\"Level\": 1e999}", "number overflow"},
  };
  for (const auto& [text, reason] : cases) {
    ReadReport report;
    EXPECT_EQ(Loaded<SeededData>(text, &report).Level, 3) << text;
    EXPECT_FALSE(report.readable) << text;
    // Only a part of the reason is compared, so the message may carry further detail around it.
    EXPECT_NE(report.reason.find(reason), std::string::npos) << report.reason;
  }
}

TEST(SaveReading, ADamagedFileKeepsOnlyTheFirstIssuesButCountsThemAll) {
  std::string file = "{\"Log\": [";
  // Builds 100 strings in a list of int32, so that each element is one issue. The comma goes
  // before every element but the first.
  for (int i = 0; i < 100; ++i) file += std::string(i ? "," : "") + "\"x\"";
  file += "]}";
  ReadReport report;
  Loaded<SeededData>(file, &report);
  EXPECT_EQ(report.issueCount, 100u);
  // Holds as long as kMaxKeptIssues is not above 100, the number of issues this file causes.
  EXPECT_EQ(report.issues.size(), QuorlinCommon::SaveSystem::ReadContext::kMaxKeptIssues);
}

TEST(SaveReading, EveryTruncationOfTheFileLoadsTheDefaults) {
  // The closing brace of the record is the last byte of its text, so no shorter piece is a
  // complete object and every cut must be refused.
  SaveTestSupport::ExpectEveryTruncationLoadsDefaults(Sample());
}
