#pragma once
#include <string>
#include <string_view>

namespace QuorlinCommon::SaveSystem {

/// Module written in the type tags of the shared module's records and objects.
inline constexpr std::string_view SHARED_MODULE = "QuorlinCommon";
/// Module written in the type tags of the game's own records (level progress, analytics).
inline constexpr std::string_view GAME_MODULE = "Stickstride";

/// How a saved record or nested object names its type in the file.
///
/// `fullName` is the dotted name of the type with its namespaces ("QuorlinCommon.UserProfile.
/// UserData"); it must match the namespaces of the C++ class, which the tests check.
struct SerializedType {
  std::string_view fullName;
  std::string_view module;

  /// The text of the object's "$type" member: "<full name>, <module>".
  std::string Tag() const { return std::string(fullName) + ", " + std::string(module); }
  /// The name without namespaces ("UserData"); it names the record's file.
  std::string_view SimpleName() const {
    std::size_t dot = fullName.rfind('.');
    return dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
  }
  /// The C++ spelling of the full name ("QuorlinCommon::UserProfile::UserData"), used in errors.
  std::string CppName() const {
    std::string name;
    for (char c : fullName) name += c == '.' ? std::string("::") : std::string(1, c);
    return name;
  }
};

}  // namespace QuorlinCommon::SaveSystem
