#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/di/Deps.h"
#include "shared/input/IPlayerInput.h"
#include "shared/input/PlayerInputSettings.h"

namespace QuorlinCommon::Input {

/// The observer lists behind IPlayerInput and the settings; the variants decide when to raise.
/// Each list starts with one observer that does nothing.
class BasePlayerInput : public IPlayerInput {
 public:
  BasePlayerInput();

  /// Injection operation: the settings in use (read on every use, so a change counts at once).
  void Inject(std::shared_ptr<PlayerInputSettings> settings);
  using InjectMethods = Engine::Di::Methods<&BasePlayerInput::Inject>;

  void Subscribe(IInputListener& listener) override;
  void Unsubscribe(IInputListener& listener) override;
  void Subscribe(IHoldListener& listener) override;
  void Unsubscribe(IHoldListener& listener) override;
  void Subscribe(IDragListener& listener) override;
  void Unsubscribe(IDragListener& listener) override;
  void Subscribe(IInputFinishedListener& listener) override;
  void Unsubscribe(IInputFinishedListener& listener) override;

 protected:
  void PushTouchEndEvent() { touchEndEvent(); }
  void PushDragEvent(Engine::Vector2 value) { dragEvent(value); }
  void PushHoldEvent(Engine::Vector2 value) { holdEvent(value); }
  /// The settings; an error when nobody injected them.
  const PlayerInputSettings& Settings() const;

  Engine::Event<> touchEndEvent;
  Engine::Event<Engine::Vector2> dragEvent;
  Engine::Event<Engine::Vector2> holdEvent;
  std::shared_ptr<PlayerInputSettings> settings;
};

}  // namespace QuorlinCommon::Input
