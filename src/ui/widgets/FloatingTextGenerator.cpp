/*
 * Places short-lived text objects in the world from one template. The four public forms differ
 * only in how they give the place and whether they give a colour; each reduces to a position, a
 * rotation and an optional colour, and hands these to Spawn, which does the creating, timing and
 * filling.
 */
#include "ui/widgets/FloatingTextGenerator.h"

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/widgets/FloatingTextView.h"

namespace UI::Widgets {

namespace {
// Shifts along the y axis only, whatever the transform's rotation: y 2 with an offset of 1.5 gives
// 3.5. The transform itself is not moved.
Engine::Vector3 Above(const Engine::Transform& transform, float yOffset) {
  Engine::Vector3 p = transform.position();
  p.y += yOffset;
  return p;
}
}  // namespace

FloatingTextGenerator::FloatingTextGenerator(FloatingTextSettings& settings) : settings(settings) {}

FloatingTextView* FloatingTextGenerator::SpawnFTWith(Engine::Vector3 position, Engine::Quaternion rotation,
                                                     const std::string& text, Engine::Color color) {
  // The pointer refers to this call's own parameter, so Spawn may use it only until it returns.
  return Spawn(position, rotation, text, &color);
}

FloatingTextView* FloatingTextGenerator::SpawnFTWith(const Engine::Transform& transform, float yOffset,
                                                     const std::string& text, Engine::Color color) {
  return Spawn(Above(transform, yOffset), transform.rotation(), text, &color);
}

FloatingTextView* FloatingTextGenerator::SpawnFTWith(const Engine::Transform& transform, float yOffset,
                                                     const std::string& text) {
  // A null colour means SetColor is not called, which leaves the template's colour in place.
  return Spawn(Above(transform, yOffset), transform.rotation(), text, nullptr);
}

FloatingTextView* FloatingTextGenerator::SpawnFTWith(Engine::Vector3 position, Engine::Quaternion rotation,
                                                     const std::string& text) {
  return Spawn(position, rotation, text, nullptr);
}

FloatingTextView* FloatingTextGenerator::Spawn(Engine::Vector3 position, Engine::Quaternion rotation,
                                               const std::string& text, const Engine::Color* color) {
  if (!settings.Prefab) {
    Engine::Log::Warning("ui", "FloatingTextSettings has no Prefab: the text \"" + text + "\" is not shown");
    return nullptr;
  }
  Engine::GameObject& copy = Engine::Instantiate(*settings.Prefab, position, rotation);
  // Scheduled before the view is looked up, so a copy whose template lacks the view is still
  // removed after Lifetime.
  Engine::Destroy(&copy, settings.Lifetime);
  FloatingTextView* view = copy.GetComponent<FloatingTextView>();
  if (!view) {
    Engine::Log::Warning("ui", "The floating text template \"" + settings.Prefab.path() +
                                   "\" has no FloatingTextView on its root");
    // Null here does not mean that nothing was created: the copy stays in the scene until its
    // Lifetime ends.
    return nullptr;
  }
  if (color) view->SetColor(*color);
  view->SetText(text);
  // The copy is already due for destruction, so callers should not keep this pointer beyond
  // Lifetime.
  return view;
}

}  // namespace UI::Widgets
