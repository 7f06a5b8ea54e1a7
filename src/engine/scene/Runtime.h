#pragma once
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

/// The engine instance: scenes, the frame loop and the engine modules that attach to them
/// (physics, tweens, rendering...). One exists at a time; game objects and the Destroy
/// shorthands find it through Current(). Scenes are torn down before modules, so components
/// may still reach their modules in OnDestroy.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent() { return current_ != nullptr; }

  SceneManager& scenes() { return *scenes_; }
  FrameLoop& loop() { return *loop_; }

  /// The module of type T, made on first use from this runtime (T(Runtime&)).
  template <typename T>
  T& Module() {
    if (T* found = FindModule<T>()) return *found;
    auto made = std::make_shared<T>(*this);
    T& ref = *made;
    modules_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return ref;
  }
  template <typename T>
  T* FindModule() const {
    for (const auto& [type, module] : modules_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(module.get());
    return nullptr;
  }

 private:
  static inline Runtime* current_ = nullptr;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<FrameLoop> loop_;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> modules_;
};

}  // namespace Engine
