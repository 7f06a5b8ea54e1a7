/*
 * Connects a movement model to its input, settings and body. Inject must come before Start or
 * Stop, since both reach the input through an accessor that throws when it is null.
 */
#include "shared/input/BaseMovementModel.h"

#include "engine/core/Error.h"

namespace QuorlinCommon::Input {

void BaseMovementModel::Inject(std::shared_ptr<IPlayerInput> input, std::shared_ptr<MovementSettings> settings) {
  this->input = std::move(input);
  this->settings = std::move(settings);
}

void BaseMovementModel::Init(Engine::Rigidbody& rigidbody) { this->rigidbody = Engine::Handle<Engine::Rigidbody>(&rigidbody); }

// The cast names the overload that joins all three lists; Stop passes the same object so that its
// subscriptions are found.
void BaseMovementModel::Start() { Input().Subscribe(static_cast<IInputListener&>(*this)); }

void BaseMovementModel::Stop() { Input().Unsubscribe(static_cast<IInputListener&>(*this)); }

IPlayerInput& BaseMovementModel::Input() const {
  if (!input) throw Engine::Error("a movement model was used before its input was injected (build it with MovementModelsFactory)");
  return *input;
}

const MovementSettings& BaseMovementModel::Settings() const {
  if (!settings) throw Engine::Error("a movement model was used before its MovementSettings were injected");
  return *settings;
}

}  // namespace QuorlinCommon::Input
