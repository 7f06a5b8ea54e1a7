/*
 * Runs a controller as a state machine: it turns the definition into states, parameters and
 * transitions linked by index, then steps through them. SetController builds these tables and
 * enters the start state. Advance is the per-frame path: it takes a transition if one holds, moves
 * time_, writes the pose through the state's ClipBinding, then sends the events lying between the
 * old and new time. Receivers may call back into the animator while events go out, so generation_
 * tells the sending loop when the state it works for has been left. The tables point into the
 * controller's data, which controller_ keeps alive.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {
// Above 0, so normalizedTime can divide by it and exit times work in such a state too.
constexpr double kEmptyStateLength = 1.0;  // a state without a clip counts time as if 1 s long

// Infinity counts as 0 along with NaN and negatives, so time_ cannot run backwards or turn into
// NaN.
float Sanitised(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

// When the event at `at` seconds of a pass is next met in (from, to] (or [from, to]): for a
// looped clip every `length` seconds, otherwise once. Negative when it is not met.
double EventCrossing(double at, double length, bool loop, double from, double to, bool includeFrom) {
  // With `at` 0.4, a looped length of 0.8 and the range (1.0, 1.3], passes is ceil(0.75) = 1 and t
  // becomes 1.2, which is met. In a range that begins at 1.2, the event was already sent, so t
  // moves on to 2.0.
  double t = at;
  if (loop && length > 0.0) {
    double passes = std::ceil((from - at) / length);
    // The clamp matters for an event at the very end of a clip: from 0 the division gives -1, and
    // without the clamp t would land on 0, a pass too early.
    t = at + std::max(0.0, passes) * length;
    if (!includeFrom && t <= from) t += length;
  } else if (!includeFrom && t <= from) {
    return -1.0;
  }
  return t >= from && t <= to ? t : -1.0;
}
}  // namespace

// ---- controller -------------------------------------------------------------------------

void Animator::SetController(AnimatorControllerDef controller) {
  SetController(std::make_shared<const AnimatorControllerDef>(std::move(controller)));
}

void Animator::SetController(std::shared_ptr<const AnimatorControllerDef> controller) {
  // State and Parameter keep raw pointers into the old definition, so the tables are emptied
  // before anything reads them again.
  controller_ = std::move(controller);
  // Needed even though Enter raises it too: with a null or stateless controller Enter is not
  // reached, and an event loop under way must still stop.
  ++generation_;
  states_.clear();
  parameters_.clear();
  transitions_.clear();
  warned_.clear();  // each controller's faults are reported once
  current_ = -1;
  if (!controller_) return;
  BuildStates();
  BuildParameters();
  BuildTransitions();
  if (states_.empty()) return;
  int start = 0;
  if (!controller_->defaultState.empty()) {
    auto it = std::find_if(states_.begin(), states_.end(),
                           [&](const State& s) { return s.def->name == controller_->defaultState; });
    // An unknown default name falls back to index 0, the first state.
    if (it != states_.end())
      start = static_cast<int>(it - states_.begin());
    else
      WarnOnce("default:" + controller_->defaultState, "has no default state \"" + controller_->defaultState +
                                                           "\"; starting in \"" + states_[0].def->name + "\"");
  }
  // Entering sets justEntered_, so events at time 0 go out with the first Advance.
  Enter(start, 0.0f);
}

void Animator::BuildStates() {
  for (const AnimatorStateDef& def : controller_->states) {
    const AnimationClipDef* clip = def.clip.empty() ? nullptr : controller_->FindClip(def.clip);
    if (!def.clip.empty() && !clip)
      WarnOnce("clip:" + def.clip, "state \"" + def.name + "\" plays the unknown clip \"" + def.clip + "\"");
    // The state stays in the table without its clip. Dropping it would make transitions that name
    // it unusable; this way it counts time like a state with no clip.
    if (clip && !(std::isfinite(clip->length) && clip->length > 0.0f)) {
      WarnOnce("length:" + clip->name, "clip \"" + clip->name + "\" has no length above 0; it is not played");
      clip = nullptr;
    }
    states_.push_back(State{&def, clip, clip ? std::make_unique<ClipBinding>(*clip) : nullptr});
  }
}

void Animator::BuildParameters() {
  for (const AnimatorParameterDef& def : controller_->parameters)
    parameters_.push_back(Parameter{&def, def.type == AnimatorParameterType::Float ? def.defaultValue : 0.0f, false});
}

// Name and type must both match, so a float is not found when a trigger of that name is asked for.
// The first match wins; -1 means none.
int Animator::ParameterIndex(const std::string& name, AnimatorParameterType type) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].def->name == name && parameters_[i].def->type == type) return static_cast<int>(i);
  return -1;
}

void Animator::BuildTransitions() {
  auto stateIndex = [&](const std::string& name) {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.def->name == name; });
    return it == states_.end() ? -1 : static_cast<int>(it - states_.begin());
  };
  for (std::size_t i = 0; i < controller_->transitions.size(); ++i) {
    const AnimatorTransitionDef& def = controller_->transitions[i];
    std::string label =
        "transition \"" + (def.fromAnyState() ? std::string("*") : def.from) + "\" -> \"" + def.to + "\"";
    // Names become indices here, so stepping compares integers instead of strings.
    Transition t{def.fromAnyState() ? -1 : stateIndex(def.from),
                 stateIndex(def.to),
                 -1,
                 def.exitTime,
                 {},
                 def.canTransitionToSelf};
    // An unknown `from` also gives -1, which TryTransition would read as any state. Such a
    // transition has to be dropped here.
    bool ok = t.to >= 0 && (def.fromAnyState() || t.from >= 0);
    if (!def.trigger.empty()) {
      t.trigger = ParameterIndex(def.trigger, AnimatorParameterType::Trigger);
      ok = ok && t.trigger >= 0;
    }
    for (const AnimatorConditionDef& c : def.conditions) {
      int p = ParameterIndex(c.parameter, AnimatorParameterType::Float);
      // No value compares greater or less than NaN, so a condition with that threshold could not
      // hold. An index of -1 stored below does no harm, because the whole transition is then
      // discarded.
      ok = ok && p >= 0 && !std::isnan(c.threshold);
      t.conditions.push_back(Condition{p, c.mode, c.threshold});
    }
    // Holds would accept a transition without any part at once, and it would fire on every step it
    // was considered.
    if (!(def.hasExitTime() || t.trigger >= 0 || !t.conditions.empty())) ok = false;
    if (ok)
      transitions_.push_back(std::move(t));
    else
      WarnOnce("transition:" + std::to_string(i),
               "ignores " + label + ": it names an unknown state or parameter, or has nothing to wait for");
  }
}

// Keys begin with the kind of fault, so a state and a clip that share a name do not silence each
// other.
void Animator::WarnOnce(const std::string& key, const std::string& text) {
  if (!warned_.insert(key).second) return;
  Log::Warning("anim", "Animator on \"" + name() + "\"" +
               (controller_ && !controller_->name.empty() ? " (" + controller_->name + ")" : std::string()) + ": " +
               text);
}

// ---- parameters -------------------------------------------------------------------------

Animator::Parameter* Animator::FindParameter(const std::string& name, AnimatorParameterType type, const char* use) {
  // The pointer goes into parameters_, so it lasts until the next SetController.
  int i = ParameterIndex(name, type);
  if (i >= 0) return &parameters_[static_cast<std::size_t>(i)];
  WarnOnce(std::string("param:") + use + name, std::string("no ") + use + " parameter \"" + name + "\"");
  return nullptr;
}

// A flag and not a count: setting it twice before a step still fires one transition.
void Animator::SetTrigger(const std::string& name) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "trigger")) p->set = true;
}

void Animator::ResetTrigger(const std::string& name) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Trigger, "trigger")) p->set = false;
}

// Searches directly instead of through FindParameter, so asking about an unknown name gives false
// without a warning.
bool Animator::IsTriggerSet(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Trigger);
  return i >= 0 && parameters_[static_cast<std::size_t>(i)].set;
}

// The value is stored unchecked; NaN fails both comparisons in Holds.
void Animator::SetFloat(const std::string& name, float value) {
  if (Parameter* p = FindParameter(name, AnimatorParameterType::Float, "float")) p->value = value;
}

float Animator::GetFloat(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Float);
  return i >= 0 ? parameters_[static_cast<std::size_t>(i)].value : 0.0f;
}

// ---- states -----------------------------------------------------------------------------

bool Animator::Play(const std::string& stateName, float normalizedTime) {
  auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.def->name == stateName; });
  // The current state plays on untouched when the name is unknown.
  if (it == states_.end()) {
    WarnOnce("state:" + stateName, "has no state \"" + stateName + "\" to play");
    return false;
  }
  // Playing the current state again restarts it. Its events wait for the next Advance; just the
  // pose is written now.
  Enter(static_cast<int>(it - states_.begin()), normalizedTime);
  WritePose();
  return true;
}

// current_ has to change first because ClipLength reads it. A start of 1.5 in a looped 0.8 s clip
// gives 1.2 s, the middle of the second pass.
void Animator::Enter(int state, float normalizedStart) {
  current_ = state;
  time_ = Sanitised(normalizedStart) * ClipLength();
  justEntered_ = true;
  ++generation_;
}

// The static string gives the returned reference something to refer to when no state plays.
const std::string& Animator::currentStateName() const {
  static const std::string kNone;
  return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].def->name : kNone;
}

const AnimationClipDef* Animator::currentClip() const {
  return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].clip : nullptr;
}

const AnimationClipDef* Animator::FindClip(const std::string& clipName) const {
  return controller_ ? controller_->FindClip(clipName) : nullptr;
}

double Animator::ClipLength() const {
  const AnimationClipDef* clip = currentClip();
  return clip ? static_cast<double>(clip->length) : kEmptyStateLength;
}

float Animator::normalizedTime() const { return current_ >= 0 ? static_cast<float>(time_ / ClipLength()) : 0.0f; }

// At 1.25 s, a looped clip of 0.5 s is read at 0.25 and a clamped one at 0.5.
float Animator::ClipTime() const {
  const AnimationClipDef* clip = currentClip();
  if (!clip) return 0.0f;
  double length = clip->length;
  return static_cast<float>(clip->loop ? std::fmod(time_, length) : std::min(time_, length));
}

// At speed 0 time stands still, but Advance still checks transitions and writes the pose.
void Animator::SetSpeed(float speed) { speed_ = Sanitised(speed); }

// Every state holds a binding of its own, so those of states not playing are reset as well.
void Animator::Rebind() {
  for (State& s : states_)
    if (s.binding) s.binding->Forget();
}

// ---- stepping ---------------------------------------------------------------------------

void Animator::Advance(float seconds) {
  if (current_ < 0) return;
  auto keep = controller_;  // an event receiver may replace the controller mid-step
  // Has to run before `from` is read: a transition sets time_ to 0, and the events of this step
  // must be measured inside the new state.
  TryTransition();
  double from = time_;
  // A step of 0.02 s at speed 1.5 in a state of speed 2 adds 0.06 s.
  time_ += static_cast<double>(Sanitised(seconds)) * speed_ *
           Sanitised(states_[static_cast<std::size_t>(current_)].def->speed);
  // Cleared before events go out, so that a receiver which enters a state sets it anew for the
  // next step.
  bool includeFrom = std::exchange(justEntered_, false);
  // Receivers called next find the parts already in the new pose.
  WritePose();
  SendEvents(from, time_, includeFrom);
}

bool Animator::TryTransition() {
  for (int pass = 0; pass < 2; ++pass) {
    for (const Transition& t : transitions_) {
      bool any = t.from < 0;
      // Pass 0 looks at any-state transitions alone, pass 1 at those leaving the current state.
      if ((pass == 0) != any || (!any && t.from != current_)) continue;
      if (any && t.to == current_ && !t.canTransitionToSelf) continue;
      if (!Holds(t)) continue;
      // Other triggers that are set stay set for later steps.
      if (t.trigger >= 0) parameters_[static_cast<std::size_t>(t.trigger)].set = false;
      Enter(t.to, 0.0f);
      return true;
    }
  }
  return false;
}

bool Animator::Holds(const Transition& t) const {
  if (t.trigger >= 0 && !parameters_[static_cast<std::size_t>(t.trigger)].set) return false;
  // Tested before this step's time is added, so a clip that reaches its exit time during one step
  // is left on the next.
  if (t.exitTime >= 0.0f && normalizedTime() < t.exitTime) return false;
  for (const Condition& c : t.conditions) {
    float v = parameters_[static_cast<std::size_t>(c.parameter)].value;
    // Negated comparisons make equal values and NaN fail.
    if (c.mode == AnimatorConditionMode::Greater ? !(v > c.threshold) : !(v < c.threshold)) return false;
  }
  return true;
}

// Needs a current state, which both callers ensure. A state without a clip writes nothing, so
// parts stay where they were.
void Animator::WritePose() {
  State& s = states_[static_cast<std::size_t>(current_)];
  if (s.binding) s.binding->Apply(transform(), ClipTime());
}

// Room for a clip's events and the receivers beside it from the start: none are allocated
// mid-level, the first pass of a clip included.
Animator::Animator() {
  dueSpare_.reserve(8);
  receiversSpare_.reserve(4);
}

void Animator::SendEvents(double from, double to, bool includeFrom) {
  const AnimationClipDef* clip = currentClip();
  if (!clip || clip->events.empty()) return;
  // The list is taken out while its events are sent: a receiver may make this animator send
  // events again, and that inner call then starts a list of its own.
  std::vector<DueEvent> due = std::move(dueSpare_);
  due.clear();
  for (const AnimationEventDef& e : clip->events) {
    double at = EventCrossing(static_cast<double>(e.normalizedTime) * clip->length, clip->length, clip->loop, from, to,
                              includeFrom);
    if (at >= 0.0) due.push_back({at, &e});
  }
  // Few events per clip: an insertion sort keeps equal times in clip order, as a stable sort would.
  for (std::size_t i = 1; i < due.size(); ++i)
    for (std::size_t j = i; j > 0 && due[j].at < due[j - 1].at; --j) std::swap(due[j], due[j - 1]);
  // Taken before the first call, so any Enter or SetController made by a receiver shows as a
  // difference.
  unsigned generation = generation_;
  for (const DueEvent& d : due) {
    // A receiver may have switched the state, the controller or this animator off.
    if (generation_ != generation || !isActiveAndEnabled()) break;
    // The clip outlives a controller swap made in here because Advance holds its own reference.
    SendEvent(*clip, d.event->function);
  }
  // An inner call may have left storage of its own; the larger of the two is kept.
  if (due.capacity() > dueSpare_.capacity()) dueSpare_ = std::move(due);
}

void Animator::SendEvent(const AnimationClipDef& clip, const std::string& function) {
  bool handled = false;
  std::vector<IAnimationEventReceiver*> receivers = std::move(receiversSpare_);  // as the due list above
  receivers.clear();
  gameObject().GetComponents<IAnimationEventReceiver>(receivers);
  for (IAnimationEventReceiver* receiver : receivers) {
    auto* component = dynamic_cast<Component*>(receiver);
    if (component && !component->enabled()) continue;
    // The call stands left of ||, so later receivers are still called once one has handled the
    // event.
    handled = receiver->OnAnimationEvent(function) || handled;
  }
  if (receivers.capacity() > receiversSpare_.capacity()) receiversSpare_ = std::move(receivers);
  if (!handled)
    WarnOnce("event:" + function, "animation event \"" + function + "\" of clip \"" + clip.name +
                                      "\" has no receiver on \"" + name() + "\"");
}

// ---- registration -----------------------------------------------------------------------

void Animator::OnEnable() {
  // Guards against being added to the system twice.
  if (registered_) return;
  Runtime::Current().Module<AnimatorSystem>().Add(*this);
  registered_ = true;
}

void Animator::OnDisable() {
  if (!registered_) return;
  // States, time and set triggers are left alone; just the registration ends.
  registered_ = false;
  if (!Runtime::HasCurrent()) return;
  if (AnimatorSystem* system = Runtime::Current().FindModule<AnimatorSystem>()) system->Remove(*this);
}

// Does nothing if OnDisable already ran, since registered_ is then false.
void Animator::OnDestroy() { OnDisable(); }

}  // namespace Engine
