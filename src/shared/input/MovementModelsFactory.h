#pragma once
#include <memory>

#include "engine/physics/Rigidbody.h"
#include "shared/common/DiFactory.h"
#include "shared/input/IMovementModel.h"

namespace QuorlinCommon::Input {

/// Builds movement models: a new T, filled by the container (the input and the settings), then
/// given its body.
class MovementModelsFactory final : public DiFactory {
 public:
  template <typename T>
  std::unique_ptr<IMovementModel> Build(Engine::Rigidbody& rigidbody) {
    std::unique_ptr<T> model = CreateInternal<T>();
    model->Init(rigidbody);
    return model;
  }
};

}  // namespace QuorlinCommon::Input
