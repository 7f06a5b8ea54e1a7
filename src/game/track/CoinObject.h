#pragma once
#include <string>

#include "game/track/TriggeredObject.h"

namespace Engine {
class Animator;
}
namespace QuorlinCommon::UserProfile {
class BaseUserProfileModel;
}
namespace Common {
class CameraLinker;
}
namespace UI::Widgets {
class CoinWidgetProvider;
class FloatingTextGenerator;
}
namespace Game::Settings {
struct LevelReward;
}

namespace Game::Level::Objects {

/// A pickup coin. Any collider entering it takes it (once: its collider goes off): it plays
/// "Take", shows "+reward", buzzes, and sends a coin icon flying from its place on screen to the
/// HUD's counter; the reward is paid into the level's currency when the icon arrives, and the
/// coin is removed 1 s later. A coin whose icon never arrives is never paid; one that arrives
/// after the level is gone is still paid. Nothing is reported to the character.
class CoinObject final : public TriggeredObject {
 public:
  CoinObject() : TriggeredObject(Enums::TriggerType::CoinObject) {}

  /// Injection method, run when the level is instantiated.
  void Constructor(QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel,
                   Settings::LevelReward& levelReward, UI::Widgets::FloatingTextGenerator& floatingTextGenerator,
                   UI::Widgets::CoinWidgetProvider& coinWidgetProvider, ::Common::CameraLinker& cameraLinker);

  /// Takes the coin (see the class comment); no handler is looked for.
  void OnTriggerEnter(Engine::Collider& other) override;
  /// Shows `text` yOffsetFT above the coin.
  void ShowFT(const std::string& text);

  /// "+{reward}" as the coin shows it: the reward in its shortest decimal form ("+1", "+2.5").
  static std::string RewardText(float reward);

  /// Designer fields: "selfCollider", "yOffsetFT", "reward", "animator".
  static void Describe(Engine::Fields<CoinObject>& f);

  // Designer fields.
  float yOffsetFT = 0.0f;                  // height of the floating text above the coin
  float reward = 0.0f;                     // coins paid for it
  Engine::Handle<Engine::Animator> animator;  // plays "Take"

 private:
  QuorlinCommon::UserProfile::BaseUserProfileModel* userProfileModel = nullptr;
  Settings::LevelReward* levelReward = nullptr;
  UI::Widgets::FloatingTextGenerator* floatingTextGenerator = nullptr;
  UI::Widgets::CoinWidgetProvider* coinWidgetProvider = nullptr;
  ::Common::CameraLinker* cameraLinker = nullptr;
};

}  // namespace Game::Level::Objects
