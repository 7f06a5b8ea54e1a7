#pragma once
#include <memory>

#include "engine/data/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "shared/input/IMovementModel.h"

namespace QuorlinCommon::Input {

class MovementModelsFactory;

/// The movement models' example: drives the designer's body with an EightMovementModel,
/// started when the component starts, updated every frame, stopped when it is disabled.
class PlayerMovementExample final : public Engine::Component {
 public:
  /// Injection operation: builds the model for `playerRigidbody` (nothing without one).
  void Construct(MovementModelsFactory& factory);

  /// Designer field: "playerRigidbody".
  static void Describe(Engine::Fields<PlayerMovementExample>& f) {
    f.Field("playerRigidbody", &PlayerMovementExample::playerRigidbody);
  }

  Engine::Handle<Engine::Rigidbody> playerRigidbody;
  /// The model (tests look at it); null until injected.
  IMovementModel* Model() const { return movementModel.get(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::unique_ptr<IMovementModel> movementModel;
  bool listening_ = false;  // Start ran and no disable since: re-enabling does not start it again
};

}  // namespace QuorlinCommon::Input
