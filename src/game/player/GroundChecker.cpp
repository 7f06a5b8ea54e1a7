#include "game/player/GroundChecker.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Game::Player {

GroundChecker::GroundChecker() { OnGroundChanged.Join([](bool) {}); }

void GroundChecker::Describe(Engine::Fields<GroundChecker>& f) {
  f.Field("distance", &GroundChecker::distance)
      .Setter<std::uint32_t>("layerMask", [](GroundChecker& g, std::uint32_t bits) { g.layerMask = bits; });
}

bool GroundChecker::Probe() const {
  return Engine::Physics::CheckSphere(transform().position(), distance, layerMask);
}

// The first value is taken silently: a character made on the ground starts grounded.
void GroundChecker::Awake() { isGround = Probe(); }

void GroundChecker::Update() {
  const bool grounded = Probe();
  if (grounded == isGround) return;
  isGround = grounded;
  OnGroundChanged.Invoke(grounded);
}

}  // namespace Game::Player
