#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/data/Fields.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

namespace Game::Player {

/// Says whether there is ground under the character: a sphere of radius `distance` at this
/// object's position, against the colliders of the layers in `layerMask` (triggers count as
/// the physics world's queries are set). Checked when the character wakes (no report) and every
/// frame in Update; every change is reported. Frame thread only.
class GroundChecker final : public Engine::Component {
 public:
  /// Starts with one observer that does nothing.
  GroundChecker();

  /// The last result.
  bool IsGround() const { return isGround; }

  /// Ground found (true) or lost (false), raised only when the result changes.
  Engine::Event<bool> OnGroundChanged;

  /// Designer fields: "distance" (probe radius) and "layerMask" (layer bits: 256 = layer 8).
  static void Describe(Engine::Fields<GroundChecker>& f);

  // Designer fields.
  float distance = 1.0f;
  Engine::LayerMask layerMask;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool Probe() const;

  bool isGround = false;
};

}  // namespace Game::Player
