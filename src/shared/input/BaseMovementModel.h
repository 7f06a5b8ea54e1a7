#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Handle.h"
#include "shared/input/IInputListener.h"
#include "shared/input/IMovementModel.h"
#include "shared/input/IPlayerInput.h"
#include "shared/input/MovementSettings.h"

namespace QuorlinCommon::Input {

/// A movement model listening to the input as one IInputListener: Start subscribes it to all
/// three notifications and Stop unsubscribes it. The body is held by a handle, so a destroyed
/// body is simply no longer moved.
class BaseMovementModel : public IMovementModel, public IInputListener {
 public:
  /// Injection operation: the input to listen to and the tuning. Both are shared: a scene's
  /// container may end before the component that holds the model stops it.
  void Inject(std::shared_ptr<IPlayerInput> input, std::shared_ptr<MovementSettings> settings);
  using InjectMethods = Engine::Di::Methods<&BaseMovementModel::Inject>;

  void Init(Engine::Rigidbody& rigidbody) override;
  void Start() override;
  void Stop() override;

 protected:
  /// The input and settings; an error when the model was not built through the factory.
  IPlayerInput& Input() const;
  const MovementSettings& Settings() const;

  std::shared_ptr<IPlayerInput> input;
  Engine::Handle<Engine::Rigidbody> rigidbody;
  std::shared_ptr<MovementSettings> settings;
};

}  // namespace QuorlinCommon::Input
