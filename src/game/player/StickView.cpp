/*
 * Gives checked access to the stick's parts and turns the stick about a point, at once or spread
 * over frames, carrying a player along if one is given. A spread rotation takes its first share
 * inside the call and then waits in rotations_, where Update advances it through Step until its
 * time is up or something it needs is gone. Each share goes through the immediate RotateAround, so
 * both forms place stick and player by the same rule.
 */
#include "game/player/StickView.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game::Player::Views {
namespace {

template <typename T>
T& Part(const StickView& view, const Engine::Handle<T>& part, const char* field) {
  // Null stands both for a field left unset and for a part destroyed since, hence one message for
  // the two.
  if (T* found = part.Get()) return *found;
  throw Engine::Error("StickView on \"" + view.gameObject().name() + "\": the part \"" + field +
                      "\" is not set or is gone; set it in the character's template");
}

}  // namespace

Engine::Transform& StickView::FirstBoneTransform() const { return Part(*this, firstBoneTransform, "firstBoneTransform"); }
Engine::Transform& StickView::LastBoneTransform() const { return Part(*this, lastBoneTransform, "lastBoneTransform"); }
Engine::Transform& StickView::HandBoneTransform() const { return Part(*this, handBoneTransform, "handBoneTransform"); }
Engine::Transform& StickView::HandBoneMirroredTransform() const {
  return Part(*this, handBoneMirroredTransform, "handBoneMirroredTransform");
}
Engine::Collider& StickView::Collider() const { return Part(*this, collider, "collider"); }

// Unlike the parts read through Part, a missing animator is no error: the trigger is just not set.
void StickView::Shake() {
  if (Engine::Animator* a = animator.Get()) a->SetTrigger("shake");
}

// An existing body is reused, so repeated calls return the same one.
Engine::Rigidbody& StickView::GiveOwnBody() {
  if (auto* body = gameObject().GetComponent<Engine::Rigidbody>()) return *body;
  return gameObject().AddComponent<Engine::Rigidbody>();
}

// Turns about the world x axis through the point, so the stick's x position stays as it was. The
// player is placed from the hand bone after the turn and is not rotated itself: offsets 0.2 and 1
// put it 0.2 lower in x and 1 below the bone, at the same z.
void StickView::RotateAround(float resAngle, Engine::Transform& point, Engine::Transform* player, float playerOffsetX,
                             float playerOffsetY) {
  const Engine::Quaternion turn = Engine::Quaternion::AngleAxis(resAngle, Engine::Vector3::right);
  const Engine::Vector3 pivot = point.position();
  Engine::Transform& self = transform();
  self.SetPositionAndRotation(pivot + turn * (self.position() - pivot), turn * self.rotation());
  if (player) player->SetPosition(HandBoneTransform().position() + Engine::Vector3(-playerOffsetX, -playerOffsetY, 0.0f));
}

void StickView::RotateAround(float resAngle, float duration, Engine::Transform& point, Engine::Transform* player,
                             std::function<void()> callback, float playerOffsetX, float playerOffsetY) {
  // hasPlayer tells a rotation that never had a player from one whose player has since gone; the
  // handle is null in both cases.
  Rotation r{resAngle,         duration, 0.0f, Engine::Handle<Engine::Transform>(point),
             Engine::Handle<Engine::Transform>(player), player != nullptr, std::move(callback),
             playerOffsetX,    playerOffsetY, Engine::Time::frameCount()};
  if (Step(r)) rotations_.push_back(std::move(r));
}

// Returns whether the rotation goes on. The end is tested before turning, so the callback comes
// one step after the last share: 90 degrees over 0.5 s at 0.125 s a frame gives four turns of
// 22.5, then the callback. This test also keeps a zero duration from reaching the division below.
bool StickView::Step(Rotation& r) {
  if (r.elapsed >= r.duration) {
    if (r.callback) r.callback();
    return false;
  }
  Engine::Transform* point = r.point.Get();
  Engine::Transform* player = r.player.Get();
  // Ends the rotation without its callback, so a caller can't count on being called back.
  if (!point || (r.hasPlayer && !player)) return false;  // what it turned about or carried is gone
  const float dt = Engine::Time::deltaTime();
  RotateAround(r.resAngle * dt / r.duration, *point, player, r.playerOffsetX, r.playerOffsetY);
  r.elapsed += dt;
  return true;
}

// Spread rotations take one share a frame; one started this frame already took its first.
void StickView::Update() {
  if (rotations_.empty()) return;
  const long frame = Engine::Time::frameCount();
  // The two lists trade places, so their storage serves every frame: no allocation per frame.
  running_.swap(rotations_);  // rotations_ is now empty, for rotations the callbacks start
  std::size_t kept = 0;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    // A rotation started earlier in this frame is kept without a step, or it would turn twice in
    // one frame.
    if (running_[i].startFrame != frame && !Step(running_[i])) continue;
    // Survivors move down over finished entries and keep their order; the test avoids moving an
    // entry onto itself.
    if (kept != i) running_[kept] = std::move(running_[i]);
    ++kept;
  }
  running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(kept), running_.end());
  // Callbacks run while running_ is being walked, so what they start goes to rotations_ and is
  // added only now; adding it directly could move the entries under the loop.
  for (Rotation& r : rotations_) running_.push_back(std::move(r));  // started by a callback just now
  rotations_.clear();
  // Leaves running_ empty, which the swap at the start of the next Update relies on.
  rotations_.swap(running_);
}

void StickView::Describe(Engine::Fields<StickView>& f) {
  f.Field("animator", &StickView::animator)
      .Field("firstBoneTransform", &StickView::firstBoneTransform)
      .Field("lastBoneTransform", &StickView::lastBoneTransform)
      .Field("handBoneTransform", &StickView::handBoneTransform)
      .Field("handBoneMirroredTransform", &StickView::handBoneMirroredTransform)
      .Field("collider", &StickView::collider);
}

}  // namespace Game::Player::Views
