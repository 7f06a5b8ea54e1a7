#include "engine/data/JsonParser.h"

#include <vector>

#include "engine/data/DataError.h"
#include "engine/core/JsonPointer.h"

namespace Engine {
namespace {

using json = nlohmann::json;

// Follows the parser's position as a JSON pointer, so that a refusal can say where it happened.
class PositionTracker {
 public:
  bool OnEvent(int depth, json::parse_event_t event, const json& parsed, const std::string& file) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        if (depth >= JsonParser::kMaxDepth)
          throw DataError(
              file, Pointer(),
              "objects and arrays nested at most " + std::to_string(JsonParser::kMaxDepth) + " levels deep");
        frames_.push_back({event == json::parse_event_t::array_start, 0, {}});
        break;
      case json::parse_event_t::key:
        if (!frames_.empty()) frames_.back().key = parsed.get<std::string>();
        break;
      case json::parse_event_t::value:
        Advance();
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!frames_.empty()) frames_.pop_back();
        Advance();
        break;
    }
    return true;
  }

 private:
  struct Frame {
    bool array;
    std::size_t index;
    std::string key;
  };

  void Advance() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
  }

  // The pointer of the container being opened (the frames below it).
  std::string Pointer() const {
    std::string out;
    for (const Frame& f : frames_) out += "/" + (f.array ? std::to_string(f.index) : JsonPointer::Escape(f.key));
    return out;
  }

  std::vector<Frame> frames_;
};

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 1, ...".
std::string WithoutPrefix(const std::string& what) {
  std::size_t close = what.find("] ");
  return close == std::string::npos ? what : what.substr(close + 2);
}

}  // namespace

json JsonParser::Parse(std::string_view text, const std::string& file) {
  PositionTracker tracker;
  try {
    return json::parse(text.begin(), text.end(), [&](int depth, json::parse_event_t event, json& parsed) {
      return tracker.OnEvent(depth, event, parsed, file);
    });
  } catch (const json::exception& e) {
    throw DataError(file, "", "valid JSON (" + WithoutPrefix(e.what()) + ")");
  }
}

}  // namespace Engine
