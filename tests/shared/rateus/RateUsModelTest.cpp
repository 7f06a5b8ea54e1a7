// The rate-us decision and its saved record: when the prompt may show, what rating counts, and
// what a damaged record file gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "shared/save/SaveTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/PosixFileSystem.h"
#include "shared/rateus/IosRateUs.h"
#include "shared/rateus/RateUsData.h"
#include "shared/rateus/RateUsModel.h"
#include "shared/rateus/RateUsService.h"
#include "shared/save/DataContainer.h"

namespace {

using QuorlinCommon::RateUs::IosRateUs;
using QuorlinCommon::RateUs::IRateConditionalProvider;
using QuorlinCommon::RateUs::IRateUs;
using QuorlinCommon::RateUs::RateUsConfig;
using QuorlinCommon::RateUs::RateUsData;
using QuorlinCommon::RateUs::RateUsModel;
using QuorlinCommon::RateUs::RateUsService;
using QuorlinCommon::SaveSystem::DataContainer;
using SaveTestSupport::TempFolder;

struct FixedValue final : IRateConditionalProvider {
  std::int32_t value = 0;
  std::int32_t GetConditionalValue() override { return value; }
};

// Counts the prompts it is asked to run.
struct CountingRateUs final : IRateUs {
  CountingRateUs() { onRateApp.Join([] {}); }
  Engine::Event<>& OnRateApp() override { return onRateApp; }
  void MarkRated() override { ++prompts; }
  Engine::Event<> onRateApp;
  int prompts = 0;
};

struct RateUs : ::testing::Test {
  std::shared_ptr<DataContainer> Container() {
    auto c = std::make_shared<DataContainer>(Engine::PosixFileSystem::Shared(), folder.Path() / "Saves");
    c->RegisterSaveable(std::make_shared<RateUsData>());
    return c;
  }
  TempFolder folder;
  std::shared_ptr<RateUsConfig> config = std::make_shared<RateUsConfig>(RateUsConfig{5, "https://store.example/app"});
  FixedValue value;
};

TEST_F(RateUs, ThePromptRunsFromTheMinimumUntilThePlayerHasRated) {
  struct Case {
    std::int32_t value;
    bool rated;
    int prompts;
  };
  for (const Case& c : std::vector<Case>{{4, false, 0}, {5, false, 1}, {6, false, 1}, {5, true, 0}, {100, true, 0}}) {
    SCOPED_TRACE("value " + std::to_string(c.value) + (c.rated ? ", rated" : ""));
    auto container = Container();
    if (c.rated) container->GetData<RateUsData>().MarkRated();
    value.value = c.value;
    RateUsModel model(container, config, value);
    CountingRateUs prompt;
    RateUsService service(model, prompt);
    service.ShowRateWindow();
    EXPECT_EQ(prompt.prompts, c.prompts);
  }
}

TEST_F(RateUs, ARatingReportedByThePromptIsRecordedAndSavedAndTheSystemFlavourCountsAtOnce) {
  auto container = Container();
  value.value = 5;
  RateUsModel model(container, config, value);
  IosRateUs system;
  {
    RateUsService service(model, system);
    service.ShowRateWindow();  // no popup: the player counts as having rated
  }
  EXPECT_TRUE(container->GetData<RateUsData>().WasRated());
  EXPECT_FALSE(model.CanShowRateWindow());
  system.OnRateApp()();  // the service is gone and has left the list: nothing reaches it
  ASSERT_TRUE(container->Save());
  EXPECT_TRUE(Container()->GetData<RateUsData>().WasRated()) << "read back at the next start";
}

// A record file that cannot be read as the record loads as "not rated" (the prompt may show
// again, the lesser harm), never as a crash; a good file with members it does not know keeps
// its rating.
TEST_F(RateUs, ADamagedRecordFileLoadsAsNotRated) {
  struct Case {
    const char* name;
    std::string text;
    bool rated;
  };
  const std::vector<Case> cases = {
      {"empty", "", false},
      {"torn", "{\n  \"$type\": \"QuorlinCommon.RateUs.RateUsData, QuorlinCommon\",\n  \"wasRa", false},
      {"not an object", "[true]", false},
      {"a text for the flag", R"({"wasRated": "yes"})", false},
      {"a number for the flag", R"({"wasRated": 1})", false},
      {"null for the flag", R"({"wasRated": null})", false},
      {"binary", std::string("\0\xff\x01{", 4), false},
      {"rated, with a member it does not know", R"({"$type": "x", "wasRated": true, "stars": 5})", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder.Path() / "Saves");
    SaveTestSupport::WriteText(folder.Path() / "Saves" / "RateUsData.sav", c.text);
    Engine::LogCapture quiet;
    auto container = Container();
    EXPECT_EQ(container->GetData<RateUsData>().WasRated(), c.rated);
    value.value = 5;
    EXPECT_EQ(RateUsModel(container, config, value).CanShowRateWindow(), !c.rated);
    EXPECT_TRUE(container->Save());
    const std::string written = SaveTestSupport::ReadText(folder.Path() / "Saves" / "RateUsData.sav");
    EXPECT_EQ(written, std::string("{\n  \"$type\": \"QuorlinCommon.RateUs.RateUsData, QuorlinCommon\",\n  \"wasRated\": ") +
                           (c.rated ? "true" : "false") + "\n}");
  }
}

}  // namespace
