// A level template that cannot be played is refused when it is built, naming its file and the
// missing part, and nothing of it stays in the scene.
#include "SessionFixture.h"

#include <gmock/gmock.h>

#include "engine/data/DataError.h"
#include "engine/data/DataFaultOf.h"

using namespace SessionTest;

namespace {

// Returns the text with the first occurrence of the part replaced, or cut out when no replacement
// is given. A part that isn't found fails the test and leaves the text unchanged, so a case can't
// go on unnoticed with a level that was never broken. The check before replace() is needed because
// EXPECT_NE doesn't stop the function, and replace() throws when given npos as a position.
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
  // One scale coin makes the coin list read "Scales/Coin0", which is the exact text the empty-list
  // case replaces.
  const std::string good = LevelJson({}, 1);
  // Each case breaks one thing. The floor's top is at y = 0 and it spans z from -10 to 30, so a
  // spawn at y = 3 is beyond the 0.5 reach and one at z = -20 has no floor below. The last two
  // keep the floor in place but take away its layer or make it a trigger, so it no longer counts
  // as ground.
  const Case cases[] = {
      {Without(good, R"("components": [{"type": "LevelView", "fields": {"PlayerSpawnPoint": "Spawn", "ScalesController": "Scales"}}],)"),
       "levels/Level0.json: expected a LevelView on the level's root"},
      {Without(good, R"("PlayerSpawnPoint": "Spawn", )"),
       "levels/Level0.json: expected a LevelView whose PlayerSpawnPoint names the runner's spawn point"},
      {Without(good, R"(, "ScalesController": "Scales")"),
       "levels/Level0.json: expected a LevelView whose ScalesController names the finish scales"},
      {Without(good, R"("coins": ["Scales/Coin0"])", R"("coins": [])"),
       "levels/Level0.json: expected finish scales (\"Scales\") that list the loose coins they count"},
      // the runner would hang in the air or fall for ever
      {Without(good, R"({"name": "Spawn"})", R"({"name": "Spawn", "position": [0, 3, 0]})"),
       "levels/Level0.json: /components/0/fields/PlayerSpawnPoint: expected a spawn point standing on the ground "
       "(there is no solid collider of layer 8 within 0.5 units under \"Spawn\")"},
      {Without(good, R"({"name": "Spawn"})", R"({"name": "Spawn", "position": [0, 0, -20]})"),
       "levels/Level0.json: /components/0/fields/PlayerSpawnPoint: expected a spawn point standing on the ground"},
      {Without(good, R"("name": "Floor", "layer": 8,)", R"("name": "Floor",)"),
       "levels/Level0.json: /components/0/fields/PlayerSpawnPoint: expected a spawn point standing on the ground"},
      {Without(good, R"({"size": [12, 1, 40]})", R"({"size": [12, 1, 40], "isTrigger": true})"),
       "levels/Level0.json: /components/0/fields/PlayerSpawnPoint: expected a spawn point standing on the ground"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The previous case's context goes first, so the session requested below is a new one that
    // builds the new text.
    context_.reset();
    Put("levels/Level0.json", c.level);
    UseLevels(1);
    Compose();
    // Compose() only binds the session; the first request for it builds the level, so the refusal
    // is expected here.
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
  // The spawn point may stand a little above or inside the floor's top.
  for (const char* spawn : {R"({"name": "Spawn"})", R"({"name": "Spawn", "position": [0, 0.4, 0]})",
                            R"({"name": "Spawn", "position": [0, -0.3, 0]})"}) {
    SCOPED_TRACE(spawn);
    context_.reset();
    // The first spawn replaces the text with itself and so tests the unchanged level; 0.4 stays
    // within the 0.5 limit and -0.3 lies inside the one unit thick floor.
    Put("levels/Level0.json", Without(LevelJson({}, 1), R"({"name": "Spawn"})", spawn));
    UseLevels(1);
    Compose();
    // Asking for the name creates the session and builds the level, so a refusal would surface
    // here as an exception.
    EXPECT_EQ(LevelName(), "Level0");
  }
}

TEST_F(LevelTemplateCheckTest, ALevelListWithoutLevelsIsRefusedWithItsFile) {
  struct Case {
    std::string file, fault;
  };
  // An empty list is reported at /Levels, while a missing one is reported at the root, as there is
  // no such key to point to.
  const Case cases[] = {
      {R"({"Levels": []})", "settings/LevelContainer.json: /Levels: expected a \"Levels\" array of at least one level "
                            "template (the LevelContainer has no levels)"},
      {R"({})", "settings/LevelContainer.json: /: expected a \"Levels\" array of at least one level template"},
  };
  for (const Case& c : cases) {
    // Put() also clears the store, so each Load() reads the new text and not an earlier result.
    Put("settings/LevelContainer.json", c.file);
    const std::string fault =
        TestSupport::DataFaultOf([&] { store_.Load<Game::Data::LevelContainer>("LevelContainer"); });
    // rfind with position 0 can match only at the start, so the fault must begin with the expected
    // text but may continue after it.
    EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
  }
  // The counterpart: a list with a single level is enough to load.
  Put("settings/LevelContainer.json", R"({"Levels": ["Level0"]})");
  Put("levels/Level0.json", LevelJson({}, 1));
  EXPECT_EQ(store_.Load<Game::Data::LevelContainer>("LevelContainer")->Levels.size(), 1u);
}
