#include "shared/save/SaveJson.h"

#include <unordered_map>
#include <vector>

namespace QuorlinCommon::SaveSystem {
namespace {

// Builds the document from nlohmann's SAX events. Unlike nlohmann's own DOM parser it
//  - refuses an object or array nested deeper than MAX_NESTING as it opens, so a hostile
//    file never gets deep enough to hurt whoever walks the document, and
//  - appends members without ordered_map's linear search, so reading a map of n entries
//    costs O(n), not O(n²); a repeated member name replaces the earlier value in place
//    (found through a hash index once an object grows large).
class DocumentBuilder {
 public:
  explicit DocumentBuilder(Json& root) : root_(root) {}

  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool value) { return Put(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
  bool number_float(Json::number_float_t value, const std::string&) { return Put(Json(value)); }
  bool string(std::string& value) { return Put(Json(std::move(value))); }
  bool binary(Json::binary_t&) { return false; }  // the text parser never produces one
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool key(std::string& name) {
    frames_.back().key = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    reason_ = error.what();
    return false;
  }

  /// Why the parse stopped early.
  const std::string& Reason() const { return reason_; }

 private:
  static constexpr std::size_t LINEAR_SEARCH_LIMIT = 16;

  struct Frame {
    Json* container;
    std::string key;                                     // the member being read
    std::unordered_map<std::string, std::size_t> index;  // member name → position, for large objects
  };

  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }

  bool Open(Json container) {
    if (frames_.size() >= static_cast<std::size_t>(SaveJson::MAX_NESTING)) {
      reason_ = "nesting deeper than " + std::to_string(SaveJson::MAX_NESTING) + " levels";
      return false;
    }
    frames_.push_back(Frame{Place(std::move(container)), {}, {}});
    return true;
  }

  bool Close() {
    frames_.pop_back();
    return true;
  }

  // Stores a value where the parser stands: as the root, as the next element of the open
  // array or under the last key of the open object. The returned address stays valid while
  // the value's container is open, because nothing is added to its parent meanwhile.
  Json* Place(Json value) {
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
      *earlier = std::move(value);
      return earlier;
    }
    members.emplace_back(frame.key, std::move(value));
    if (!frame.index.empty()) frame.index.emplace(std::move(frame.key), members.size() - 1);
    return &members.back().second;
  }

  Json* FindMember(Frame& frame, Json::object_t& members) {
    if (members.size() <= LINEAR_SEARCH_LIMIT) {
      for (auto& member : members)
        if (member.first == frame.key) return &member.second;
      return nullptr;
    }
    if (frame.index.empty())
      for (std::size_t i = 0; i < members.size(); ++i) frame.index.emplace(members.begin()[i].first, i);
    auto found = frame.index.find(frame.key);
    return found == frame.index.end() ? nullptr : &members.begin()[found->second].second;
  }

  Json& root_;
  std::vector<Frame> frames_;
  std::string reason_;
};

}  // namespace

std::optional<Json> SaveJson::Parse(std::string_view text, std::string& reason) {
  if (text.empty()) {
    reason = "the file is empty";
    return std::nullopt;
  }
  Json document;
  DocumentBuilder builder(document);
  if (!Json::sax_parse(text, &builder)) {
    reason = builder.Reason();
    return std::nullopt;
  }
  return document;
}

std::string SaveJson::Format(const Json& document) {
  // Texts are ours and valid UTF-8; should one ever not be, a replaced character beats a
  // save that cannot be written at all.
  return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace QuorlinCommon::SaveSystem
