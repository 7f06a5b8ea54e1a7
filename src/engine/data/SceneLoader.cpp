#include "engine/data/SceneLoader.h"

#include <functional>

#include "engine/core/Error.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// A context filled from a file: between running the installers and starting the container it
// hands over to the builder of the file's objects (fields, injection, waking).
class FileContext final : public Di::Context {
 public:
  using Hook = std::function<void(Di::Container&)>;
  FileContext(Di::Context* parent, Hook onInstalled) : Context(parent), onInstalled_(std::move(onInstalled)) {}
  ~FileContext() override { Dispose(); }
  void DropHook() { onInstalled_ = nullptr; }

 protected:
  void OnInstalled() override {
    if (onInstalled_) onInstalled_(GetContainer());
  }

 private:
  Hook onInstalled_;
};

// What a scene keeps until it unloads: its context, and the parent context, which must outlive
// it (members die in reverse order: the scene's own context first).
struct SceneContextHold {
  std::shared_ptr<Di::Context> parent;
  std::shared_ptr<Di::Context> own;
};

void AddInstallers(Di::Context& context, const SceneDef& def, const LinkContext& link) {
  for (const InstallerDef& entry : def.installers) {
    std::unique_ptr<Di::Installer> installer = entry.type->Create();
    entry.fields->ApplyTo(*installer, link);
    context.AddInstaller(std::move(installer));
  }
}

}  // namespace

SceneLoader::SceneLoader(ResourceStore& store, SceneManager& scenes) : store_(store), scenes_(scenes) {
  scenes_.SetSceneSource([this](const std::string& name, Scene& scene) { return Fill(name, scene); });
  unloadedId_ = scenes_.OnSceneUnloaded.Join([this](Scene& scene) { contexts_.erase(&scene); });
}

SceneLoader::~SceneLoader() {
  scenes_.SetSceneSource(nullptr);
  scenes_.OnSceneUnloaded.Leave(unloadedId_);
}

Di::Context* SceneLoader::ContextOf(const Scene& scene) const {
  auto it = contexts_.find(&scene);
  return it == contexts_.end() ? nullptr : it->second.get();
}

Di::Context& SceneLoader::StartProject() {
  if (project_) throw Error("The project context was started already");
  std::shared_ptr<const SceneDef> def = store_.TryLoadProject();
  if (!def || def->roots.empty()) {
    auto context = std::make_shared<FileContext>(nullptr, nullptr);
    if (def) AddInstallers(*context, *def, LinkContext());
    context->Start();
    project_ = context;
    return *project_;
  }
  TemplateBuilder builder(scenes_.ActiveOrDefault());
  std::vector<GameObject*> roots = builder.BuildSceneRoots(def->roots);
  for (GameObject* root : roots) scenes_.DontDestroyOnLoad(*root);
  auto context = std::make_shared<FileContext>(nullptr, [&builder](Di::Container& c) { builder.Finish(&c); });
  AddInstallers(*context, *def, LinkContext::ForScene(roots));
  context->Start();
  context->DropHook();
  project_ = context;
  return *project_;
}

std::shared_ptr<Di::Context> SceneLoader::ParentFor(const SceneDef& def) {
  if (def.parent.empty()) return project_;
  Scene* parentScene = scenes_.GetSceneByName(def.parent);
  Di::Context* found = parentScene ? ContextOf(*parentScene) : nullptr;
  if (!found)
    throw Error("Scene \"" + def.name + "\" needs the scene \"" + def.parent +
                "\" loaded first: its context is the parent of this scene's context");
  return contexts_.at(parentScene);
}

bool SceneLoader::Fill(const std::string& name, Scene& scene) {
  std::shared_ptr<const SceneDef> def = store_.TryLoad<const SceneDef>(name);
  if (!def) return false;
  std::shared_ptr<Di::Context> parent = ParentFor(*def);
  TemplateBuilder builder(scene);
  std::vector<GameObject*> roots = builder.BuildSceneRoots(def->roots);
  auto context = std::make_shared<FileContext>(parent.get(), [&builder](Di::Container& c) { builder.Finish(&c); });
  AddInstallers(*context, *def, LinkContext::ForScene(roots));
  scene.Attach(std::make_shared<SceneContextHold>(SceneContextHold{parent, context}));
  contexts_[&scene] = context;
  context->Start();
  context->DropHook();
  return true;
}

}  // namespace Engine
