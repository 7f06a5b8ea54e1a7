#pragma once
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/Json.h"

namespace Engine {

/// One value of a designer file, with the file's name and its JSON pointer, so that every check
/// can report where it failed. A view: the JSON and the file name must outlive it.
class DataNode {
 public:
  DataNode(const Json& value, const std::string& file, std::string path = {})
      : value_(&value), file_(&file), path_(std::move(path)) {}
  /// A node never views a temporary (a document of another JSON type would be copied into one).
  DataNode(Json&&, const std::string&, std::string = {}) = delete;
  template <typename Other>
    requires(!std::is_same_v<std::remove_cvref_t<Other>, Json>)
  DataNode(const Other&, const std::string&, std::string = {}) = delete;

  const Json& json() const { return *value_; }
  const std::string& file() const { return *file_; }
  /// JSON pointer of this value; empty for the document itself.
  const std::string& path() const { return path_; }
  /// The pointer as error texts show it ("/" for the document itself).
  std::string place() const { return path_.empty() ? "/" : path_; }

  bool IsNull() const { return value_->is_null(); }
  bool IsObject() const { return value_->is_object(); }
  bool IsArray() const { return value_->is_array(); }
  bool IsString() const { return value_->is_string(); }

  /// Raises a DataError at this value: "<file>: <path>: expected <expected>".
  [[noreturn]] void Fail(const std::string& expected) const;

  /// Checks this is an object / an array, or fails with `expected`.
  const Json::object_t& Object(const std::string& expected = "an object") const;
  const Json::array_t& Array(const std::string& expected = "an array") const;
  const std::string& String(const std::string& expected = "a string") const;

  /// The member `key` of this object, when present.
  std::optional<DataNode> Find(std::string_view key) const;
  /// Element `index` of this array.
  DataNode At(std::size_t index) const;
  /// Member `key` of this object (which must exist).
  DataNode Member(std::string_view key) const;
  /// Fails at the first member whose key is not in `allowed`; notes (see IsComment) are always
  /// allowed.
  void CheckKeys(std::initializer_list<std::string_view> allowed, const std::string& what) const;

  /// True for the keys of notes designers may add to any object: starting with "//" or "$"
  /// (as in the animation files), they are skipped by every reader.
  static bool IsComment(std::string_view key) { return key.substr(0, 2) == "//" || key.substr(0, 1) == "$"; }
  /// A designer text as error texts quote it: in double quotes, cut after 60 characters, with
  /// bytes that are not printable UTF-8 escaped ("\xff").
  static std::string Quote(std::string_view text);

 private:
  const Json* value_;
  const std::string* file_;
  std::string path_;
};

}  // namespace Engine
