#pragma once
#include "engine/core/Async.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/anim/Animator.h"

namespace QuorlinCommon::Quest {

/// A window of the quest module's own small window layer: `Root` is shown and hidden, the
/// animator holds the states "Appear" and "Disappear".
class BaseWindow : public Engine::Component {
 public:
  /// Activates Root and starts "Appear" without waiting for it (a failure is logged).
  virtual void Show();
  /// Plays "Disappear" to its end, then deactivates Root.
  virtual void Hide();
  /// Hide, completing once Root is inactive; a hide that fails leaves Root active.
  virtual Engine::Async<void> HideAwaitable();

  /// Designer fields "Animator" and "Root", for the windows' own tables.
  template <class S>
  static void DescribeBase(Engine::Fields<S>& f) {
    f.Field("Animator", &S::Animator).Field("Root", &S::Root);
  }

  Engine::Handle<Engine::Animator> Animator;
  Engine::Handle<Engine::GameObject> Root;
};

}  // namespace QuorlinCommon::Quest
