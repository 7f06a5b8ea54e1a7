#pragma once
#include <string>

#include "engine/core/Vector3.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game/player/camera/CameraShake.h"

namespace Engine {
class Transform;
}

namespace Game::Player {

/// The root of the camera rig. Every late frame, while following, it puts its own object on the
/// target's world position (no easing) and eases the camera holder (`offsetTransform`, a child
/// of the root carrying the camera) from its current local offset toward `targetOffset` at
/// `smothnessOffset` per second. Gameplay only changes what is followed and where the holder
/// heads: the running offset, a pull-back as the stick grows, a side view during a vault
/// stretch, a fixed world height while the character flies, and the view of the scales.
///
/// The running offset is the designer's `offset`, saved as `defaultOffset` when the rig wakes
/// (so code that builds a rig sets the fields on an inactive object, then activates it). A
/// rig without a holder raises an Engine::Error from every operation that needs it. Frame
/// thread only.
///
/// Two looks on top, which nothing of the game reads back: a shake (`Shake`) throws the holder
/// about its place for a moment, following or not, and is taken off before any operation here
/// reads or sets the holder, so offsets and heights never carry it; and a stopped rig can keep
/// watching a target (`KeepInView`), turning the holder toward it and leaning over it at the
/// height it stopped at, so a runner falling off the track stays on screen. Both play only while frames are drawn: a headless run
/// never pays for them.
class CameraFollower final : public Engine::Component {
 public:
  /// Seconds of the holder's rotation tween when a vault stretch begins or ends.
  static constexpr float STATE_ROTATION_DURATION = 0.45f;

  /// Follows `target` from the next frame; the holder goes to the current offset at once.
  void StartFollow(Engine::Transform& target);
  /// Stops following; the root stays put and the holder jumps back to the running offset.
  void StopFollow();

  /// A vault stretch begins: head for `jumpOffset`, turn to `jumpAngle`, remember where to return.
  void SetJumpUsingStickState();
  /// A vault stretch ended: head back to the remembered offset, turn to `angle`; from now on
  /// AddOffset aims x at 0.
  void SetDefaultState();
  /// The scales are shown: head for `scalesOffset`.
  void SetScalesState();
  /// With `flag`, the holder keeps its current world height (x and z still follow). Without
  /// it, and with `revertOffset`, the holder heads back to the offset it had when the height
  /// was fixed.
  void SetIgnoreYPos(bool flag, bool revertOffset);

  /// Pulls the holder back by `value` (and up by half of it), from its current offset.
  void AddOffset(float value);
  /// Heads back to the running offset and turns the holder to `angle` at once.
  void ResetTargetOffset();

  /// Shakes the camera as `shake` says; a stronger shake still playing is not cut short by a
  /// weaker one. Nothing when frames are not drawn or the shake is empty.
  void Shake(const CameraShake& shake);
  /// While the rig is stopped, turns the holder toward `watched` and leans it over to
  /// `watchDistance` behind it, never lower than it was (both at `watchSmoothness` per second),
  /// until the next StartFollow or StopFollow: a runner falling past the track's edge stays in
  /// sight. Nothing when frames are not drawn.
  void KeepInView(Engine::Transform& watched);

  /// Applies a local offset to the holder and remembers it as the last local one.
  void UpdateOffsetLocal(Engine::Vector3 offset);
  /// Applies a local offset but puts the holder at world height `worldY`.
  void UpdateOffsetWorld(Engine::Vector3 localOffset, float worldY);

  // Read access to the rig's state (tests, debugging).
  /// Where the shake has thrown the holder this frame (zero when still).
  Engine::Vector3 ShakeOffset() const { return shakeApplied_; }
  Engine::Transform* Watched() const { return watched_.Get(); }
  Engine::Transform* Target() const { return target.Get(); }
  bool CanMove() const { return canMove; }
  bool ZeroX() const { return zeroX; }
  Engine::Vector3 DefaultOffset() const { return defaultOffset; }
  Engine::Vector3 TargetOffset() const { return targetOffset; }
  Engine::Vector3 PrevOffset() const { return prevOffset; }
  Engine::Vector3 BufferedOffset() const { return bufferedOffset; }
  float YWorld() const { return yWorld; }

  /// Designer fields: "jumpOffset", "jumpAngle", "scalesOffset", "angle", "offset",
  /// "smothnessOffset", "offsetTransform", and the looks "cutShake", "deathShake" (CameraShake
  /// records), "watchSmoothness" (more than 0, at most 60) and "watchDistance" (0 to 20).
  static void Describe(Engine::Fields<CameraFollower>& f);

  // Designer fields.
  Engine::Vector3 jumpOffset;       // holder offset in a vault stretch
  Engine::Vector3 jumpAngle;        // holder world rotation (Euler degrees) in a vault stretch
  Engine::Vector3 scalesOffset;     // holder offset while the scales are shown
  Engine::Vector3 angle;            // holder world rotation (Euler degrees) while running
  Engine::Vector3 offset;           // the holder's current local offset; designer value: the running offset
  float smothnessOffset = 5.0f;     // easing rate of the offset, per second
  Engine::Handle<Engine::Transform> offsetTransform;  // the camera holder
  CameraShake cutShake;           // when a wall cuts the stick
  CameraShake deathShake;         // when the runner is struck down or falls
  float watchSmoothness = 4.0f;   // easing rate of the holder toward a watched target, per second
  float watchDistance = 3.0f;     // metres behind a watched target the holder leans over to

  /// What `watchSmoothness` and `watchDistance` must be ("" when they will do).
  static std::string WatchSmoothnessFault(float perSecond);
  static std::string WatchDistanceFault(float metres);

  /// The holder keeps a fixed world height (the vault also clears it directly).
  bool ignoreYPos = false;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::Transform& Holder() const;
  void RotateHolder(Engine::Vector3 eulerAngles);
  /// Takes this frame's shake off the holder (before anything reads or sets it).
  void Settle();
  /// Puts the shake of this moment on the holder.
  void ApplyShake();
  void Watch();

  Engine::Handle<Engine::Transform> target;  // empty when not following
  bool canMove = false;
  bool zeroX = false;
  Engine::Vector3 defaultOffset;
  Engine::Vector3 targetOffset;
  Engine::Vector3 prevOffset;
  Engine::Vector3 bufferedOffset;
  float yWorld = 0.0f;
  Engine::Tween rotationTween;  // the holder's running state rotation, replaced by the next one

  CameraShake shake_;             // the shake playing (none: zero duration)
  float shakeElapsed_ = 0.0f;
  Engine::Vector3 shakeApplied_;  // what the shake added to the holder's local position
  Engine::Handle<Engine::Transform> watched_;
};

}  // namespace Game::Player
