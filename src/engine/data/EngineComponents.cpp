#include "engine/data/EngineComponents.h"

#include "engine/data/AnimatorControllerAsset.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ResourceStore.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Animator>("Animator", [](Fields<Animator>& f) {
    f.Setter<AssetRef<const AnimatorControllerDef>>(
         "controller", [](Animator& a, const AssetRef<const AnimatorControllerDef>& c) { a.SetController(c.shared()); })
        .Setter<float>("speed", [](Animator& a, float speed) { a.SetSpeed(speed); })
        .Setter<AnimatorUpdateMode>("updateMode", [](Animator& a, AnimatorUpdateMode mode) { a.SetUpdateMode(mode); });
  });
}

}  // namespace Engine
