#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/data/TemplateDef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Player::Views {

/// What the stick shows when it changes, beside the StickView on the stick's root: a cut
/// flashes at the new end (a copy of `flash`) and throws the cut piece's look out and away in an
/// arc; a pickup pulses the stick (its look `thickening` swells and shrinks back while `glow`
/// shines around it). Looks only: the cut piece's body falls as the physics has it, and nothing
/// of the game reads what is shown here. When frames are not drawn (a headless run) every call
/// returns at once, and with nothing playing a frame costs one check.
class StickFeedbackView final : public Engine::Component {
 public:
  /// The stick was cut: `end` is its new end, `direction` +1 for the right, -1 for the left;
  /// `piece` is the piece that fell off (null when there is none).
  void Cut(Engine::GameObject* piece, Engine::Vector3 end, float direction);
  /// A pickup lengthened the stick.
  void Pulse();

  /// True while a pulse or a throw plays.
  bool Playing() const { return pulseElapsed_ < pulseDuration || !throws_.empty(); }

  /// Designer fields: "flash" (a template), "thickening" and "glow" (parts of the stick),
  /// "pulseScale", "pulseDuration", "throwDistance", "throwHeight", "throwDuration",
  /// "throwSpin"; the numbers are checked as they are read.
  static void Describe(Engine::Fields<StickFeedbackView>& f);
  static std::string PulseScaleFault(float scale);
  static std::string DurationFault(float seconds);
  static std::string DistanceFault(float metres);
  static std::string SpinFault(float degreesPerSecond);

  // Designer fields.
  Engine::AssetRef<const Engine::TemplateDef> flash;  // copied at the cut end; it ends itself
  Engine::Handle<Engine::Transform> thickening;       // the stick's look, swollen across (x, z)
  Engine::Handle<Engine::Transform> glow;             // shown only while a pulse plays
  float pulseScale = 1.6f;     // thickness at the start of a pulse, times the usual
  float pulseDuration = 0.3f;  // seconds
  float throwDistance = 1.2f;  // metres the piece's look flies outward
  float throwHeight = 0.5f;    // metres it rises at the top of its arc
  float throwDuration = 0.6f;  // seconds until it is gone
  float throwSpin = 540.0f;    // degrees a second it tumbles, away from the runner

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Throw {
    Engine::Handle<Engine::Transform> look;
    Engine::Vector3 from;
    Engine::Vector3 scale;
    float direction;
    float elapsed;
  };
  void PoseThrow(Throw& t);
  void PosePulse();

  Engine::Vector3 thickness_ = Engine::Vector3::one;  // the look's own scale
  Engine::Vector3 glowScale_ = Engine::Vector3::one;
  float pulseElapsed_ = 1e9f;  // none playing
  std::vector<Throw> throws_;
};

}  // namespace Game::Player::Views
