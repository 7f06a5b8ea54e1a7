#include "engine/data/SceneLoader.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/TemplateBuilder.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

// Marks that a file's objects are awake; nobody asks for it.
struct FileObjectsAwake {};

// Runs first in a file's context and binds one eager object whose making wakes the file's
// objects: the container makes it before every other eager object and before any Initialize,
// so the objects wake injected (the scene context injects its scene after the installers ran;
// for the project file the waker injects them itself).
class WakeInstaller final : public Di::Installer {
 public:
  WakeInstaller(std::shared_ptr<TemplateBuilder> builder, bool inject)
      : builder_(std::move(builder)), inject_(inject) {}
  void InstallBindings(Di::Container& container) override {
    container.Bind<FileObjectsAwake>()
        .FromMethod([builder = builder_, inject = inject_](Di::Container& owner) {
          if (inject) builder->Inject(owner);
          builder->Wake();
          return std::make_shared<FileObjectsAwake>();
        })
        .AsSingle()
        .NonLazy();
  }

 private:
  std::shared_ptr<TemplateBuilder> builder_;
  bool inject_;
};

// Binds the resource store in the project context, for installers and objects that load by path.
class StoreInstaller final : public Di::Installer {
 public:
  explicit StoreInstaller(ResourceStore& store) : store_(store) {}
  void InstallBindings(Di::Container& container) override { container.Bind<ResourceStore>().FromInstance(store_); }

 private:
  ResourceStore& store_;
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
  // A background load reads (and checks) the scene's file before the scene is activated.
  scenes_.SetScenePreparer([this](const std::string& name) { return store_.TryLoad<const SceneDef>(name) != nullptr; });
  unloadedId_ = scenes_.OnSceneUnloaded.Join([this](Scene& scene) { OnUnloaded(scene); });
}

SceneLoader::~SceneLoader() {
  scenes_.SetSceneSource(nullptr);
  scenes_.SetScenePreparer(nullptr);
  scenes_.OnSceneUnloaded.Leave(unloadedId_);
}

Di::Context* SceneLoader::ContextOf(const Scene& scene) const {
  auto it = contexts_.find(&scene);
  return it == contexts_.end() ? nullptr : it->second.context.get();
}

void SceneLoader::OnUnloaded(Scene& scene) {
  auto it = contexts_.find(&scene);
  if (it == contexts_.end()) return;
  for (const auto& [other, entry] : contexts_)
    if (entry.parentScene == &scene)
      Log::Warning("data", "Scene \"" + scene.name() + "\" unloads before \"" + other->name() +
                   "\", whose context sees its bindings; unload \"" + other->name() + "\" first");
  contexts_.erase(it);
}

Di::Context& SceneLoader::StartProject() {
  if (project_) throw Error("The project context was started already");
  auto context = std::make_shared<Di::ProjectContext>();
  context->AddInstaller(std::make_unique<StoreInstaller>(store_));
  std::shared_ptr<const SceneDef> def = store_.TryLoadProject();
  if (def && !def->roots.empty()) {
    auto builder = std::make_shared<TemplateBuilder>(scenes_.ActiveOrDefault());
    try {
      std::vector<GameObject*> roots = builder->BuildSceneRoots(def->roots);
      for (GameObject* root : roots) scenes_.DontDestroyOnLoad(*root);
      builder->ApplyFields();
      context->AddInstaller(std::make_unique<WakeInstaller>(builder, true));
      AddInstallers(*context, *def, LinkContext::ForScene(roots));
      context->Start();
    } catch (...) {
      builder->Discard();
      throw;
    }
  } else {
    if (def) AddInstallers(*context, *def, LinkContext());
    context->Start();
  }
  project_ = context;
  return *project_;
}

std::shared_ptr<Di::Context> SceneLoader::ParentFor(const SceneDef& def, Scene*& parentScene) {
  parentScene = nullptr;
  if (def.parent.empty()) {
    if (!project_)
      throw Error("Scene \"" + def.name + "\" is loaded before the project context: call StartProject first");
    return project_;
  }
  parentScene = scenes_.GetSceneByName(def.parent);
  auto it = parentScene ? contexts_.find(parentScene) : contexts_.end();
  if (it == contexts_.end())
    throw Error("Scene \"" + def.name + "\" needs the scene \"" + def.parent +
                "\" loaded first: its context is the parent of this scene's context");
  return it->second.context;
}

bool SceneLoader::Fill(const std::string& name, Scene& scene) {
  std::shared_ptr<const SceneDef> def = store_.TryLoad<const SceneDef>(name);
  if (!def) return false;
  Scene* parentScene = nullptr;
  std::shared_ptr<Di::Context> parent = ParentFor(*def, parentScene);
  auto builder = std::make_shared<TemplateBuilder>(scene);
  try {
    std::vector<GameObject*> roots = builder->BuildSceneRoots(def->roots);
    builder->ApplyFields();
    auto context = std::make_shared<Di::SceneContext>(scene, *parent);
    // Attachments go in reverse order: the scene's context before the parent it sees.
    scene.Attach(parent);
    scene.Attach(context);
    contexts_[&scene] = {context, parentScene};
    context->AddInstaller(std::make_unique<WakeInstaller>(builder, false));
    AddInstallers(*context, *def, LinkContext::ForScene(roots));
    context->Start();
  } catch (...) {
    builder->Discard();
    throw;
  }
  return true;
}

}  // namespace Engine
