/*
 * Forwards the component callbacks to one movement model, which exists only if a body was assigned
 * when injection ran, so each callback checks for null first.
 */
#include "shared/input/PlayerMovementExample.h"

#include "engine/core/Time.h"
#include "shared/input/EightMovementModel.h"
#include "shared/input/MovementModelsFactory.h"

namespace QuorlinCommon::Input {

void PlayerMovementExample::Construct(MovementModelsFactory& factory) {
  if (Engine::Rigidbody* body = playerRigidbody.Get()) movementModel = factory.Build<EightMovementModel>(*body);
}

void PlayerMovementExample::Start() {
  if (!movementModel) return;
  movementModel->Start();
  listening_ = true;
}

void PlayerMovementExample::Update() {
  if (movementModel) movementModel->Update(Engine::Time::deltaTime());
}

void PlayerMovementExample::OnDisable() {
  // The flag pairs each Stop with an earlier Start: a second disable in a row does nothing.
  if (!movementModel || !listening_) return;
  movementModel->Stop();
  listening_ = false;
}

}  // namespace QuorlinCommon::Input
