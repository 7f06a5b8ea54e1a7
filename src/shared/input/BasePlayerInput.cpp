/*
 * Keeps three separate observer lists, for holds, drags and touch ends, which derived inputs raise
 * through the Push methods. A combined listener is split into its three narrower interfaces, each
 * joined to its own list. Settings are injected separately and checked when they are used, so
 * subscribing works before injection.
 */
#include "shared/input/BasePlayerInput.h"

#include "engine/core/Error.h"

namespace QuorlinCommon::Input {

BasePlayerInput::BasePlayerInput() {
  touchEndEvent.Join([] {});
  dragEvent.Join([](Engine::Vector2) {});
  holdEvent.Join([](Engine::Vector2) {});
}

void BasePlayerInput::Inject(std::shared_ptr<PlayerInputSettings> settings) { this->settings = std::move(settings); }

const PlayerInputSettings& BasePlayerInput::Settings() const {
  if (!settings) throw Engine::Error("the player input was ticked before its PlayerInputSettings were injected");
  return *settings;
}

void BasePlayerInput::Subscribe(IInputListener& listener) {
  // The casts select the narrower overloads; without them the call would match this same method
  // and recurse without end.
  Subscribe(static_cast<IHoldListener&>(listener));
  Subscribe(static_cast<IDragListener&>(listener));
  Subscribe(static_cast<IInputFinishedListener&>(listener));
}

void BasePlayerInput::Unsubscribe(IInputListener& listener) {
  Unsubscribe(static_cast<IHoldListener&>(listener));
  Unsubscribe(static_cast<IDragListener&>(listener));
  Unsubscribe(static_cast<IInputFinishedListener&>(listener));
}

void BasePlayerInput::Subscribe(IHoldListener& listener) { holdEvent.Join(&listener, &IHoldListener::OnInputHold); }
// Leave gets the same object and method pair as Join, so the listener must be the very object that
// subscribed.
void BasePlayerInput::Unsubscribe(IHoldListener& listener) { holdEvent.Leave(&listener, &IHoldListener::OnInputHold); }
void BasePlayerInput::Subscribe(IDragListener& listener) { dragEvent.Join(&listener, &IDragListener::OnInputDrag); }
void BasePlayerInput::Unsubscribe(IDragListener& listener) { dragEvent.Leave(&listener, &IDragListener::OnInputDrag); }

void BasePlayerInput::Subscribe(IInputFinishedListener& listener) {
  touchEndEvent.Join(&listener, &IInputFinishedListener::OnInputFinished);
}

void BasePlayerInput::Unsubscribe(IInputFinishedListener& listener) {
  touchEndEvent.Leave(&listener, &IInputFinishedListener::OnInputFinished);
}

}  // namespace QuorlinCommon::Input
