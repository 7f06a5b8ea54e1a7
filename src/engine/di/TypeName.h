#pragma once
#include <string>
#include <typeinfo>

namespace Engine::Di {

/// The readable (demangled) name of a type, e.g. "Game::Levels::LevelController"; "std::string"
/// for the standard string.
std::string Demangle(const std::type_info& type);

/// Cached readable name of T (references and cv-qualifiers are dropped, as with typeid).
template <typename T>
const std::string& TypeName() {
  static const std::string name = Demangle(typeid(T));
  return name;
}

}  // namespace Engine::Di
