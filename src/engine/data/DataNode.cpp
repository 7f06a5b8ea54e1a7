/*
 * Walks a parsed designer file while tracking the place reached. Each step down returns a new node
 * with a longer pointer over the same JSON and file name, and each failed check ends in Fail,
 * which throws with that place.
 */
#include "engine/data/DataNode.h"

#include "engine/data/DataError.h"
#include "engine/core/JsonPointer.h"
#include "engine/core/PrintableText.h"

namespace Engine {

void DataNode::Fail(const std::string& expected) const { throw DataError(*file_, place(), expected); }

const Json::object_t& DataNode::Object(const std::string& expected) const {
  if (!value_->is_object()) Fail(expected);
  return value_->get_ref<const Json::object_t&>();
}

const Json::array_t& DataNode::Array(const std::string& expected) const {
  if (!value_->is_array()) Fail(expected);
  return value_->get_ref<const Json::array_t&>();
}

const std::string& DataNode::String(const std::string& expected) const {
  if (!value_->is_string()) Fail(expected);
  return value_->get_ref<const std::string&>();
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
  // A value that is not an object counts as having no member, so Find never throws for a wrong
  // type; Member turns the empty result into an error.
  if (!value_->is_object()) return std::nullopt;
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  // The key is escaped because "/" and "~" have a meaning of their own in a JSON pointer.
  return DataNode(*it, *file_, path_ + "/" + JsonPointer::Escape(key));
}

// The value must be an array and the index below its size; neither is checked here.
DataNode DataNode::At(std::size_t index) const {
  return DataNode((*value_)[index], *file_, path_ + "/" + std::to_string(index));
}

DataNode DataNode::Member(std::string_view key) const {
  std::optional<DataNode> found = Find(key);
  if (!found) Fail("an object with the member " + Quote(key));
  return *found;
}

void DataNode::CheckKeys(std::initializer_list<std::string_view> allowed, const std::string& what) const {
  for (const auto& [key, value] : Object()) {
    if (IsComment(key)) continue;
    bool known = false;
    for (std::string_view a : allowed) known = known || key == a;
    if (known) continue;
    std::string list;
    for (std::string_view a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
    // Fails at the member itself, not at the object, so the message points to the unknown key.
    Member(key).Fail("a key of " + what + " (one of: " + list + ")");
  }
}

std::string DataNode::Quote(std::string_view text) {
  constexpr std::size_t kLimit = 60;
  // Appended, not "\"" + std::string(...): g++ 12 warns falsely (-Wrestrict) on that form.
  std::string quoted(1, '"');
  if (text.size() <= kLimit) return quoted.append(PrintableText::Escape(text)).append(1, '"');
  // If byte 60 is the second byte of a two-byte character, the cut moves back to 59 and drops that
  // character whole.
  std::size_t cut = kLimit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters only
  return quoted.append(PrintableText::Escape(text.substr(0, cut))).append("...\"");
}

}  // namespace Engine
