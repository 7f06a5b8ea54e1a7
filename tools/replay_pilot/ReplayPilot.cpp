// Plays a run by a route (see RouteFile.h: one level, or steps of levels, button presses and
// focus changes) and writes what the finger and the application did as a replay file; then
// plays that replay back headless to check that it gives the very same run. The result printed
// is the last level's.
//
//   replay_pilot ROUTE.json OUT-REPLAY.json [--assets DIR] [--trace FILE] [--ads FILE]
//
// --ads plays both runs with that advertising scenario (the program's --ads), so a route can
// press an advertisement's close button ("AdCloseButton").
// Prints the run's result, multiplier, wallet and game time. --trace writes one line per frame of
// the piloted run: frame, behaviour number, runner x y z, stick length, stick centre x
// and the height and z of the stick's far end
// and the place of its other end; every 30th frame a line "coins" with each loose
// coin's name and position.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "PilotPointerSource.h"
#include "RouteFile.h"
#include "app/headless/HeadlessGame.h"
#include "engine/data/ResourceStore.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/player/StickView.h"
#include "game/session/LevelController.h"
#include "game/session/LevelView.h"
#include "game/track/PhysicsCoinObject.h"
#include "services/ads/AdsScenario.h"

namespace {

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

// Finger pixels per frame that ask the runner for 1 m/s sideways, from the designer settings.
float PixelsPerSpeed(const std::filesystem::path& assets, int screenWidth) {
  const float sideSpeed = ReadJson(assets / "settings/PlayerSettings.json").value("SideSpeed", 1.5f);
  const float sensitivity = ReadJson(assets / "settings/InputSettings.json").value("ScreenSensitivity", 1200.0f);
  return static_cast<float>(screenWidth) / (sensitivity * sideSpeed);
}

App::HeadlessResult Play(const std::filesystem::path& assets, const Tools::Route& route, App::HeadlessOptions run,
                         const std::filesystem::path& dataDir, const std::optional<Ads::AdsScenario>& ads) {
  std::filesystem::remove_all(dataDir);
  run.adsScenario = ads;
  run.dataDir = dataDir;
  run.assetsRoot = assets;
  run.level = route.level - 1;
  run.quitAfter = route.quitAfter;
  run.levels = route.levels();
  return App::RunHeadless(run);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: replay_pilot ROUTE.json OUT-REPLAY.json [--assets DIR] [--trace FILE] [--ads FILE]\n");
    return 2;
  }
  std::filesystem::path assets = Engine::ResourceStore::DefaultRoot();
  std::string traceFile;
  std::string adsFile;
  for (int i = 3; i < argc; i += 2) {
    const std::string option = argv[i];
    if (i + 1 == argc) {
      std::fprintf(stderr, "replay_pilot: %s needs a value\n", option.c_str());
      return 2;
    }
    if (option == "--assets") {
      assets = argv[i + 1];
    } else if (option == "--trace") {
      traceFile = argv[i + 1];
    } else if (option == "--ads") {
      adsFile = argv[i + 1];
    } else {
      std::fprintf(stderr, "replay_pilot: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  try {
    const Tools::Route route = Tools::Route::Load(argv[1]);
    std::optional<Ads::AdsScenario> ads;
    if (!adsFile.empty()) ads = Ads::AdsScenario::Load(adsFile);
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "replay_pilot_saves";

    auto pilot = std::make_shared<Tools::PilotPointerSource>(route, 540, 960, PixelsPerSpeed(assets, 540));
    std::ofstream trace;
    if (!traceFile.empty()) trace.open(traceFile, std::ios::trunc);
    long frame = 0;
    App::HeadlessOptions piloted;
    piloted.pointer = pilot;
    piloted.inputLeft = [&] { return pilot->stepsLeft(); };
    piloted.beforeFrame = [&](long next) { pilot->BeforeFrame(next); };
    piloted.afterFrame = [&](Game::Levels::LevelController* level) {
      auto* player = level ? level->playerController() : nullptr;
      auto* view = player ? player->View() : nullptr;
      ++frame;
      if (view) {
        const Engine::Vector3 p = view->gameObject().transform().position();
        pilot->Observe(p);
        if (trace)
          trace << frame << ' ' << static_cast<int>(player->CurrentBehaviourType()) << ' ' << p.x << ' ' << p.y << ' '
                << p.z << ' ' << view->StickScale().x << ' ' << view->StickPos().x;
        if (trace && view->HasStickView()) {
          const Engine::Vector3 tip = view->StickView().FirstBoneTransform().position();
          const Engine::Vector3 last = view->StickView().LastBoneTransform().position();
          trace << ' ' << tip.y << ' ' << tip.z << ' ' << last.x << ' ' << last.y << ' ' << last.z;
        }
        if (trace) trace << '\n';
        if (trace && frame % 30 == 0 && level->levelView()) {
          trace << "coins";
          for (auto* coin : level->levelView()->gameObject().GetComponentsInChildren<Game::Level::Objects::PhysicsCoinObject>()) {
            const Engine::Vector3 c = coin->gameObject().transform().position();
            trace << ' ' << coin->gameObject().name() << ' ' << c.x << ' ' << c.y << ' ' << c.z;
          }
          trace << '\n';
        }
      } else {
        pilot->Observe(std::nullopt);
      }
    };
    const App::HeadlessResult first = Play(assets, route, piloted, dataDir, ads);

    const Engine::ReplayFile replay = Engine::ReplayFile::Parse(pilot->replay().ToJson(), argv[2]);
    std::ofstream(argv[2], std::ios::binary | std::ios::trunc) << pilot->replay().ToJson();

    App::HeadlessOptions replayed;
    replayed.replay = replay;
    const App::HeadlessResult second = Play(assets, route, replayed, dataDir, ads);
    std::filesystem::remove_all(dataDir);

    const nlohmann::json report = nlohmann::json::parse(second.reportJson);
    std::printf("%s: level %d %s, multiplier %s, wallet %s, %s s\n", argv[2], report["level"].get<int>() + 1,
                report["result"].get<std::string>().c_str(), report["multiplier"].dump().c_str(),
                report["wallet"].dump().c_str(), report["gameTime"].dump().c_str());
    if (first.reportJson != second.reportJson) {
      std::fprintf(stderr, "replay_pilot: the written replay does not give the piloted run again\n");
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "replay_pilot: %s\n", e.what());
    return 1;
  }
}
