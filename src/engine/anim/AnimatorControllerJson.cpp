// Reads an animator controller and its clips from designer JSON.
//
// {
//   "name": "Player",
//   "parameters": [{"name": "Run", "type": "trigger"}, {"name": "RunBlend", "type": "float", "default": 0.5}],
//   "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Run", "clip": "Run", "speed": 1.2}, {"name": "Empty"}],
//   "defaultState": "Idle",
//   "transitions": [
//     {"from": "*", "to": "Run", "trigger": "Run"},
//     {"from": "Land", "to": "Run", "exitTime": 1},
//     {"from": "Run", "to": "LeanRight", "conditions": [{"parameter": "RunBlend", "greater": 0.8}]}
//   ],
//   "clips": [{
//     "name": "Run", "length": 0.8, "loop": true,
//     "curves": [{"path": "Body/Hands", "property": "localPosition.y", "interpolation": "smooth",
//                 "keys": [[0, 0], [0.4, 0.1], {"time": 0.8, "value": 0, "inTangent": 0, "outTangent": 0}]}],
//     "events": [{"time": 0.5, "function": "OnJumpStickEnd"}]
//   }]
// }
//
// Required: "states" (at least one) with each state's "name"; each transition's "from" ("*" for
// any state) and "to" and at least one of "trigger", "exitTime", "conditions"; each clip's
// "name" and "length" (seconds, above 0); each curve's "property" and "keys" (times strictly
// increasing, in seconds); each event's "time" (0..1 of the clip) and "function". Curve paths
// are child names separated by '/' under the animator's object ("" for the object itself).
// Tangents a key leaves out follow the curve's "interpolation": "linear" (default), "smooth"
// (flat at each key) or "step". Unknown keys are errors, except those starting with '$'.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorControllerDef.h"
#include "engine/core/Error.h"
#include "engine/core/JsonPointer.h"

namespace Engine {

namespace {

using Json = nlohmann::json;
using Keys = std::initializer_list<std::string_view>;

// Extends a JSON pointer by one key: "/clips/0" and "name" give "/clips/0/name". The root is the
// empty string. Escaping keeps a '/' inside a key from reading as another level.
std::string Child(const std::string& path, std::string_view key) { return path + "/" + JsonPointer::Escape(key); }

// The same for an array entry, counted from 0: "/clips" and 2 give "/clips/2".
std::string Child(const std::string& path, std::size_t index) { return path + "/" + std::to_string(index); }

// Words the "found" half of an error. A null pointer stands for a missing key; objects and arrays
// are named by kind, as their contents could fill the message.
std::string Describe(const Json* found) {
  if (!found) return "nothing";
  if (found->is_object()) return "an object";
  if (found->is_array()) return "an array";
  // With the default handler, dump throws on text that is not valid UTF-8, and that exception
  // would hide the fault being reported.
  std::string text = found->dump(-1, ' ', false, Json::error_handler_t::replace);
  // Text over 40 bytes is cut to 37 plus three dots, so the result is at most 40.
  return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Walks the JSON from the top, one method per kind of object. Each method gets a node with its
// path, checks it and returns the finished definition; the first fault throws, so no half-read
// result gets out. The reader itself holds nothing but the file name.
class ControllerReader {
 public:
  explicit ControllerReader(const std::string& file) : file_(file) {}

  // The order of the lists matters: states look up clips, and transitions look up states and
  // parameters, in the part of `def` already filled. The order of the keys in the file plays no
  // role.
  AnimatorControllerDef Read(const Json& root) {
    AnimatorControllerDef def;
    CheckObject(root, "", {"name", "parameters", "states", "defaultState", "transitions", "clips"});
    def.name = String(root, "", "name", false);
    ReadList(root, "", "parameters", false,
             [&](const Json& j, const std::string& p) { def.parameters.push_back(Parameter(j, p)); });
    // Names are unique from here on, so the lookups that return the first match cannot hide a
    // second entry.
    CheckUnique(def.parameters, root, "/parameters", "parameter");
    ReadList(root, "", "clips", false, [&](const Json& j, const std::string& p) { def.clips.push_back(Clip(j, p)); });
    CheckUnique(def.clips, root, "/clips", "clip");
    // Clips must be complete by now, because State checks each clip name against them.
    ReadList(root, "", "states", true,
             [&](const Json& j, const std::string& p) { def.states.push_back(State(j, p, def)); });
    CheckUnique(def.states, root, "/states", "state");
    def.defaultState = String(root, "", "defaultState", false);
    // Testing for the key and not for an empty text makes a written "" an error: no state can have
    // an empty name, so FindState returns null.
    if (root.contains("defaultState") && !def.FindState(def.defaultState))
      Fail("/defaultState", "the name of a state in \"states\"", &root["defaultState"]);
    // Comes last, as a transition may name any state in the list, including later ones.
    ReadList(root, "", "transitions", false,
             [&](const Json& j, const std::string& p) { def.transitions.push_back(Transition(j, p, def)); });
    return def;
  }

 private:
  [[noreturn]] void Fail(const std::string& path, std::string_view expected, const Json* found) const {
    throw Error(file_ + ": " + (path.empty() ? "/" : path) + ": expected " + std::string(expected) + ", found " +
                Describe(found));
  }

  // Checks the kind of node and its keys, not whether required keys are present; the field readers
  // do that. Refusing unknown keys turns a misspelt optional key into an error instead of a silent
  // default.
  void CheckObject(const Json& j, const std::string& path, Keys allowed) const {
    if (!j.is_object()) Fail(path, "an object", &j);
    for (const auto& [key, value] : j.items()) {
      // Type tags of the data tools and notes for people, as in every designer file.
      if (key.starts_with('$') || key.starts_with("//")) continue;
      bool known = false;
      std::string list;
      for (std::string_view k : allowed) {
        known = known || k == key;
        list += (list.empty() ? "" : ", ") + Quoted(std::string(k));
      }
      // Thrown directly and not through Fail, since the key itself is at fault and there is no
      // found value to describe.
      if (!known) throw Error(file_ + ": " + Child(path, key) + ": unknown key, expected one of " + list);
    }
  }

  // Null means the key is absent. A key written with the JSON value null is found, and then fails
  // the type check of its reader.
  static const Json* Find(const Json& obj, std::string_view key) {
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
  }

  // An absent optional text comes back empty, the same as a written "". Callers for which that
  // difference matters also ask contains().
  std::string String(const Json& obj, const std::string& path, std::string_view key, bool required,
                     std::string_view expected = "a string") const {
    const Json* v = Find(obj, key);
    if (!v && !required) return {};
    if (!v || !v->is_string()) Fail(Child(path, key), expected, v);
    return v->get<std::string>();
  }

  // Refuses empty names, which lets the definitions use an empty text for "none" or "any state"
  // without a clash.
  std::string Name(const Json& obj, const std::string& path, std::string_view key = "name") const {
    std::string name = String(obj, path, key, true, "a name (a text that is not empty)");
    if (name.empty()) Fail(Child(path, key), "a name (a text that is not empty)", Find(obj, key));
    return name;
  }

  // A finite number that fits a float and passes `ok`.
  template <typename Ok>
  float Checked(const Json& v, const std::string& path, std::string_view expected, Ok ok) const {
    // Numbers written as text, such as "1", are refused.
    if (!v.is_number()) Fail(path, expected, &v);
    double d = v.get<double>();
    // The size is tested before the cast, because converting a double outside float's range is
    // undefined. `ok` then sees the rounded float: a length of 1e-50 becomes 0 and fails "above
    // 0", though the double was positive.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max() || !ok(static_cast<float>(d)))
      Fail(path, expected, &v);
    return static_cast<float>(d);
  }
  // The same for an object's field; `fallback` when absent and optional.
  template <typename Ok>
  float Number(const Json& obj, const std::string& path, std::string_view key, bool required, float fallback,
               std::string_view expected, Ok ok) const {
    const Json* v = Find(obj, key);
    // The fallback is returned without passing through `ok`, so it may lie outside the range
    // allowed for written values, like the -1 of an exit time.
    if (!v && !required) return fallback;
    if (!v) Fail(Child(path, key), expected, v);
    return Checked(*v, Child(path, key), expected, ok);
  }
  // Accepts any sign and size that fits a float; NaN and infinity still fail in Checked.
  float AnyNumber(const Json& obj, const std::string& path, std::string_view key, bool required, float fallback) const {
    return Number(obj, path, key, required, fallback, "a number", [](float) { return true; });
  }

  // Takes JSON true and false alone; 0 and 1 are errors.
  bool Bool(const Json& obj, const std::string& path, std::string_view key, bool fallback) const {
    const Json* v = Find(obj, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(Child(path, key), "true or false", v);
    return v->get<bool>();
  }

  // Hands each entry with its own path to `each`, in file order. An absent optional list makes no
  // calls and leaves the caller's vector empty.
  template <typename Each>
  void ReadList(const Json& obj, const std::string& path, std::string_view key, bool required, Each each) const {
    const Json* v = Find(obj, key);
    if (!v && !required) return;
    std::string listPath = Child(path, key);
    if (!v || !v->is_array()) Fail(listPath, "an array", v);
    // An optional list may be written as []; a required one may not.
    if (required && v->empty()) Fail(listPath, "an array with at least one entry", v);
    for (std::size_t i = 0; i < v->size(); ++i) each((*v)[i], Child(listPath, i));
  }

  // Called after the whole list is read, so items[i] belongs to entry i of the JSON and the path
  // can be built from the index. For the names A, B, A the error points at entry 2, the later of
  // the pair.
  template <typename T>
  void CheckUnique(const std::vector<T>& items, const Json& root, const std::string& listPath,
                   std::string_view what) const {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (!seen.insert(items[i].name).second)
        Fail(Child(listPath, i) + "/name", "a name no earlier " + std::string(what) + " has",
             &root[Json::json_pointer(Child(listPath, i) + "/name")]);
  }

  AnimatorParameterDef Parameter(const Json& j, const std::string& path) const {
    CheckObject(j, path, {"name", "type", "default"});
    AnimatorParameterDef def;
    def.name = Name(j, path);
    // A missing type is an error too; the default in AnimatorParameterDef is not relied on.
    std::string type = String(j, path, "type", true, "\"trigger\" or \"float\"");
    if (type == "trigger")
      def.type = AnimatorParameterType::Trigger;
    else if (type == "float")
      def.type = AnimatorParameterType::Float;
    else
      Fail(Child(path, "type"), "\"trigger\" or \"float\"", &j["type"]);
    // A trigger starts unset, so a default on it would have no effect; it is refused instead of
    // ignored.
    if (def.type == AnimatorParameterType::Trigger && j.contains("default"))
      Fail(Child(path, "default"), "no default on a trigger", &j["default"]);
    def.defaultValue = AnyNumber(j, path, "default", false, 0.0f);
    return def;
  }

  AnimatorStateDef State(const Json& j, const std::string& path, const AnimatorControllerDef& controller) const {
    CheckObject(j, path, {"name", "clip", "speed"});
    AnimatorStateDef def;
    def.name = Name(j, path);
    // Transition turns "*" into any state before it looks for names, so a state called that could
    // not be used as a source.
    if (def.name == "*") Fail(Child(path, "name"), "a state name other than \"*\" (which means any state)", &j["name"]);
    def.clip = String(j, path, "clip", false);
    // Leaving the key out means no motion. A written "" is an error, since no clip has an empty
    // name.
    if (j.contains("clip") && !controller.FindClip(def.clip))
      Fail(Child(path, "clip"), "the name of a clip in \"clips\"", &j["clip"]);
    // 0 is allowed and holds the state at its entry time.
    def.speed = Number(j, path, "speed", false, 1.0f, "a number of 0 or more", [](float v) { return v >= 0.0f; });
    return def;
  }

  AnimatorTransitionDef Transition(const Json& j, const std::string& path,
                                   const AnimatorControllerDef& controller) const {
    CheckObject(j, path, {"from", "to", "trigger", "exitTime", "conditions", "canTransitionToSelf"});
    AnimatorTransitionDef def;
    def.from = String(j, path, "from", true, "the name of a state, or \"*\" for any state");
    // Stored as an empty text, which is what fromAnyState() tests.
    if (def.from == "*")
      def.from.clear();
    else if (!controller.FindState(def.from))
      Fail(Child(path, "from"), "the name of a state, or \"*\" for any state", &j["from"]);
    def.to = String(j, path, "to", true, "the name of a state");
    if (!controller.FindState(def.to)) Fail(Child(path, "to"), "the name of a state", &j["to"]);
    def.trigger = String(j, path, "trigger", false);
    // Asks for the key because a written "" must fail as an unknown trigger, not pass as "no
    // trigger needed".
    if (j.contains("trigger"))
      RequireParameter(controller, def.trigger, AnimatorParameterType::Trigger, Child(path, "trigger"), j["trigger"]);
    // The fallback of -1 marks "no exit time". A written negative is refused, so it cannot be
    // taken for that mark; 0 is a real exit time that holds at once.
    def.exitTime =
        Number(j, path, "exitTime", false, -1.0f, "a normalised time of 0 or more", [](float v) { return v >= 0.0f; });
    ReadList(j, path, "conditions", false,
             [&](const Json& c, const std::string& p) { def.conditions.push_back(Condition(c, p, controller)); });
    def.canTransitionToSelf = Bool(j, path, "canTransitionToSelf", true);
    // "conditions": [] counts as having none, so it does not satisfy this check on its own.
    if (def.trigger.empty() && !def.hasExitTime() && def.conditions.empty())
      Fail(path, "a \"trigger\", an \"exitTime\" or \"conditions\" to wait for", &j);
    return def;
  }

  // Names are unique across both types, so testing the type of the one match is enough. A trigger
  // used in a condition fails here, as does a float used as a trigger.
  void RequireParameter(const AnimatorControllerDef& controller, const std::string& name, AnimatorParameterType type,
                        const std::string& path, const Json& found) const {
    const AnimatorParameterDef* p = controller.FindParameter(name);
    if (!p || p->type != type)
      Fail(path,
           type == AnimatorParameterType::Trigger ? "the name of a trigger parameter" : "the name of a float parameter",
           &found);
  }

  AnimatorConditionDef Condition(const Json& j, const std::string& path,
                                 const AnimatorControllerDef& controller) const {
    CheckObject(j, path, {"parameter", "greater", "less"});
    AnimatorConditionDef def;
    def.parameter = String(j, path, "parameter", true, "the name of a float parameter");
    RequireParameter(controller, def.parameter, AnimatorParameterType::Float, Child(path, "parameter"), j["parameter"]);
    bool greater = j.contains("greater"), less = j.contains("less");
    // The two flags are equal when both keys are present or both are missing, and each case is a
    // fault. A range needs two conditions, one with "greater" and one with "less".
    if (greater == less) Fail(path, "one of \"greater\" or \"less\" with a threshold", &j);
    def.mode = greater ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
    // The key is known to exist here, so the fallback is not used; what remains is the check for a
    // finite number.
    def.threshold = AnyNumber(j, path, greater ? "greater" : "less", true, 0.0f);
    return def;
  }

  AnimationClipDef Clip(const Json& j, const std::string& path) const {
    CheckObject(j, path, {"name", "length", "loop", "curves", "events"});
    AnimationClipDef def;
    def.name = Name(j, path);
    def.length = Number(j, path, "length", true, 0.0f, "a length in seconds above 0", [](float v) { return v > 0.0f; });
    def.loop = Bool(j, path, "loop", false);
    // Curve gets the clip as read so far. It returns before push_back runs, so it compares the new
    // curve with earlier ones and not with itself.
    ReadList(j, path, "curves", false,
             [&](const Json& c, const std::string& p) { def.curves.push_back(Curve(c, p, def)); });
    ReadList(j, path, "events", false, [&](const Json& e, const std::string& p) { def.events.push_back(Event(e, p)); });
    return def;
  }

  // Relies on the order of AnimatedProperty: the quaternion parts must stand together from X to W,
  // and the Euler angles from X to Z. A value inserted within either run would be taken for a
  // rotation.
  static bool IsRotation(AnimatedProperty p, bool quaternion) {
    int i = static_cast<int>(p);
    return quaternion ? i >= static_cast<int>(AnimatedProperty::LocalRotationX) &&
                            i <= static_cast<int>(AnimatedProperty::LocalRotationW)
                      : i >= static_cast<int>(AnimatedProperty::LocalEulerAnglesX) &&
                            i <= static_cast<int>(AnimatedProperty::LocalEulerAnglesZ);
  }

  ClipCurveDef Curve(const Json& j, const std::string& path, const AnimationClipDef& clip) const {
    CheckObject(j, path, {"path", "property", "interpolation", "keys"});
    ClipCurveDef def;
    def.path = String(j, path, "path", false, "child names separated by '/'");
    // A slash at either end, or two in a row as in "Body//Hands", would mean a child with an empty
    // name.
    if (!def.path.empty() &&
        (def.path.front() == '/' || def.path.back() == '/' || def.path.find("//") != std::string::npos))
      Fail(Child(path, "path"), "child names separated by '/'", &j["path"]);
    const char* kProperty =
        "a property such as \"localPosition.x\", \"localEulerAngles.y\", \"localRotation.w\" or \"localScale.z\"";
    auto property = AnimatedPropertyFromName(String(j, path, "property", true, kProperty));
    if (!property) Fail(Child(path, "property"), kProperty, &j["property"]);
    def.property = *property;
    for (const ClipCurveDef& other : clip.curves) {
      // Curves on different paths do not clash, so one part may use Euler angles and another a
      // quaternion.
      if (other.path != def.path) continue;
      // Two curves for one property of one part would both claim the same value.
      if (other.property == def.property)
        Fail(Child(path, "property"), "a property no earlier curve of this path keys", &j["property"]);
      // Tests both orders, as either kind may come first. With localRotation.w already keyed on
      // "Body", localEulerAngles.y on "Body" fails, while localPosition.y passes.
      if ((IsRotation(other.property, true) && IsRotation(def.property, false)) ||
          (IsRotation(other.property, false) && IsRotation(def.property, true)))
        Fail(Child(path, "property"), "rotation keyed one way per path (Euler angles or quaternion)", &j["property"]);
    }
    def.curve = AnimationCurve(KeysOf(j, path));
    return def;
  }

  // `keys` and `given` grow side by side, one entry per key, so that FillTangents can match them
  // by index.
  std::vector<Keyframe> KeysOf(const Json& j, const std::string& path) const {
    std::string mode = String(j, path, "interpolation", false, "\"linear\", \"smooth\" or \"step\"");
    // Only an absent key means linear; a written "" stays empty and fails the check below.
    if (mode.empty() && !j.contains("interpolation")) mode = "linear";
    if (mode != "linear" && mode != "smooth" && mode != "step")
      Fail(Child(path, "interpolation"), "\"linear\", \"smooth\" or \"step\"", &j["interpolation"]);
    std::vector<Keyframe> keys;
    std::vector<std::pair<bool, bool>> given;  // in / out tangent written by the designer
    ReadList(j, path, "keys", true, [&](const Json& k, const std::string& p) {
      keys.push_back(Key(k, p, given));
      // The times are compared as floats, after rounding: 0.1 and 0.1000000001 become equal and
      // are refused. This also keeps the divisor in FillTangents above 0.
      if (keys.size() > 1 && !(keys.back().time > keys[keys.size() - 2].time))
        Fail(p, "a key later than the one before", &k);
    });
    // Waits for the full list, because a key's outgoing slope needs the key after it.
    FillTangents(keys, given, mode);
    return keys;
  }

  // Reads either form of a key and adds exactly one entry to `given` before it returns.
  Keyframe Key(const Json& k, const std::string& path, std::vector<std::pair<bool, bool>>& given) const {
    const char* kKey = "a key: [time, value] or {\"time\", \"value\", \"inTangent\", \"outTangent\"}";
    Keyframe key;
    if (k.is_array()) {
      if (k.size() != 2) Fail(path, kKey, &k);
      key.time = Checked(k[0], Child(path, 0), "a time in seconds", [](float) { return true; });
      key.value = Checked(k[1], Child(path, 1), "a number", [](float) { return true; });
      // The short form has no room for tangents, so both are left to the interpolation.
      given.emplace_back(false, false);
      return key;
    }
    if (!k.is_object()) Fail(path, kKey, &k);
    CheckObject(k, path, {"time", "value", "inTangent", "outTangent"});
    key.time = AnyNumber(k, path, "time", true, 0.0f);
    key.value = AnyNumber(k, path, "value", true, 0.0f);
    // A tangent left out reads as 0 for now. The value alone cannot show whether 0 was written,
    // which is why `given` records it.
    key.inTangent = AnyNumber(k, path, "inTangent", false, 0.0f);
    key.outTangent = AnyNumber(k, path, "outTangent", false, 0.0f);
    given.emplace_back(k.contains("inTangent"), k.contains("outTangent"));
    return key;
  }

  // Works out both tangents of each key from the mode, then stores those the designer left out.
  // For the linear keys (0, 0), (0.4, 0.1) and (0.8, 0) the slopes are 0.25 and -0.25, so the
  // middle key gets 0.25 in and -0.25 out.
  static void FillTangents(std::vector<Keyframe>& keys, const std::vector<std::pair<bool, bool>>& given,
                           const std::string& mode) {
    auto slope = [&](std::size_t a) {
      // Needs a key after `a`. Huge values over a tiny time can overflow to infinity, which is the
      // mark for a step below, so such a slope becomes 0.
      float s = (keys[a + 1].value - keys[a].value) / (keys[a + 1].time - keys[a].time);
      return std::isfinite(s) ? s : 0.0f;
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
      // "smooth" matches neither branch and keeps these zeros, which makes the curve flat at the
      // key.
      float in = 0.0f, out = 0.0f;
      if (mode == "step") {
        in = out = std::numeric_limits<float>::infinity();
      } else if (mode == "linear") {
        in = i > 0 ? slope(i - 1) : (i + 1 < keys.size() ? slope(i) : 0.0f);
        // The last key has no segment after it and repeats its incoming slope, as the first
        // borrows its outgoing one. A lone key gets 0 for both.
        out = i + 1 < keys.size() ? slope(i) : in;
      }
      // Each side is decided separately, so a key may fix one tangent and leave the other to the
      // mode.
      if (!given[i].first) keys[i].inTangent = in;
      if (!given[i].second) keys[i].outTangent = out;
    }
  }

  AnimationEventDef Event(const Json& j, const std::string& path) const {
    CheckObject(j, path, {"time", "function"});
    AnimationEventDef def;
    // Both ends are allowed: 0 is met on entering the state, 1 when the pass is complete.
    def.normalizedTime = Number(j, path, "time", true, 0.0f, "a normalised time from 0 to 1",
                                [](float v) { return v >= 0.0f && v <= 1.0f; });
    def.function = Name(j, path, "function");
    return def;
  }

  // A reference, so the name passed to the constructor must outlive the reader.
  const std::string& file_;
};

}  // namespace

// The reader lasts for this one call, well within the life of `file`.
AnimatorControllerDef AnimatorControllerDef::FromJson(const nlohmann::json& json, const std::string& file) {
  return ControllerReader(file).Read(json);
}

}  // namespace Engine
