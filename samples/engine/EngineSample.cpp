/*
 * Runs a small scene through the engine without opening a window and gathers what happened into a
 * report. The loop gets a simulated clock, and the registries and the store are filled before the
 * loader starts and the scene is loaded. After the requested frames the counters are read from the
 * beacons and the metronome; only then are the beacons destroyed and the scene unloaded.
 */
#include "samples/engine/EngineSample.h"

#include <sstream>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/InstallerRegistry.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/Context.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "samples/engine/SampleBeacon.h"
#include "samples/engine/SampleInstaller.h"

namespace Sample {
namespace {

// One list is handed to each root in turn, so beacons nested below a root are found too. The front
// of the list is the beacon whose travel gets reported.
std::vector<SampleBeacon*> BeaconsIn(Engine::Scene& scene) {
  std::vector<SampleBeacon*> out;
  for (Engine::GameObject* root : scene.GetRootGameObjects()) root->GetComponentsInChildren<SampleBeacon>(out, true);
  return out;
}


}  // namespace

EngineSampleReport RunEngineSample(const std::filesystem::path& assetsRoot, int frames) {
  Engine::Runtime runtime;
  runtime.loop().SetSimulatedClock(std::make_shared<Engine::SimulatedClock>());

  Engine::ComponentRegistry components;
  Engine::RegisterEngineComponents(components);
  components.Register<SampleBeacon>("SampleBeacon");
  Engine::InstallerRegistry installers;
  installers.Register<SampleInstaller>("SampleInstaller");
  Engine::ResourceStore store(components);
  store.SetRoot(assetsRoot);
  store.SetInstallers(installers);
  store.SetProjectFile("");  // the game's project context is not the sample's
  Engine::SceneLoader loader(store, runtime.scenes());
  loader.StartProject();

  Engine::Scene& scene = runtime.scenes().LoadScene("Samples/EngineSample");
  // These raw pointers do not own the beacons, so everything needed from them is read before the
  // Destroy calls below.
  std::vector<SampleBeacon*> beacons = BeaconsIn(scene);
  Engine::Vector3 start = beacons.empty() ? Engine::Vector3::zero : beacons.front()->transform().position();
  auto& metronome = loader.ContextOf(scene)->GetContainer().Resolve<SampleMetronome>();

  runtime.loop().RunFrames(frames, 1.0 / 60.0);

  EngineSampleReport report;
  report.frames = Engine::Time::frameCount();
  report.beacons = static_cast<int>(beacons.size());
  for (SampleBeacon* b : beacons) {
    report.beats += b->beats();
    report.finishedTweens += b->arrived() ? 1 : 0;
  }
  // The straight line from start to end, not the length of the path. Without beacons it keeps its
  // default of 0.
  if (!beacons.empty()) report.travelled = Engine::Vector3::Distance(beacons.front()->transform().position(), start);
  report.ticks = metronome.ticks();
  report.delayedCalls = metronome.delayedCalls();
  report.realTimeCalls = metronome.realTimeCalls();

  for (SampleBeacon* b : beacons) Engine::Destroy(&b->gameObject());
  // This extra frame runs after the frame count was read, so the report does not include it. The
  // objects are counted after it and before the scene is unloaded.
  runtime.loop().Frame(1.0 / 60.0);
  report.objectsLeft = scene.objectCount();
  runtime.scenes().UnloadScene(scene);
  return report;
}

std::string Describe(const EngineSampleReport& r) {
  std::ostringstream out;
  out << "engine sample: " << r.frames << " frames, " << r.beacons << " beacons, " << r.beats << " beats, "
      << r.ticks << " ticks, " << r.delayedCalls << " delayed call(s), " << r.realTimeCalls
      << " real-time call(s), " << r.finishedTweens << " finished slide(s), first beacon travelled " << r.travelled
      << " m, " << r.objectsLeft << " object(s) left after teardown";
  return out.str();
}

}  // namespace Sample
