#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Async.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneLoadOperation.h"

namespace Engine {

class GameObject;
class RuntimeContext;
class Scene;

enum class LoadSceneMode { Single, Additive };

/// Loaded scenes, the active one, and the per-frame bookkeeping of every component in them:
/// tick lists, pending Start calls and destruction deferred to the end of the frame.
class SceneManager {
 public:
  /// Fills a freshly made scene from its source (a scene file); false when no scene has that name.
  using SceneSource = std::function<bool(const std::string& name, Scene& scene)>;

  /// `context` is its runtime's: the scene manager keeps its time and posts to its dispatcher.
  explicit SceneManager(RuntimeContext& context);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  void SetSceneSource(SceneSource source) { source_ = std::move(source); }
  /// Reads a scene's source ahead of building it, the first stage of a background load (a scene
  /// file is parsed); false when no scene has that name. Without one every name passes.
  using ScenePreparer = std::function<bool(const std::string& name)>;
  void SetScenePreparer(ScenePreparer preparer) { preparer_ = std::move(preparer); }
  /// Runs the preparer; it may raise for a faulty source.
  bool PrepareScene(const std::string& name);

  /// An empty scene (tests, samples, the loader itself).
  Scene& CreateScene(const std::string& name);
  /// Loads at once. Single unloads every other scene first (objects kept across scene changes
  /// stay). Raises an error naming the scene when its source does not know it.
  Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Loads during the next frame's dispatch; the operation completes with the scene.
  Async<Scene*> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// The same load, with its progress and the choice of when the scene activates (see
  /// SceneLoadOperation): forbid the activation before the next dispatch to hold it at 0.9.
  SceneLoadOperation BeginLoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Destroys the scene's objects, then its attachments, and forgets it.
  void UnloadScene(Scene& scene);
  Async<void> UnloadSceneAsync(const std::string& name);

  Scene* GetSceneByName(const std::string& name) const;
  Scene* activeScene() const { return active_; }
  /// The active scene, made on demand ("Untitled") so that objects always have somewhere to
  /// live: the project's objects are made before the first scene loads, then kept across loads.
  /// A single load that finds the scene made on demand empty drops it unannounced (it was never
  /// loaded); holding objects, it is unloaded as any scene is.
  Scene& ActiveOrDefault();
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  /// Keeps a root object (and its subtree) alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  /// Raised after a scene was loaded / before one is unloaded (see ActiveOrDefault).
  Event<Scene&> OnSceneLoaded;
  Event<Scene&> OnSceneUnloaded;

  // Destruction. Null is ignored; a delay is in game time.
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  void DestroyImmediate(GameObject* object);

  // Called by the frame loop.
  void RunPendingStarts();
  void RunUpdate();
  void RunFixedUpdate();
  void RunLateUpdate();
  /// Destroys what is due: delayed destructions whose time has come, then everything destroyed
  /// this frame, children with their parents.
  void ProcessDestroys(double gameTime);

  std::size_t tickingCount(TickFlags list) const;
  /// Game objects made and destroyed so far, in every scene (frame-allocation accounting).
  std::uint64_t objectsMade() const { return objectsMade_; }
  std::uint64_t objectsDestroyed() const { return objectsDestroyed_; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Scene;

  struct PendingDestroy {
    double due;
    GameObject* object;
    Component* component;
    std::shared_ptr<LifeToken> token;
  };

  void Register(Component& component);
  /// Destroys whole subtrees at once: callbacks first, then one sweep of the lists and roots.
  void DestroyTrees(const std::vector<GameObject*>& roots);
  static void CollectDying(GameObject& root, std::vector<GameObject*>& out);
  void DestroyComponentNow(Component& component);
  void Purge();
  /// The tick lists anew from the registered components that have started (after Starts ran).
  void RebuildTickLists();
  void RunList(std::vector<Component*>& list, unsigned flag, void (Component::*call)());
  Scene& MakeScene(const std::string& name);
  void RemoveScene(Scene& scene);

  RuntimeContext& context_;
  SceneSource source_;
  ScenePreparer preparer_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene* active_ = nullptr;
  Scene* keepAlive_ = nullptr;  // the scene of objects kept across loads
  Scene* placeholder_ = nullptr;  // the scene ActiveOrDefault made, while it is there
  // Every component of every scene, in registration order; the tick lists hold, in that order,
  // only those that have started (a component waiting on an inactive object costs no walk).
  std::vector<Component*> registered_;
  std::vector<Component*> update_, fixed_, late_, pendingStart_;
  bool startsDue_ = false;  // a component waiting for its Start was enabled since the last walk
  std::vector<PendingDestroy> destroyQueue_;
  int iterating_ = 0;     // >0 while a tick list is being walked
  bool needsPurge_ = false;
  std::uint64_t objectsMade_ = 0;
  std::uint64_t objectsDestroyed_ = 0;
};

/// Shorthands on the current runtime's scene manager.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject& object);

}  // namespace Engine
