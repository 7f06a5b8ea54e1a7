// Tuning that would leave a vault unending is refused when PlayerSettings is read, naming the
// file and the place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataFaultOf.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "game/player/PlayerSettings.h"

using Game::Settings::PlayerSettings;

namespace {

// Each test hands JSON members to Read, which wraps them in braces, puts them in an in-memory file
// and loads them through a real ResourceStore, so parsing and checking run as one. The refusal
// test walks a table of bad members and compares the error text with the file, place and reason
// expected. The other test loads accepted values and reads the duration and the curve back.
class PlayerSettingsTest : public testing::Test {
 protected:
  std::shared_ptr<const PlayerSettings> Read(const std::string& fields) {
    files_->Set("settings/PlayerSettings.json", "{" + fields + "}");
    // The cases of a test share one store and one path, so what an earlier Read left is dropped
    // before the new text is loaded.
    store_.Clear();
    return store_.Load<PlayerSettings>("PlayerSettings");
  }

  Engine::ComponentRegistry components_;
  // Declared before store_, whose initialiser uses it: members are built in declaration order.
  std::shared_ptr<Engine::MemoryAssetFiles> files_ = std::make_shared<Engine::MemoryAssetFiles>();
  Engine::ResourceStore store_{components_, files_};
};

// Meets all the curve rules, so a duration case that appends it has only its duration at fault.
const std::string kCurve = R"("StickJumpCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 0.7}])";

TEST_F(PlayerSettingsTest, AVaultThatCouldNeverEndIsRefusedAtItsPlace) {
  struct Case {
    std::string fields, fault;
  };
  const std::string file = "settings/PlayerSettings.json: ";
  const std::string duration = "expected a number of seconds above 0 and at most 60";
  const Case cases[] = {
      {R"("JumpDuration": 0, )" + kCurve, file + "/JumpDuration: " + duration},
      {R"("JumpDuration": -1, )" + kCurve, file + "/JumpDuration: " + duration},
      {R"("JumpDuration": 1e30, )" + kCurve, file + "/JumpDuration: " + duration},
      {R"("StickJumpCurve": [])", file + "/StickJumpCurve: expected a curve with keys"},
      {R"("StickJumpCurve": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0.7}])",
       file + "/StickJumpCurve: expected a curve whose keys reach normalised time 1"},
      {R"("StickJumpCurve": [{"time": 0, "value": 0.5}, {"time": 1, "value": 0.5}])",
       file + "/StickJumpCurve: expected a curve that ends higher than it starts"},
      {R"("StickJumpCurve": [{"time": 0, "value": 0.7}, {"time": 1, "value": 0}])",
       file + "/StickJumpCurve: expected a curve that ends higher than it starts"},
      {R"("JumpDuration": 1)", file + "/: expected a member \"StickJumpCurve\": a curve with keys"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    const std::string fault = TestSupport::DataFaultOf([&] { Read(c.fields); });
    // rfind from position 0 can match only at the start, so this is a prefix test and the message
    // may go on after it.
    EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << fault;
  }
}

TEST_F(PlayerSettingsTest, AVaultThatEndsIsRead) {
  std::shared_ptr<const PlayerSettings> settings = Read(R"("JumpDuration": 0.8, )" + kCurve);
  EXPECT_FLOAT_EQ(settings->JumpDuration, 0.8f);
  EXPECT_FLOAT_EQ(settings->StickJumpCurve.Evaluate(1.0f), 0.7f);
}

}  // namespace
