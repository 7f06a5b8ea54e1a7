// The geolocation answer as the game reads it: the two texts it keeps, and every answer it
// refuses, which the lookup then treats as failed.
#include <gtest/gtest.h>

#include <string>

#include "services/analytics/GeoAnswer.h"

namespace {

using Analytics::GeoAnswer;

// Gives GeoAnswer::Read literal bodies, with no request made, and checks both ways it can end. An
// accepted body yields the two texts, and a missing one is no failure. A refused body yields
// nothing and leaves the reason in `why`.
TEST(GeoAnswer, KeepsCountryAndCodeAndIgnoresTheRest) {
  const struct {
    std::string body;
    const char* country;
    const char* code;
  } cases[] = {
      {R"({"status":"success","country":"Utopia","countryCode":"UT","lat":1.5,"isp":{"a":[1]}})", "Utopia", "UT"},
      {R"({"country":"Utopia"})", "Utopia", ""},
      {R"({"countryCode":"UT"})", "", "UT"},
      {"{}", "", ""},
      {R"( {"countryCode":"\u00dc\n"} )", "", "\xC3\x9C\n"},
      {R"({"countryCode":"A","countryCode":"B"})", "", "B"},
      {R"({"countryCode":"UT","pad":")" + std::string(GeoAnswer::MAX_BYTES - 29, 'x') + "\"}", "", "UT"},
  };
  for (const auto& c : cases) {
    std::string why;
    const auto read = GeoAnswer::Read(c.body, why);
    ASSERT_TRUE(read) << c.body.substr(0, 80) << ": " << why;
    EXPECT_EQ(read->country, c.country);
    EXPECT_EQ(read->countryCode, c.code);
  }
  EXPECT_EQ(cases[6].body.size(), GeoAnswer::MAX_BYTES) << "the last case sits at the cap";
}

TEST(GeoAnswer, RefusesWhatIsNoAnswerWithAReason) {
  // A field that is null is refused, unlike one left out. The body of spaces is no JSON either,
  // yet the reason is its size, so the size is judged first.
  const struct {
    std::string body;
    const char* why;
  } cases[] = {
      {"", "not a JSON object"},
      {"<html>busy</html>", "not a JSON object"},
      {R"({"countryCode":"UT")", "not a JSON object"},
      {R"(["UT"])", "not a JSON object"},
      {R"("UT")", "not a JSON object"},
      {"null", "not a JSON object"},
      {"{\"countryCode\":\"\xFF\"}", "not a JSON object"},
      {R"({"countryCode":7})", "\"countryCode\" is not a text"},
      {R"({"countryCode":null})", "\"countryCode\" is not a text"},
      {R"({"country":["Utopia"],"countryCode":"UT"})", "\"country\" is not a text"},
      {R"({"countryCode":{"a":"UT"}})", "\"countryCode\" is not a text"},
      {std::string(GeoAnswer::MAX_BYTES + 1, ' ') , "more than 4096"},
      {R"({"countryCode":"UT","pad":")" + std::string(GeoAnswer::MAX_BYTES, 'x') + "\"}", "more than 4096"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(GeoAnswer::Read(c.body, why)) << c.body.substr(0, 80);
    EXPECT_NE(why.find(c.why), std::string::npos) << c.body.substr(0, 80) << ": " << why;
  }
}

}  // namespace
