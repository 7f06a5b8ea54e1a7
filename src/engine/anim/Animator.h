#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorControllerDef.h"
#include "engine/anim/ClipBinding.h"
#include "engine/scene/Component.h"

namespace Engine {

class IAnimationEventReceiver;

enum class AnimatorUpdateMode {
  Normal,        // game time: follows the time scale
  UnscaledTime,  // frame time regardless of the time scale (menus shown while the game is paused)
};

/// Plays a controller's states on this object and the parts under it, driven by triggers and
/// float parameters the game sets.
///
/// Where it runs: every active and enabled animator is stepped once a frame by AnimatorSystem,
/// in the Update phase after the components' Update and the container's per-frame ticks (hook
/// order AnimatorSystem::kUpdateOrder). So a trigger set in Update switches the state that
/// same frame; one set in a fixed step or a physics callback, the next frame. Poses are written
/// before the fixed steps, LateUpdate (camera) and drawing.
///
/// One step: at most one transition (any-state transitions first, then the current state's,
/// each in the controller's order; the first whose parts all hold fires), then the state's time
/// advances by delta × speed × the state's speed, the clip's pose is written, and the events the
/// pass crossed are sent, in time order, each at most once a step (a long frame that laps a
/// looped clip sends them once). Keeping its state while switched off, an animator carries on
/// where it stopped when switched on again.
///
/// Bad data never crashes it: unknown states, clips and parameters are logged once and ignored.
class Animator final : public Component {
 public:
  Animator();

  /// Uses `controller` (null: none): parameters take their defaults and the default state starts
  /// at time 0. Its pose is written on the next step.
  void SetController(std::shared_ptr<const AnimatorControllerDef> controller);
  void SetController(AnimatorControllerDef controller);
  /// The controller in use, or null.
  const AnimatorControllerDef* controller() const { return controller_.get(); }

  /// Sets a trigger; it stays set until a transition consumes it or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  /// True while the trigger is set and not yet consumed.
  bool IsTriggerSet(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  /// The float's value; 0 for an unknown name.
  float GetFloat(const std::string& name) const;

  /// Switches to `stateName` at once, at `normalizedTime` of its clip, and writes that pose now.
  /// False (and a warning) when the controller has no such state.
  bool Play(const std::string& stateName, float normalizedTime = 0.0f);
  /// The playing state's name; empty without a controller.
  const std::string& currentStateName() const;
  bool IsInState(const std::string& stateName) const { return controller_ && currentStateName() == stateName; }
  /// Time in the playing state over its clip's length, counting passes (1.5 = half through the
  /// second pass of a looped clip; a clamped clip keeps counting past 1 while it holds its end).
  float normalizedTime() const;
  /// The playing state's clip, or null.
  const AnimationClipDef* currentClip() const;
  /// The first clip of the controller named `clipName`, or null (with its length for waits).
  const AnimationClipDef* FindClip(const std::string& clipName) const;

  /// Playback rate of every state; values below 0 (or not a number) count as 0.
  float speed() const { return speed_; }
  void SetSpeed(float speed);
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  /// One step of `seconds` (before speed). AnimatorSystem calls it each frame; tests may too.
  void Advance(float seconds);
  /// Finds the animated parts again by path (after the hierarchy under the animator changed).
  void Rebind();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Parameter {
    const AnimatorParameterDef* def;
    float value;
    bool set;  // triggers
  };
  struct Condition {
    int parameter;
    AnimatorConditionMode mode;
    float threshold;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    int trigger;     // -1: none
    float exitTime;  // below 0: none
    std::vector<Condition> conditions;
    bool canTransitionToSelf;
  };
  struct DueEvent {
    double at;  // seconds into the state
    const AnimationEventDef* event;
  };
  struct State {
    const AnimatorStateDef* def;
    const AnimationClipDef* clip;
    std::unique_ptr<ClipBinding> binding;
  };

  void BuildStates();
  void BuildParameters();
  void BuildTransitions();
  int ParameterIndex(const std::string& name, AnimatorParameterType type) const;
  Parameter* FindParameter(const std::string& name, AnimatorParameterType type, const char* use);
  void WarnOnce(const std::string& key, const std::string& text);

  bool TryTransition();
  bool Holds(const Transition& t) const;
  void Enter(int state, float normalizedStart);
  double ClipLength() const;
  float ClipTime() const;
  void WritePose();
  void SendEvents(double from, double to, bool includeFrom);
  void SendEvent(const AnimationClipDef& clip, const std::string& function);

  std::shared_ptr<const AnimatorControllerDef> controller_;
  std::vector<State> states_;
  std::vector<Parameter> parameters_;
  std::vector<Transition> transitions_;
  int current_ = -1;
  double time_ = 0.0;         // seconds in the current state, counting passes
  bool justEntered_ = false;  // events at the entry time still to be sent
  unsigned generation_ = 0;   // grows on every state entry and controller change
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool registered_ = false;
  std::set<std::string> warned_;
  // Storage for the events of one advance and the receivers of one event, kept between frames.
  std::vector<DueEvent> dueSpare_;
  std::vector<IAnimationEventReceiver*> receiversSpare_;
};

}  // namespace Engine
