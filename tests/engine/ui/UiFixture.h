#pragma once
// A headless runtime with a UI and a scripted pointer: tests build canvases in code (or from
// templates), then press, move and release the pointer one frame at a time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/IPointerSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace UiTest {

using namespace Engine;
using namespace Engine::Ui;

// Plays back whatever the test put in `next`, the press and release edges for one frame only.
class ScriptedPointer final : public IPointerSource {
 public:
  PointerFrame next;
  PointerFrame Poll(long) override {
    PointerFrame out = next;
    next.wentDown = next.wentUp = false;
    return out;
  }
};

struct UiFixture : ::testing::Test {
  Runtime runtime;
  std::shared_ptr<ScriptedPointer> pointer = std::make_shared<ScriptedPointer>();
  UiSystem& ui;

  UiFixture() : ui((Screen::SetSize(1080, 1920), runtime.Module<UiSystem>())) {
    runtime.Module<InputSystem>().SetSource(pointer);
  }

  // A canvas at the reference size unless the screen says otherwise.
  Canvas& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject& go = GameObject::Create(name);
    go.AddComponent<RectTransform>();
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
  }

  // A child rectangle; anchors default to the parent's centre.
  RectTransform& MakeRect(Component& parent, const std::string& name, Vector2 position, Vector2 size,
                          Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f}) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetParent(&parent.transform(), false);
    RectTransform& r = go.AddComponent<RectTransform>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
  }

  // A rectangle with an image: something the pointer can hit.
  RectTransform& MakeImage(Component& parent, const std::string& name, Vector2 position, Vector2 size) {
    RectTransform& r = MakeRect(parent, name, position, size);
    r.gameObject().AddComponent<Image>();
    return r;
  }

  // One frame each.
  void Frame() { runtime.loop().Frame(1.0 / 60.0); }
  void Press(Vector2 at) {
    pointer->next = {true, true, false, at};
    Frame();
  }
  void MoveTo(Vector2 at) {
    pointer->next.position = at;
    Frame();
  }
  void Release(Vector2 at) {
    pointer->next = {false, false, true, at};
    Frame();
  }
  void Tap(Vector2 at) {
    Press(at);
    Release(at);
  }
  // Press at `from`, move there in `steps` frames, release.
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
    Release(to);
  }

  static Vector2 Center(RectTransform& r) { return r.screenRect().center(); }
};

inline void ExpectRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.width, expected.width, tolerance);
  EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace UiTest
