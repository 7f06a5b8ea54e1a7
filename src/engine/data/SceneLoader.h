#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

class ResourceStore;
class Scene;
class SceneManager;
struct SceneDef;
namespace Di {
class Context;
}

/// Loads scene files (scenes/<name>.json) into the scene manager, each with its own context, and
/// the project context from ProjectContext.json.
///
/// Loading a scene: its root objects are built asleep and given their designer fields; its
/// installers are made, given theirs and run by the scene's context (Di::SceneContext), which
/// then injects the scene's components; the objects wake (Awake, OnEnable); finally the
/// container makes its other eager objects and initialises. A fault in the file stops the load
/// with a DataError, and the scene manager drops the half-made scene. A scene's context sees the
/// project context, or the context of the loaded scene its file names as "parent" (which must
/// stay loaded while this one is). The scene manager and the store must outlive the loader.
class SceneLoader {
 public:
  /// Installs itself as `scenes`' scene source and preparer; the store must outlive the loader.
  SceneLoader(ResourceStore& store, SceneManager& scenes);
  ~SceneLoader();
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;

  /// Reads the project file (when there is one), builds its objects (kept across scene loads)
  /// and starts the project context, which binds the store (ResourceStore&) before the file's
  /// installers run. Once, before the first scene load.
  Di::Context& StartProject();
  /// The project context, or null before StartProject.
  Di::Context* project() const { return project_.get(); }
  /// The context of a loaded scene that came from a scene file, or null.
  Di::Context* ContextOf(const Scene& scene) const;

 private:
  struct Entry {
    std::shared_ptr<Di::Context> context;
    const Scene* parentScene = nullptr;  // null: under the project context
  };

  bool Fill(const std::string& name, Scene& scene);
  std::shared_ptr<Di::Context> ParentFor(const SceneDef& def, Scene*& parentScene);
  void OnUnloaded(Scene& scene);

  ResourceStore& store_;
  SceneManager& scenes_;
  std::shared_ptr<Di::Context> project_;
  std::map<const Scene*, Entry> contexts_;
  EventId unloadedId_ = 0;
};

}  // namespace Engine
