/*
 * Converts replays between JSON text and ReplayFile. Loading reads the file under a size limit and
 * passes the text to Parse, which checks the header, then walks the event list once, splitting it
 * into pointer events and focus or pause changes. ToJson merges the two lists back by frame. The
 * small helpers each handle one value or event, and the checking ones fail on the node at fault so
 * that the error can name its place.
 */
#include "engine/input/ReplayFile.h"

#include <cmath>
#include <limits>

#include "engine/core/OutsideFile.h"
#include "engine/data/DataError.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonParser.h"

namespace Engine {
namespace {

// Both bounds are inclusive; passing the same number twice demands that exact value, as for the
// version and frame rate. A number written as 1.0 is refused, since it is not stored as an
// integer.
long Integer(const DataNode& v, long lo, long hi, const char* what) {
  if (!v.json().is_number_integer()) v.Fail(std::string("an integer: ") + what);
  long long n = v.json().get<long long>();
  if (n < lo || n > hi) v.Fail(std::string(what) + " from " + std::to_string(lo) + " to " + std::to_string(hi));
  return static_cast<long>(n);
}

// The limit itself is allowed, matching the recorder, which clamps to the full width and height:
// 540 passes on a screen 540 wide. The check runs on the double, before narrowing to float.
float Coordinate(const DataNode& v, int limit) {
  if (!v.json().is_number()) v.Fail("a number of pixels");
  double d = v.json().get<double>();
  if (!std::isfinite(d) || d < 0.0 || d > limit) v.Fail("a position from 0 to " + std::to_string(limit));
  return static_cast<float>(d);
}

PointerAction ParseAction(const DataNode& v) {
  if (v.json() == "down") return PointerAction::Down;
  if (v.json() == "move") return PointerAction::Move;
  if (v.json() == "up") return PointerAction::Up;
  v.Fail("\"down\", \"move\" or \"up\"");
}

const char* ActionName(PointerAction a) {
  switch (a) {
    case PointerAction::Down: return "down";
    case PointerAction::Move: return "move";
    case PointerAction::Up: return "up";
  }
  return "move";
}

const char* KindName(AppStateKind k) { return k == AppStateKind::Focus ? "focus" : "pause"; }

// [frame, "focus"|"pause", 0|1]; the frame was read and checked by the caller.
AppStateEvent ParseAppState(const DataNode& e, long frame) {
  if (e.json().size() != 3) e.Fail("[frame, \"focus\" or \"pause\", 0 or 1]");
  AppStateEvent ev;
  ev.frame = frame;
  // Any word but "focus" becomes Pause here, so IsAppState must have accepted the action first.
  ev.kind = e.At(1).json() == "focus" ? AppStateKind::Focus : AppStateKind::Pause;
  ev.value = Integer(e.At(2), 0, 1, "0 or 1") == 1;
  return ev;
}

bool IsAppState(const DataNode& action) { return action.json() == "focus" || action.json() == "pause"; }

}  // namespace

ReplayFile ReplayFile::Parse(std::string_view text, const std::string& file) {
  const Json document = JsonParser::Parse(text, file);
  const DataNode root(document, file);
  root.Object("a replay object");
  ReplayFile replay;
  Integer(root.Member("version"), kVersion, kVersion, "the replay version");
  const DataNode screen = root.Member("screen");
  screen.Object("an object with \"width\" and \"height\"");
  // The size is read before the events because their coordinates are checked against it.
  replay.screenWidth = static_cast<int>(Integer(screen.Member("width"), 1, 16384, "a width"));
  replay.screenHeight = static_cast<int>(Integer(screen.Member("height"), 1, 16384, "a height"));
  Integer(root.Member("frameRate"), kFrameRate, kFrameRate, "frames per second");

  const DataNode events = root.Member("pointer");
  const std::size_t count = events.Array("an array of [frame, action, x, y] and [frame, \"focus\"|\"pause\", 0|1]").size();
  long lastFrame = 0;
  // Starts below the first legal frame so that a press at frame 0 passes.
  long lastChangeFrame = -1;
  bool held = false;
  for (std::size_t i = 0; i < count; ++i) {
    const DataNode e = events.At(i);
    if (!e.IsArray() || e.json().size() < 3) e.Fail("[frame, action, x, y] or [frame, \"focus\"|\"pause\", 0|1]");
    const long frame = Integer(e.At(0), 0, 100000000, "a frame number");
    if (frame < lastFrame) e.At(0).Fail("a frame no earlier than " + std::to_string(lastFrame));
    lastFrame = frame;
    if (IsAppState(e.At(1))) {
      replay.appState.push_back(ParseAppState(e, frame));
      continue;
    }
    if (e.json().size() != 4) e.Fail("[frame, action, x, y]");
    PointerEvent ev;
    ev.frame = frame;
    ev.action = ParseAction(e.At(1));
    ev.x = Coordinate(e.At(2), replay.screenWidth);
    ev.y = Coordinate(e.At(3), replay.screenHeight);
    if (ev.action == PointerAction::Down || ev.action == PointerAction::Up) {
      // Refuses a press while held and a release while up: with held false, an "up" compares false
      // == false and fails. Moves skip this check and pass in either state.
      if ((ev.action == PointerAction::Down) == held)
        e.At(1).Fail(held ? "\"move\" or \"up\": the pointer is already down" : "\"down\" or \"move\": the pointer is up");
      if (ev.frame == lastChangeFrame) e.At(0).Fail("a later frame: a frame holds one press or release");
      held = ev.action == PointerAction::Down;
      lastChangeFrame = ev.frame;
    }
    replay.pointer.push_back(ev);
  }
  return replay;
}

ReplayFile ReplayFile::Load(const std::string& path) {
  OutsideFile::Result file = OutsideFile::Read(path, kMaxFileBytes, OutsideFile::Pipes::Allowed);
  if (!file) throw DataError(path, "", "a readable replay file (" + file.problem + ")");
  return Parse(file.text, path);
}

std::string ReplayFile::ToJson() const {
  Json root;
  root["version"] = kVersion;
  root["screen"] = {{"width", screenWidth}, {"height", screenHeight}};
  root["frameRate"] = kFrameRate;
  // Both kinds in one list by frame; at the same frame the focus and pause changes come first.
  Json events = Json::array();
  std::size_t a = 0;
  // Writes the state changes still pending up to the given frame; the shared index makes each
  // appear once, provided both lists are in frame order. Changes at 3 and 7 with pointer events at
  // 5 and 7 come out as change 3, pointer 5, change 7, pointer 7.
  auto appStateUpTo = [&](long frame) {
    for (; a < appState.size() && appState[a].frame <= frame; ++a)
      events.push_back({appState[a].frame, KindName(appState[a].kind), appState[a].value ? 1 : 0});
  };
  for (const PointerEvent& e : pointer) {
    appStateUpTo(e.frame);
    events.push_back({e.frame, ActionName(e.action), e.x, e.y});
  }
  // Flushes changes later than the last pointer event, or all of them when there is none.
  appStateUpTo(std::numeric_limits<long>::max());
  root["pointer"] = std::move(events);
  // One event per line keeps long recordings readable and diffable.
  std::string out = "{\"version\": 1, \"screen\": " + root["screen"].dump() + ", \"frameRate\": 60, \"pointer\": [";
  for (std::size_t i = 0; i < root["pointer"].size(); ++i) out += (i ? ",\n  " : "\n  ") + root["pointer"][i].dump();
  out += root["pointer"].empty() ? "]}\n" : "\n]}\n";
  return out;
}

}  // namespace Engine
