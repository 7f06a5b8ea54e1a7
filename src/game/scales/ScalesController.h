#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class BoxCollider;
class Transform;
}  // namespace Engine
namespace QuorlinCommon::UserProfile {
class BaseUserProfileModel;
}
namespace Game::Settings {
struct LevelReward;
struct ScalesSettings;
}  // namespace Game::Settings
namespace Game::Level::Objects {
class PhysicsCoinObject;
}

namespace Game::Scales {

/// The balance scale at the end of a level. When the character has stopped at the finish, the
/// level controller calls StartScales: the arrow and the platform start easing, and half a
/// second of game time later the listed loose coins lying in the counting box above the scale
/// are counted. Each counted coin pays its own reward into the level's currency at once, and
/// every `coinsPerNotch` coins raise the multiplier by one, up to the settings' maximum; the
/// arrow tips and the platform rises in proportion to the share of the level's coins counted.
/// `DelayBeforeEnd` seconds after the count OnEnd is raised, once.
///
/// Colliders in the box that are not listed coins (the character, a cut piece of stick, a coin
/// of another scale) are ignored; a coin counts at most once; coins arriving after the count
/// are not counted; a refused wallet change still counts for the multiplier. A scale with no
/// listed coins keeps the multiplier at 1 and its arrow and platform at their minimum. Delayed
/// calls do nothing once the scale is destroyed. Frame thread only.
class ScalesController final : public Engine::Component {
 public:
  /// Height of the counting box's centre above the scale's origin.
  static constexpr float boxYOffset = 10.0f;
  /// Seconds of game time from StartScales to the count.
  static constexpr float COUNT_DELAY = 0.5f;

  ScalesController();

  /// Injection method, run when the level template is instantiated: stores its arguments and
  /// puts the arrow and the platform at their minimum.
  void Constructor(Settings::ScalesSettings& settings, QuorlinCommon::UserProfile::BaseUserProfileModel& userProfileModel,
                   Settings::LevelReward& levelReward);

  /// The character has reached the finish: animate, and count the coins 0.5 s later. A second
  /// call does nothing.
  void StartScales();

  /// The reward multiplier: 1 until the count, then 1 to the settings' maximum.
  std::int32_t Multiplier() const { return multiplier; }

  /// The scale has finished (raised once, DelayBeforeEnd after the count). Starts with one
  /// observer that does nothing.
  Engine::Event<> OnEnd;

  // Read access to the count (tests, debugging).
  std::int32_t CoinsOnLevel() const { return coinsOnLevel; }
  std::int32_t CoinsPerNotch() const { return coinsPerNotch; }
  std::int32_t CoinsCount() const { return coinsCount; }
  bool Started() const { return started; }
  bool Ended() const { return ended; }
  Engine::Vector3 TargetArrowRot() const { return targetArrowRot; }
  Engine::Vector3 TargetPlatformPos() const { return targetPlatformPos; }

  /// Designer fields: "platform", "arrow", "coins", "boxCollider".
  static void Describe(Engine::Fields<ScalesController>& f);

  // Designer fields.
  Engine::Handle<Engine::Transform> platform;  // the moving platform
  Engine::Handle<Engine::Transform> arrow;     // the pointer, turning about its z axis
  std::vector<Engine::Handle<Level::Objects::PhysicsCoinObject>> coins;  // coins that can count; counted ones leave
  Engine::Handle<Engine::BoxCollider> boxCollider;  // the counting box; only its world size is used

 protected:
  void Update() override;

 private:
  void Initialize();
  void CalculateMultiplier();
  void CountCoin(Level::Objects::PhysicsCoinObject& coin);
  void End();
  void MoveArrow(float dt);
  void MovePlatform(float dt);
  /// How far from no coin to every coin the count went, 0..1 (0 for a scale without coins).
  float CountedShare() const;

  Settings::ScalesSettings* settings = nullptr;
  QuorlinCommon::UserProfile::BaseUserProfileModel* userProfileModel = nullptr;
  Settings::LevelReward* levelReward = nullptr;
  std::int32_t coinsOnLevel = 0;
  std::int32_t coinsPerNotch = 0;
  std::int32_t coinsCount = 0;
  std::int32_t multiplier = 1;
  Engine::Vector3 targetArrowRot;
  Engine::Vector3 targetPlatformPos;
  bool started = false;
  bool ended = false;
};

}  // namespace Game::Scales
