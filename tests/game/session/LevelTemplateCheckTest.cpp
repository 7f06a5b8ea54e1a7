// A level template that cannot be played is refused when it is built, naming its file and the
// missing part, and nothing of it stays in the scene.
#include "SessionFixture.h"

#include <gmock/gmock.h>

#include "engine/data/DataError.h"

using namespace SessionTest;

namespace {

std::string Without(std::string text, const std::string& part, const std::string& replacement = "") {
  const std::size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  if (at != std::string::npos) text.replace(at, part.size(), replacement);
  return text;
}

class LevelTemplateCheckTest : public SessionFixture {};

}  // namespace

TEST_F(LevelTemplateCheckTest, ALevelMissingAPartItNeedsIsRefusedWithItsFile) {
  struct Case {
    std::string level;
    std::string expected;
  };
  const std::string good = LevelJson({}, 1);
  const Case cases[] = {
      {Without(good, R"("components": [{"type": "LevelView", "fields": {"PlayerSpawnPoint": "Spawn", "ScalesController": "Scales"}}],)"),
       "levels/Level0.json: expected a LevelView on the level's root"},
      {Without(good, R"("PlayerSpawnPoint": "Spawn", )"),
       "levels/Level0.json: expected a LevelView whose PlayerSpawnPoint names the runner's spawn point"},
      {Without(good, R"(, "ScalesController": "Scales")"),
       "levels/Level0.json: expected a LevelView whose ScalesController names the finish scales"},
      {Without(good, R"("coins": ["Scales/Coin0"])", R"("coins": [])"),
       "levels/Level0.json: expected finish scales (\"Scales\") that list the loose coins they count"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    context_.reset();
    Put("levels/Level0.json", c.level);
    UseLevels(1);
    Compose();
    try {
      Session();
      ADD_FAILURE() << "the level was built";
    } catch (const Engine::DataError& e) {
      EXPECT_THAT(e.what(), testing::HasSubstr(c.expected));
    }
    Simulate(0.02f);  // the refused copy is swept away at the end of the frame
    EXPECT_EQ(runtime_.scenes().activeScene()->FindObjectOfType<Game::Levels::LevelView>(), nullptr);
  }
}

TEST_F(LevelTemplateCheckTest, ACompleteLevelIsBuilt) {
  Put("levels/Level0.json", LevelJson({}, 1));
  UseLevels(1);
  Compose();
  EXPECT_EQ(LevelName(), "Level0");
}
