/*
 * Runs the life of scenes and components. A component goes from Register into the pending list, is
 * started once it is enabled and then enters the tick lists, which hold plain pointers. Destroy
 * only queues; ProcessDestroys passes what is due to DestroyTrees or DestroyComponentNow, which
 * run the callbacks, drop the pointers through Purge and only then free the memory. During a walk,
 * entries are set to null rather than erased, so indices stay valid, and the lists are compacted
 * afterwards.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/RuntimeContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// Lower than any finite game time, so an entry without delay is due at the next ProcessDestroys,
// whatever the clock reads.
constexpr double kNow = -std::numeric_limits<double>::infinity();

// Logs a standard exception and returns, so one failing component does not keep the others in the
// walk from their turn.
void Guarded(Component& c, const char* what, void (Component::*call)(), Component& target) {
  try {
    (target.*call)();
  } catch (const std::exception& e) {
    Log::Error("scene", std::string(e.what()) + " (in " + what + " of " + c.name() + ")");
  }
}


}  // namespace

// The lifecycle callbacks are protected; the scene manager is their one caller.
struct ComponentAccess {
  static void Start(Component& c) { c.Start(); }
  static void OnDestroy(Component& c) { c.OnDestroy(); }
  static void OnDisable(Component& c) { c.OnDisable(); }
  static constexpr auto update = &Component::Update;
  static constexpr auto fixedUpdate = &Component::FixedUpdate;
  static constexpr auto lateUpdate = &Component::LateUpdate;
  static constexpr auto start = &Component::Start;
  static constexpr auto onDestroy = &Component::OnDestroy;
  static constexpr auto onDisable = &Component::OnDisable;
};

SceneManager::SceneManager(RuntimeContext& context) : context_(context) {}

SceneManager::~SceneManager() {
  while (!scenes_.empty()) {
    Scene& last = *scenes_.back();
    // Whatever the scene's loader attached (its context) hears this while the objects exist.
    last.OnUnloading.Invoke(last);
    // Done while the scene is still in scenes_, because the sweep clears root lists by going
    // through that vector.
    last.DestroyAllObjects();
    scenes_.pop_back();
  }
}

Scene& SceneManager::MakeScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(*this, name));
  return *scenes_.back();
}

Scene& SceneManager::CreateScene(const std::string& name) {
  if (GetSceneByName(name)) throw Error("A scene named \"" + name + "\" is already loaded");
  Scene& s = MakeScene(name);
  if (!active_) active_ = &s;
  return s;
}

Scene& SceneManager::ActiveOrDefault() {
  // The scene made here is remembered as the placeholder, so that a later Single load can drop it
  // without unload events if it is empty.
  if (!active_) active_ = placeholder_ = &MakeScene("Untitled");
  return *active_;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) {
    // Collected first, because unloading erases from scenes_ and would break a loop over it.
    std::vector<Scene*> others;
    for (const auto& s : scenes_)
      if (s.get() != keepAlive_) others.push_back(s.get());
    for (Scene* s : others) {
      // The scene made on demand was never loaded; emptied, it goes without an unload.
      if (s == placeholder_ && s->objectCount() == 0) RemoveScene(*s);
      else UnloadScene(*s);
    }
  }
  Scene& scene = MakeScene(name);
  Scene* previousActive = active_;
  if (mode == LoadSceneMode::Single || !active_) active_ = &scene;  // objects made while loading land here
  try {
    if (!source_ || !source_(name, scene)) throw Error("Scene \"" + name + "\" is not known to the scene store");
  } catch (...) {
    // Put back before the unload, so RemoveScene does not find the failed scene active and pick
    // another. Scenes that a Single load has already unloaded stay gone.
    active_ = previousActive;
    UnloadScene(scene);
    throw;
  }
  if (mode == LoadSceneMode::Single) context_.time().levelLoadTime = context_.time().time;
  else active_ = previousActive ? previousActive : &scene;
  OnSceneLoaded.Invoke(scene);
  return scene;
}

Async<Scene*> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return BeginLoadScene(name, mode).completion();
}

void SceneManager::UnloadScene(Scene& scene) {
  // Both events come before the objects are destroyed, so listeners can still look at them.
  OnSceneUnloaded.Invoke(scene);
  scene.OnUnloading.Invoke(scene);
  scene.DestroyAllObjects();
  RemoveScene(scene);
}

Async<void> SceneManager::UnloadSceneAsync(const std::string& name) {
  AsyncSource<void> source;
  context_.dispatcher().Post([this, name, source]() mutable {
    // Looked up when the turn comes, not when the call is made, so no scene pointer is held across
    // frames in which the scene could go.
    Scene* s = GetSceneByName(name);
    if (!s) return source.Fail("Scene \"" + name + "\" is not loaded");
    UnloadScene(*s);
    source.Complete();
  });
  return source.operation();
}

void SceneManager::RemoveScene(Scene& scene) {
  if (keepAlive_ == &scene) keepAlive_ = nullptr;
  if (placeholder_ == &scene) placeholder_ = nullptr;
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == scenes_.end()) return;
  // Held until the function returns, so the scene is destroyed after the list and the active scene
  // are settled.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (active_ == &scene) {
    active_ = nullptr;
    // The last match wins: with A, B and the keep-alive scene left, B becomes active. With only
    // the keep-alive scene left, none is, and ActiveOrDefault makes a new one on demand.
    for (const auto& s : scenes_)
      if (s.get() != keepAlive_) active_ = s.get();
  }
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  if (object.transform().parent()) {
    Log::Warning("scene", "DontDestroyOnLoad only works for root objects: " + object.name());
    return;
  }
  // Made through MakeScene, so it does not become the active scene and new objects do not land in
  // it.
  if (!keepAlive_) keepAlive_ = &MakeScene("DontDestroyOnLoad");
  object.MoveToScene(keepAlive_);
}

void SceneManager::Register(Component& c) {
  registered_.push_back(&c);
  pendingStart_.push_back(&c);
}

// Components on inactive objects wait here for as long as they stay inactive (hidden windows,
// pooled objects): the list is walked only in a frame after one of them was enabled. Destroyed
// ones leave it through Purge.
void SceneManager::RunPendingStarts() {
  if (!startsDue_) return;
  startsDue_ = false;  // set again by anything enabled during the walk: looked at next frame
  ++iterating_;
  bool started = false;
  // The size is read on every pass and the element fetched by index, because a Start may add
  // components and make the vector grow. One that is added and enabled at once starts in this same
  // walk; one enabled behind the index waits for the next.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) continue;
    if (c->destroying_) {
      pendingStart_[i] = nullptr;
    } else if (c->enabledCalled_) {
      // Cleared before the call, so a component gets its Start once even if that throws.
      pendingStart_[i] = nullptr;
      c->started_ = true;
      started = true;
      Guarded(*c, "Start", ComponentAccess::start, *c);
    }
  }
  --iterating_;
  std::erase(pendingStart_, nullptr);
  if (started) RebuildTickLists();
}

// Runs outside every walk (the frame starts with the Starts). A list keeps its storage, and a
// component whose base tick ran once stays off that list.
void SceneManager::RebuildTickLists() {
  for (auto [list, flag] : {std::pair{&update_, TickUpdate}, std::pair{&fixed_, TickFixedUpdate},
                            std::pair{&late_, TickLateUpdate}}) {
    list->clear();
    // Ticks follow the order of registration, and a component enters only after its Start.
    for (Component* c : registered_)
      if (c && c->started_ && !c->destroying_ && (c->tickFlags_ & flag)) list->push_back(c);
  }
}

void SceneManager::RunList(std::vector<Component*>& list, unsigned flag, void (Component::*call)()) {
  ++iterating_;
  const std::size_t n = list.size();  // components added during the walk tick from next time
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c) continue;
    if (!(c->tickFlags_ & flag)) {
      // Nulled, not erased, since erasing would shift the entries this loop has yet to reach.
      list[i] = nullptr;
      needsPurge_ = true;
      continue;
    }
    // A disabled component stays in the list and is passed over, so enabling it again needs no
    // rebuild.
    if (!c->started_ || !c->enabledCalled_ || c->destroying_) continue;
    const char* what = flag == TickUpdate ? "Update" : flag == TickFixedUpdate ? "FixedUpdate" : "LateUpdate";
    Guarded(*c, what, call, *c);
  }
  --iterating_;
  if (needsPurge_ && iterating_ == 0) Purge();
}

void SceneManager::RunUpdate() { RunList(update_, TickUpdate, ComponentAccess::update); }
void SceneManager::RunFixedUpdate() { RunList(fixed_, TickFixedUpdate, ComponentAccess::fixedUpdate); }
void SceneManager::RunLateUpdate() { RunList(late_, TickLateUpdate, ComponentAccess::lateUpdate); }

void SceneManager::Purge() {
  for (auto* list : {&registered_, &update_, &fixed_, &late_, &pendingStart_}) {
    for (Component*& c : *list)
      if (c && c->destroying_) c = nullptr;
    // A callback can get here through DestroyImmediate in the middle of a walk. The entries are
    // then only nulled, and needsPurge_ stays set so that a later RunList compacts the lists once
    // no walk is running.
    if (iterating_ == 0) std::erase(*list, nullptr);
  }
  needsPurge_ = iterating_ > 0;
}

std::size_t SceneManager::tickingCount(TickFlags flag) const {
  const auto& list = flag == TickUpdate ? update_ : flag == TickFixedUpdate ? fixed_ : late_;
  // Counts disabled components too, but not those whose flag is cleared and whose entry still
  // awaits the purge.
  return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [flag](Component* c) {
    return c && (c->tickFlags_ & flag) && !c->destroying_;
  }));
}

void SceneManager::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyRequested_) return;
  // Only a destroy without delay marks the object at once, which also makes repeated calls do
  // nothing. A delayed one leaves it unmarked: at time 10 with a delay of 2.5 it is due at 12.5,
  // and an immediate Destroy in between still takes effect.
  if (delay <= 0.0f) object->destroyRequested_ = true;
  double due = delay > 0.0f ? context_.time().time + delay : kNow;
  destroyQueue_.push_back({due, object, nullptr, object->lifeToken()});
}

void SceneManager::Destroy(Component* component, float delay) {
  if (!component) return;
  if (dynamic_cast<Transform*>(component)) throw Error("A Transform cannot be destroyed; destroy its game object");
  double due = delay > 0.0f ? context_.time().time + delay : kNow;
  // A repeated call queues a second entry, which is harmless because its life token reads false
  // once the first has freed the component.
  destroyQueue_.push_back({due, nullptr, component, component->lifeToken()});
}

void SceneManager::DestroyImmediate(GameObject* object) {
  if (object) DestroyTrees({object});
}

// Stops after 64 rounds, so callbacks that keep destroying new objects cannot hold the frame for
// good; what is still queued waits for the next call.
void SceneManager::ProcessDestroys(double gameTime) {
  // OnDestroy may destroy more; keep going until nothing due is left.
  for (int round = 0; round < 64; ++round) {
    std::vector<PendingDestroy> due;
    // Entries for later stay in front and due ones move to the back, both in call order: at time
    // 10, dues of 12, 9 and 10 leave 12 queued and take 9 and 10. They leave the queue before any
    // callback runs, because callbacks may add to it.
    auto split = std::stable_partition(destroyQueue_.begin(), destroyQueue_.end(),
                                       [gameTime](const PendingDestroy& p) { return p.due > gameTime; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(destroyQueue_.end()));
    destroyQueue_.erase(split, destroyQueue_.end());
    if (due.empty()) return;
    std::vector<GameObject*> objects;
    // The token is tested before the pointer is used, as the object may have been freed since it
    // was queued. Components are tested only after the trees are gone, since theirs may have gone
    // with them.
    for (PendingDestroy& p : due)
      if (p.token->alive && p.object) objects.push_back(p.object);
    DestroyTrees(objects);
    for (PendingDestroy& p : due)
      if (p.token->alive && p.component) DestroyComponentNow(*p.component);
  }
}

// Collects the subtree of `root` that is not dying yet, and marks it dying.
void SceneManager::CollectDying(GameObject& root, std::vector<GameObject*>& out) {
  if (root.dying_) return;
  // The destroy mark makes RefreshActiveInHierarchy work out inactive for the object, and the
  // dying mark keeps it from being collected twice.
  root.dying_ = root.destroyRequested_ = true;
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectDying(child->gameObject(), out);
}

void SceneManager::DestroyTrees(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> all;
  std::vector<GameObject*> tops;
  for (GameObject* root : roots) {
    if (root->dying_) continue;  // already inside another root of this sweep
    // A child destroyed in the same sweep is already in (with its subtree): skip it here.
    CollectDying(*root, all);
    tops.push_back(root);
  }
  if (tops.empty()) return;
  objectsDestroyed_ += all.size();
  for (GameObject* top : tops) top->RefreshActiveInHierarchy();  // OnDisable through each subtree
  // Every object of the sweep is still allocated here, so an OnDestroy can reach its parents,
  // children and sibling components. The inner loop goes by index because a callback may add
  // components.
  for (GameObject* o : all)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroying_) continue;
      c->destroying_ = true;
      if (c->awoken_) Guarded(*c, "OnDestroy", ComponentAccess::onDestroy, *c);
    }
  // Must come before the objects are released, as the tick and pending lists hold plain pointers
  // to their components.
  Purge();
  // Cuts the link to a parent that may survive, which would otherwise keep a pointer to a freed
  // child.
  for (GameObject* top : tops) {
    Transform& t = top->transform();
    if (t.parent()) t.DetachFromParent();
  }
  for (const auto& scene : scenes_)
    std::erase_if(scene->MutableRoots(), [](Transform* t) { return t->gameObject().dying_; });
  // Children go before their parents, so no freed object is ever reached through a link.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GameObject* o = *it;
    // The returned owner is discarded, and that is what frees the object and its components.
    if (o->scene_) o->scene_->Release(o);
  }
}

void SceneManager::DestroyComponentNow(Component& c) {
  if (c.destroying_) return;
  if (c.enabledCalled_) {
    // Cleared before the call, so a callback that switches the object off does not bring a second
    // OnDisable.
    c.enabledCalled_ = false;
    Guarded(c, "OnDisable", ComponentAccess::onDisable, c);
  }
  c.destroying_ = true;
  if (c.awoken_) Guarded(c, "OnDestroy", ComponentAccess::onDestroy, c);
  Purge();
  auto& list = c.gameObject_->components_;
  // Searched for only now, because the callbacks may have changed the component list; erasing the
  // entry frees the component, so c must not be used after it.
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

// These shorthands act on the runtime current on the calling thread and throw when there is none.
void Destroy(GameObject* object, float delay) { Runtime::Current().scenes().Destroy(object, delay); }
void Destroy(Component* component, float delay) { Runtime::Current().scenes().Destroy(component, delay); }
void DestroyImmediate(GameObject* object) { Runtime::Current().scenes().DestroyImmediate(object); }
void DontDestroyOnLoad(GameObject& object) { Runtime::Current().scenes().DontDestroyOnLoad(object); }

}  // namespace Engine
