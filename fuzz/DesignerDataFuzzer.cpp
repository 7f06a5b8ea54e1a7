// Arbitrary bytes as a designer file. The first byte picks the reader: a template, a scene file
// or a settings record; the rest is the file's text. The engine's own components (animator,
// rigid body, colliders) are registered too. Beside it the store holds a sound template,
// record and scene to refer to. Whatever is accepted is then built: a template is copied twice
// (each copy must have as many objects as its definition), a scene is loaded through the scene
// manager with its installers and context.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

namespace {

using namespace Engine;

// Feeds one fuzzed file into an in-memory asset folder and runs it through the engine's loading
// path. The types here exist to be described to the readers: a settings record, components that
// refer to each other, and an installer. World registers them and holds the fixed files, and it
// lives for the whole process, while each input gets its own ResourceStore over it. The entry
// point puts the input in as "Fuzz", hands the store to the matching check and removes the file
// again. An Engine::Error while loading counts as a proper refusal; a wrong object count traps.
enum class Kind { Coin, Obstacle, Finish };
constexpr auto EnumNames(Kind) {
  return std::to_array<EnumName<Kind>>({{Kind::Coin, "Coin"}, {Kind::Obstacle, "Obstacle"}, {Kind::Finish, "Finish"}});
}

struct Entry {
  std::string Id;
  int Count = 0;
  static void Describe(Fields<Entry>& f) { f.Field("Id", &Entry::Id).Field("Count", &Entry::Count); }
};

// A record with every kind of value.
struct Settings {
  bool B = false;
  int I = 0;
  // Holds only -128 to 127, so a number such as 300 in a file does not fit and the reader has to
  // deal with it.
  std::int8_t Small = 0;
  float F = 0;
  double D = 0;
  std::string S;
  Vector2 V2;
  Vector3 V3;
  Vector4 V4;
  Quaternion Q;
  Color C;
  AnimationCurve Curve;
  Kind K = Kind::Coin;
  std::vector<Entry> List;
  std::vector<std::vector<float>> Grid;
  Entry Nested;
  // A record can name another of its own type, even itself: "Other": "Fuzz" in the fuzzed record
  // makes a cycle.
  AssetRef<Settings> Other;
  AssetRef<const TemplateDef> Prefab;
  static void Describe(Fields<Settings>& f) {
    f.Field("B", &Settings::B).Field("I", &Settings::I).Field("Small", &Settings::Small).Field("F", &Settings::F);
    f.Field("D", &Settings::D).Field("S", &Settings::S).Field("V2", &Settings::V2).Field("V3", &Settings::V3);
    f.Field("V4", &Settings::V4).Field("Q", &Settings::Q).Field("C", &Settings::C).Field("Curve", &Settings::Curve);
    f.Field("K", &Settings::K).Field("List", &Settings::List).Field("Grid", &Settings::Grid);
    f.Field("Nested", &Settings::Nested).Field("Other", &Settings::Other).Field("Prefab", &Settings::Prefab);
  }
};

class Part : public Component {
 public:
  Settings inline_;
  Part* partner = nullptr;
  Handle<Transform> anchor;
  GameObject* object = nullptr;
  std::vector<Handle<Part>> parts;
  AssetRef<Settings> settings;
  static void Describe(Fields<Part>& f) {
    f.Field("inline", &Part::inline_).Field("partner", &Part::partner).Field("anchor", &Part::anchor);
    f.Field("object", &Part::object).Field("parts", &Part::parts).Field("settings", &Part::settings);
  }
};
// Adds nothing to Part but has its own registered name, so a file can put a derived component
// where a Part is expected.
class SubPart : public Part {};
class Marker : public Component {};

struct PartInstaller : Di::Installer {
  Part* part = nullptr;
  AssetRef<Settings> settings;
  // Either field may be left out of the scene file; a binding is made only for what was given.
  void InstallBindings(Di::Container& c) override {
    if (part) c.Bind<Part>().FromInstance(*part);
    if (settings) c.Bind<Settings>().FromInstance(settings.shared());
  }
  static void Describe(Fields<PartInstaller>& f) {
    f.Field("part", &PartInstaller::part).Field("settings", &PartInstaller::settings);
  }
};

struct World {
  ComponentRegistry components;
  InstallerRegistry installers;
  std::shared_ptr<MemoryAssetFiles> files = std::make_shared<MemoryAssetFiles>();
  World() {
    components.Register<Part>("Part");
    components.Register<SubPart>("SubPart");
    components.Register<Marker>("Marker");
    RegisterEngineComponents(components);
    installers.Register<PartInstaller>("PartInstaller");
    // The anchor names the child "Model", so even this sound template makes the loader resolve a
    // reference inside the copied tree.
    files->Set("templates/Coin.json",
               R"({"components": [{"type": "Part", "fields": {"anchor": "Model"}}], "children": [{"name": "Model"}]})");
    files->Set("animations/Run.json", R"({"states": [{"name": "Idle"}, {"name": "Run"}]})");
    files->Set("settings/Base.json", R"({"I": 1, "Prefab": "Coin"})");
    files->Set("scenes/Game.json", R"({"objects": [{"name": "Root", "components": [{"type": "Marker"}]}]})");
  }
};

// Counts the object itself and everything below it: Coin with its child Model gives 2.
std::size_t DefinedObjects(const ObjectDef& def) {
  std::size_t n = 1;
  for (const ObjectDef& child : def.Children()) n += DefinedObjects(child);
  return n;
}

// The same count on the live tree, so the two numbers can be compared directly.
std::size_t LiveObjects(const Transform& t) {
  std::size_t n = 1;
  for (const Transform* child : t.children()) n += LiveObjects(*child);
  return n;
}

void TryTemplate(ResourceStore& store) {
  std::shared_ptr<const TemplateDef> def;
  try {
    def = store.LoadTemplate("Fuzz");
  } catch (const Error&) {
    return;
  }
  Runtime runtime;
  // Both copies come from one definition; the second would show if making the first had disturbed
  // it. This runs outside the try block, so an accepted template that fails to instantiate is a
  // crash, not a refusal.
  for (int copy = 0; copy < 2; ++copy) {
    GameObject& root = Instantiate(*def, Vector3(1, 2, 3), Quaternion::identity);
    if (LiveObjects(root.transform()) != DefinedObjects(def->root)) __builtin_trap();
  }
  runtime.loop().Frame(1.0 / 60.0);
}

void TryScene(ResourceStore& store) {
  Runtime runtime;
  // Declared after the runtime whose scene manager it uses, so it is destroyed first.
  SceneLoader loader(store, runtime.scenes());
  try {
    loader.StartProject();
    runtime.scenes().LoadScene("Game");
    // Additive keeps the sound Game scene loaded, so the fuzzed one arrives beside existing
    // objects.
    runtime.scenes().LoadScene("Fuzz", LoadSceneMode::Additive);
  } catch (const Error&) {
    return;
  }
  runtime.loop().Frame(1.0 / 60.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Log::SetSink([](LogLevel, std::string_view, std::string_view) {}), true);
  (void)quiet;
  // Without a first byte there is no reader to pick, and size - 1 below would wrap round.
  if (size == 0) return 0;
  static World world;
  // For example, a first byte of 7 gives 1, a scene.
  const int reader = data[0] % 3;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const char* file = reader == 0 ? "templates/Fuzz.json" : reader == 1 ? "scenes/Fuzz.json" : "settings/Fuzz.json";
  world.files->Set(file, text);
  ResourceStore store(world.components, world.files);
  store.SetInstallers(world.installers);
  if (reader == 0) TryTemplate(store);
  if (reader == 1) TryScene(store);
  if (reader == 2) {
    try {
      store.Load<Settings>("Fuzz");
    } catch (const Error&) {
    }
  }
  // The world outlives this input: a file left here could be found by a later input that refers to
  // "Fuzz", and a crash would then depend on earlier inputs.
  world.files->Remove(file);
  return 0;
}
