/*
 * Shortens the stick where it reaches into walls, lengthens it on request and brings it back to
 * its centre. Walls enter otherCollidersPool through CutStick; a physics step prunes that pool,
 * picks one wall, measures the overlap and hands it to SplitCubeX. That shortens the stick, drops
 * the piece, raises OnScaleChanged and starts a timed wait, which ends by joining MoveToCenter to
 * the per-frame list. MoveToCenter takes itself off once the offset is gone. The owner has to run
 * both lists, or queued walls and offsets simply stay.
 */
#include "game/player/StickController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/DelayTask.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/player/StickFeedbackView.h"
#include "game/player/StickView.h"

namespace Game::Player::Controllers {

namespace {
// Shorter overlaps than this (a tenth of a millimetre) are rounding, not a wall in the stick.
constexpr float kLeastCut = 1e-4f;
}  // namespace

StickController::StickController(Settings::PlayerSettings& playerSettings, Views::PlayerView& playerView)
    : playerView(playerView),
      playerSettings(playerSettings),
      updateAction_(std::make_shared<Engine::Event<>>()) {
  updateAction_->Join([] {});
  fixedUpdateAction_.Join([] {});
  OnScaleChanged.Join([](float) {});
  Initialize();
}

StickController::~StickController() { Dispose(); }

// The stick is centred right after the character is made, and hears when it leaves a wall.
void StickController::Initialize() {
  fixedUpdateAction_.Join(this, &StickController::TryPerformOtherPoolCollider);
  updateAction_->Join(this, &StickController::MoveToCenter);
  Views::PlayerView& view = *playerView;
  // Without a stick view or its collider, stickCollider_ stays empty; DropWallsOutOfTouch then
  // empties the queue on every step and no wall is cut.
  if (!view.HasStickView()) return;
  if (Engine::Collider* collider = view.StickView().collider.Get()) {
    // Its own handle lets Dispose leave this event without going through the player view or the
    // stick view, which may be gone by then.
    stickCollider_ = Engine::Handle<Engine::Collider>(*collider);
    collider->OnTriggerExited.Join(this, &StickController::ForgetWall);
  }
}

void StickController::CutStick(Engine::Collider& other) { otherCollidersPool.emplace_back(other); }

void StickController::ForgetWall(Engine::Collider& wall) {
  // A handle whose wall is gone yields null and so does not match here; DropWallsOutOfTouch
  // removes those.
  std::erase_if(otherCollidersPool, [&](const Engine::Handle<Engine::Collider>& w) { return w.Get() == &wall; });
}

// Has to run before the pool is searched: GetNearFromPoolCollider and the code after it follow the
// handles without a null test.
void StickController::DropWallsOutOfTouch() {
  const Engine::Collider* stick = stickCollider_.Get();
  if (!stick || !stick->isActiveAndEnabled()) {
    otherCollidersPool.clear();
    return;
  }
  std::erase_if(otherCollidersPool,
                [](const Engine::Handle<Engine::Collider>& wall) { return !wall || !wall->isActiveAndEnabled(); });
}

void StickController::UpStickScale(Engine::Vector3 scale) {
  Views::PlayerView* view = playerView.Get();
  if (!view) return;
  // The length is read before the event, y and z after it, so an observer's change to the
  // thickness survives but one to the length is overwritten. Only scale.x counts. The position is
  // untouched: length 3 with scale.x 1 becomes 4, half a unit more at each end.
  const float old = view->StickScale().x;
  OnScaleChanged.Invoke(scale.x);  // before the change: the camera reads the old length
  const Engine::Vector3 now = view->StickScale();
  view->SetStickScale(Engine::Vector3(old + scale.x, now.y, now.z));
}

// The destructor calls this too, so it can run a second time after an explicit call; the collider
// handle is empty by then. The cancellation source is null until the first cut.
void StickController::Dispose() {
  fixedUpdateAction_.Leave(this, &StickController::TryPerformOtherPoolCollider);
  updateAction_->Leave(this, &StickController::MoveToCenter);
  if (Engine::Collider* stick = stickCollider_.Get()) stick->OnTriggerExited.LeaveAll(this);
  stickCollider_.Reset();
  if (delayCentralizingCTS) delayCentralizingCTS->Cancel();
}

// Compares the walls' positions, not their near faces. An empty pool would also give 0, so the
// caller rules that out first.
std::size_t StickController::GetNearFromPoolCollider(float pivotX) const {
  std::size_t nearest = 0;
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < otherCollidersPool.size(); ++i) {
    const float gap = std::fabs(otherCollidersPool[i]->transform().position().x - pivotX);
    if (gap < best) {
      best = gap;
      nearest = i;
    }
  }
  return nearest;
}

// One wall per physics step, the one nearest to the character's pivot.
void StickController::TryPerformOtherPoolCollider() {
  DropWallsOutOfTouch();
  Views::PlayerView* view = playerView.Get();
  if (otherCollidersPool.empty() || !view || !view->HasStickView()) return;

  Engine::Physics::SyncTransforms();  // bounds as the stick and the walls stand now
  const float pivotX = view->StickMovedPivotPos().x;
  const std::size_t index = GetNearFromPoolCollider(pivotX);
  Engine::Collider& other = *otherCollidersPool[index];
  const float wallX = other.transform().position().x;
  const float d = wallX - pivotX;
  // The margin is the wall's own x scale: with the pivot at 0, a wall at 0.8 with scale 1 is
  // passed over. It stays queued and is measured again next step. A wall exactly at the pivot
  // stops here too, so the direction below has a real side.
  if (std::fabs(d) <= other.transform().localScale().x) return;  // the body itself will meet it

  const float direction = d > 0.0f ? 1.0f : -1.0f;
  const Engine::Bounds stick = view->StickView().Collider().bounds();
  const Engine::Bounds wall = other.bounds();
  const float stickEnd = d > 0.0f ? stick.max.x : stick.min.x;
  const float wallFace = d > 0.0f ? wall.min.x : wall.max.x;
  // Right side: stick end 2 and wall face 1.5 give -0.5. Left side: end -2 and face -1.5 give
  // +0.5. Multiplied by direction, an overlap is negative on both sides.
  const float pointDelta = wallFace - stickEnd;
  // A stick that no longer reaches into the wall (it moved away, or this wall was queued twice
  // and is cut already) loses nothing.
  if (pointDelta * direction < -kLeastCut) SplitCubeX(pointDelta, direction, wall.min.z);

  otherCollidersPool.erase(otherCollidersPool.begin() + static_cast<std::ptrdiff_t>(index));
  // Walls further out on the side just cut lie beyond the stick's new end.
  const bool othersBeyond = std::all_of(otherCollidersPool.begin(), otherCollidersPool.end(),
                                        [&](const Engine::Handle<Engine::Collider>& w) {
                                          const float x = w->transform().position().x;
                                          return d <= 0.0f ? x < wallX : x > wallX;
                                        });
  // A single wall on the other side, or at the same x, keeps the whole queue. Walls beyond the cut
  // then go one at a time in later steps, as their measurement finds no overlap.
  if (othersBeyond) otherCollidersPool.clear();
}

// Example: a stick from -2 to 2 with pointDelta -0.5 and direction 1 shrinks from 4 to 3.5 and its
// centre moves from 0 to -0.25, so it spans -2 to 1.5. The piece is 0.5 long, centred at 1.75, and
// fills exactly the 1.5 to 2 that was lost.
void StickController::SplitCubeX(float pointDelta, float direction, float dropZPos) {
  Views::PlayerView& view = *playerView;
  const Engine::Vector3 old = view.StickScale();
  const Engine::Vector3 centre = view.StickPos();
  const float cut = std::fabs(pointDelta);
  const float length = old.x - cut;
  view.SetStickScale(Engine::Vector3(length, old.y, old.z));
  // With the new length this keeps the far end in place and brings the cut end to the wall.
  view.SetStickPos(Engine::Vector3(centre.x + pointDelta / 2.0f, centre.y, centre.z));
  // Read back after the move, because the piece's place and the new end are both reckoned from the
  // new centre.
  const Engine::Vector3 stick = view.StickPos();
  const float x = stick.x;
  Engine::GameObject* piece = SpawnDropCube(x + direction * length / 2.0f + direction * cut / 2.0f, cut, dropZPos);
  if (view.HasStickView())
    if (auto* looks = view.StickView().GetComponent<Views::StickFeedbackView>())
      looks->Cut(piece, Engine::Vector3(x + direction * length / 2.0f, stick.y, stick.z), direction);
  OnScaleChanged.Invoke(-cut);

  if (delayCentralizingCTS) delayCentralizingCTS->Cancel();
  // The waiting task holds the list weakly, so a wait that outlasts this controller does not keep
  // the list alive.
  std::weak_ptr<Engine::Event<>> list = updateAction_;
  delayCentralizingCTS = std::make_unique<Engine::CancellationSource>(
      Engine::DelayTask(playerSettings.DelayBeforCentralize, [list, self = this] { SetupCentalize(list, self); }));
}

Engine::GameObject* StickController::SpawnDropCube(float fallingCubePos, float fallingCubeSize, float dropZPos) {
  const Engine::TemplateDef* piece = playerSettings.DropStickPref.get();
  if (!piece) {
    Engine::Log::Warning("player", "PlayerSettings.DropStickPref is not set: the cut piece of the stick is not shown");
    return nullptr;
  }
  const Views::PlayerView& view = *playerView;
  const Engine::Vector3 stickScale = view.StickScale();
  const Engine::Vector3 stickPos = view.StickPos();
  Engine::GameObject& drop = Engine::Instantiate(*piece);
  drop.transform().SetLocalScale(Engine::Vector3(fallingCubeSize, stickScale.y, stickScale.z));
  drop.transform().SetPosition(Engine::Vector3(fallingCubePos, stickPos.y, dropZPos));
  // A template that brings its own body keeps it; otherwise one is added so that physics can move
  // the piece.
  if (!drop.GetComponent<Engine::Rigidbody>()) drop.AddComponent<Engine::Rigidbody>();
  Engine::Destroy(&drop, 2.0f);
  return &drop;
}

// Worker thread: only joins the list, which may already belong to nobody.
void StickController::SetupCentalize(const std::weak_ptr<Engine::Event<>>& list, StickController* self) {
  if (std::shared_ptr<Engine::Event<>> actions = list.lock()) actions->Join(self, &StickController::MoveToCenter);
}

void StickController::MoveToCenter() {
  Views::PlayerView* view = playerView.Get();
  // While gliding is not allowed the method stays joined, so the glide goes on by itself once the
  // owner allows it again.
  if (!centralizeAllowed_ || !view) return;
  // Each frame covers a share of what is left: with an offset of 0.5 and a product of 0.1 the
  // stick moves to 0.45, then 0.405.
  const Engine::Vector3 moved = Engine::Vector3::Lerp(view->StickLocPos(), Engine::Vector3::zero,
                                                      playerSettings.CentralizeLerp * Engine::Time::deltaTime());
  view->SetStickLocPos(moved);
  // Such steps shrink with the distance and would not arrive, so the last hundredth is snapped to
  // zero and the per-frame work ends.
  if (moved.magnitude() < 0.01f) {
    view->SetStickLocPos(Engine::Vector3::zero);
    updateAction_->Leave(this, &StickController::MoveToCenter);
  }
}

}  // namespace Game::Player::Controllers
