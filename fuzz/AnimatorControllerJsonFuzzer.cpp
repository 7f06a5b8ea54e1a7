// Arbitrary bytes as an animator controller file: it is read, and when accepted it drives an
// animator on a small character through every state, trigger and float it names.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace {

void Drive(std::shared_ptr<const Engine::AnimatorControllerDef> def) {
  Engine::Runtime runtime;
  Engine::GameObject& hero = Engine::GameObject::Create("Hero");
  Engine::GameObject& body = Engine::GameObject::Create("Body");
  body.transform().SetParent(&hero.transform(), false);
  Engine::GameObject::Create("Hands").transform().SetParent(&body.transform(), false);
  Engine::Animator& animator = hero.AddComponent<Engine::Animator>();
  animator.SetController(def);
  for (const Engine::AnimatorParameterDef& p : def->parameters) {
    if (p.type == Engine::AnimatorParameterType::Trigger)
      animator.SetTrigger(p.name);
    else
      animator.SetFloat(p.name, 1e30f);
    runtime.loop().Frame(1.0 / 60.0);
  }
  for (const Engine::AnimatorStateDef& s : def->states) {
    animator.Play(s.name, 0.5f);
    runtime.loop().Frame(0.37);
  }
  runtime.loop().Frame(1e6);  // a very long frame
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Engine::Log::SetSink([](Engine::LogLevel, std::string_view, std::string_view) {}), true);
  (void)quiet;
  nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  std::shared_ptr<const Engine::AnimatorControllerDef> def;
  try {
    def = std::make_shared<const Engine::AnimatorControllerDef>(
        Engine::AnimatorControllerDef::FromJson(json, "fuzz.json"));
  } catch (const Engine::Error&) {
    return 0;  // refused with a message: fine
  }
  // An accepted controller only names what it holds.
  for (const Engine::AnimatorStateDef& s : def->states)
    if (!s.clip.empty() && !def->FindClip(s.clip)) __builtin_trap();
  for (const Engine::AnimatorTransitionDef& t : def->transitions)
    if (!def->FindState(t.to) || (!t.fromAnyState() && !def->FindState(t.from))) __builtin_trap();
  Drive(def);
  return 0;
}
