#include "engine/data/JsonDocumentBuilder.h"

#include "engine/core/JsonPointer.h"
#include "engine/core/PrintableText.h"

namespace Engine {

bool JsonDocumentBuilder::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
  // The library quotes what it last read, and in a damaged file that is any byte at all.
  fault_ = {JsonFault::Kind::Syntax, PrintableText::Escape(error.what()), {}, {}};
  return false;
}

bool JsonDocumentBuilder::Open(Json container) {
  if (frames_.size() >= static_cast<std::size_t>(JsonParser::kMaxDepth)) {
    fault_ = {JsonFault::Kind::TooDeep, {}, Pointer(frames_.size()), {}};
    return false;
  }
  Json* placed = Place(std::move(container));
  if (!placed) return false;
  frames_.push_back(Frame{placed, {}, {}});
  return true;
}

// Stores a value where the parser stands: as the root, as the next element of the open array or
// under the last key of the open object. The returned address stays valid while the value's
// container is open, because nothing is added to its parent meanwhile. Null when the key is a
// repeat the reader refuses.
Json* JsonDocumentBuilder::Place(Json value) {
  if (frames_.empty()) {
    root_ = std::move(value);
    return &root_;
  }
  Frame& frame = frames_.back();
  if (frame.container->is_array()) {
    auto& elements = frame.container->get_ref<Json::array_t&>();
    elements.push_back(std::move(value));
    return &elements.back();
  }
  auto& members = frame.container->get_ref<Json::object_t&>();
  if (Json* earlier = FindMember(frame, members)) {
    if (repeated_ == RepeatedMembers::Refused) {
      fault_ = {JsonFault::Kind::RepeatedMember, {}, Pointer(frames_.size() - 1), frame.key};
      return nullptr;
    }
    *earlier = std::move(value);
    return earlier;
  }
  members.emplace_back(frame.key, std::move(value));
  if (!frame.index.empty()) frame.index.emplace(frame.key, members.size() - 1);  // the key still names the place
  return &members.back().second;
}

Json* JsonDocumentBuilder::FindMember(Frame& frame, Json::object_t& members) {
  if (members.size() <= kLinearSearchLimit) {
    for (auto& member : members)
      if (member.first == frame.key) return &member.second;
    return nullptr;
  }
  if (frame.index.empty())
    for (std::size_t i = 0; i < members.size(); ++i) frame.index.emplace(members.begin()[i].first, i);
  auto found = frame.index.find(frame.key);
  return found == frame.index.end() ? nullptr : &members.begin()[found->second].second;
}

// The pointer of the open container at depth `frames`: that of the innermost open one, or, given
// every frame, of the container about to open. In an array, every open container is already the
// last element of its parent, while the new one would come after the innermost's last.
std::string JsonDocumentBuilder::Pointer(std::size_t frames) const {
  std::string out;
  for (std::size_t i = 0; i < frames; ++i) {
    const Json& container = *frames_[i].container;
    const bool innermost = i + 1 == frames_.size();
    out += '/';
    out += container.is_array() ? std::to_string(container.size() - (innermost ? 0 : 1)) : JsonPointer::Escape(frames_[i].key);
  }
  return out;
}

}  // namespace Engine
