#include "engine/input/ReplayFile.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/data/DataError.h"
#include "engine/data/JsonParser.h"

namespace Engine {
namespace {

using json = nlohmann::json;

struct Reader {
  const std::string& file;

  [[noreturn]] void Fail(const std::string& path, const std::string& expected) const {
    throw DataError(file, path, expected);
  }

  const json& Member(const json& object, const char* key, const std::string& path) const {
    auto it = object.find(key);
    if (it == object.end()) Fail(path, std::string("a member \"") + key + "\"");
    return *it;
  }

  long Integer(const json& v, const std::string& path, long lo, long hi, const char* what) const {
    if (!v.is_number_integer()) Fail(path, std::string("an integer: ") + what);
    long long n = v.get<long long>();
    if (n < lo || n > hi) Fail(path, std::string(what) + " from " + std::to_string(lo) + " to " + std::to_string(hi));
    return static_cast<long>(n);
  }

  float Coordinate(const json& v, const std::string& path, int limit) const {
    if (!v.is_number()) Fail(path, "a number of pixels");
    double d = v.get<double>();
    if (!std::isfinite(d) || d < 0.0 || d > limit) Fail(path, "a position from 0 to " + std::to_string(limit));
    return static_cast<float>(d);
  }
};

PointerAction ParseAction(const Reader& r, const json& v, const std::string& path) {
  if (v == "down") return PointerAction::Down;
  if (v == "move") return PointerAction::Move;
  if (v == "up") return PointerAction::Up;
  r.Fail(path, "\"down\", \"move\" or \"up\"");
}

const char* ActionName(PointerAction a) {
  switch (a) {
    case PointerAction::Down: return "down";
    case PointerAction::Move: return "move";
    case PointerAction::Up: return "up";
  }
  return "move";
}

}  // namespace

ReplayFile ReplayFile::Parse(std::string_view text, const std::string& file) {
  json root = JsonParser::Parse(text, file);
  Reader r{file};
  if (!root.is_object()) r.Fail("", "a replay object");
  ReplayFile replay;
  r.Integer(r.Member(root, "version", ""), "/version", kVersion, kVersion, "the replay version");
  const json& screen = r.Member(root, "screen", "");
  if (!screen.is_object()) r.Fail("/screen", "an object with \"width\" and \"height\"");
  replay.screenWidth = static_cast<int>(r.Integer(r.Member(screen, "width", "/screen"), "/screen/width", 1, 16384, "a width"));
  replay.screenHeight = static_cast<int>(r.Integer(r.Member(screen, "height", "/screen"), "/screen/height", 1, 16384, "a height"));
  r.Integer(r.Member(root, "frameRate", ""), "/frameRate", kFrameRate, kFrameRate, "frames per second");

  const json& events = r.Member(root, "pointer", "");
  if (!events.is_array()) r.Fail("/pointer", "an array of [frame, action, x, y]");
  long lastFrame = 0;
  long lastChangeFrame = -1;
  bool held = false;
  for (std::size_t i = 0; i < events.size(); ++i) {
    std::string at = "/pointer/" + std::to_string(i);
    const json& e = events[i];
    if (!e.is_array() || e.size() != 4) r.Fail(at, "[frame, action, x, y]");
    PointerEvent ev;
    ev.frame = r.Integer(e[0], at + "/0", 0, 100000000, "a frame number");
    ev.action = ParseAction(r, e[1], at + "/1");
    ev.x = r.Coordinate(e[2], at + "/2", replay.screenWidth);
    ev.y = r.Coordinate(e[3], at + "/3", replay.screenHeight);
    if (ev.frame < lastFrame) r.Fail(at + "/0", "a frame no earlier than " + std::to_string(lastFrame));
    if (ev.action == PointerAction::Down || ev.action == PointerAction::Up) {
      if ((ev.action == PointerAction::Down) == held)
        r.Fail(at + "/1", held ? "\"move\" or \"up\": the pointer is already down" : "\"down\" or \"move\": the pointer is up");
      if (ev.frame == lastChangeFrame) r.Fail(at + "/0", "a later frame: a frame holds one press or release");
      held = ev.action == PointerAction::Down;
      lastChangeFrame = ev.frame;
    }
    lastFrame = ev.frame;
    replay.pointer.push_back(ev);
  }
  return replay;
}

ReplayFile ReplayFile::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError(path, "", "a readable replay file");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path);
}

std::string ReplayFile::ToJson() const {
  nlohmann::ordered_json root;
  root["version"] = kVersion;
  root["screen"] = {{"width", screenWidth}, {"height", screenHeight}};
  root["frameRate"] = kFrameRate;
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  for (const PointerEvent& e : pointer) events.push_back({e.frame, ActionName(e.action), e.x, e.y});
  root["pointer"] = std::move(events);
  // One event per line keeps long recordings readable and diffable.
  std::string out = "{\"version\": 1, \"screen\": " + root["screen"].dump() + ", \"frameRate\": 60, \"pointer\": [";
  for (std::size_t i = 0; i < root["pointer"].size(); ++i) out += (i ? ",\n  " : "\n  ") + root["pointer"][i].dump();
  out += pointer.empty() ? "]}\n" : "\n]}\n";
  return out;
}

}  // namespace Engine
