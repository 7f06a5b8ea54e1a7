#pragma once
#include <string>
#include <string_view>

namespace Engine::TypedJson {

/// How a typed object names its type in its "$type" member.
///
/// `fullName` is the dotted name of the type with its namespaces ("Demo.Progress.LevelData"); it
/// should match the namespaces of the C++ class.
struct SerializedType {
  std::string_view fullName;
  std::string_view module;

  /// The text of the object's "$type" member: "<full name>, <module>".
  std::string Tag() const { return std::string(fullName) + ", " + std::string(module); }
  /// The name without namespaces ("LevelData").
  std::string_view SimpleName() const {
    std::size_t dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
  }
  /// The C++ spelling of the full name ("Demo::Progress::LevelData"), used in errors.
  std::string CppName() const {
    std::string name;
    for (char c : fullName) name += c == '.' ? std::string("::") : std::string(1, c);
    return name;
  }
};

}  // namespace Engine::TypedJson
