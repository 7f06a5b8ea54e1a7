#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/core/Error.h"

namespace Engine::TypedJson {

/// One field of a typed object: its name in the code, its member name in the JSON and the member
/// itself (whose C++ type picks how the value is written).
template <typename Owner, typename Value>
struct FieldInfo {
  using ValueType = Value;
  std::string_view name;
  std::string_view jsonName;
  Value Owner::*member;
};

/// A field whose JSON name is its code name: Field("Level", &LevelData::Level).
template <typename Owner, typename Value>
constexpr FieldInfo<Owner, Value> Field(std::string_view name, Value Owner::*member) {
  return {name, name, member};
}

/// A field written under another name: Field("_best", "best", &LevelData::_best).
template <typename Owner, typename Value>
constexpr FieldInfo<Owner, Value> Field(std::string_view name, std::string_view jsonName, Value Owner::*member) {
  return {name, jsonName, member};
}

/// The one door through which the codec reaches a type's `Fields()`. A type that keeps `Fields()`
/// private names this class as a friend (`friend Engine::TypedJson::FieldAccess;`).
struct FieldAccess {
  /// The field list of T, built and checked once.
  template <typename T>
  static const auto& Of() {
    static const auto fields = Checked<T>(T::Fields());
    return fields;
  }

 private:
  // Two fields under one JSON name, or one named like the type tag, would read back wrongly.
  template <typename T, typename Tuple>
  static Tuple Checked(Tuple fields) {
    std::apply(
        [](const auto&... field) {
          const std::string_view names[] = {field.jsonName..., std::string_view{}};
          constexpr std::size_t count = sizeof...(field);
          for (std::size_t i = 0; i < count; ++i) {
            bool clash = names[i] == "$type";
            for (std::size_t j = 0; j < i; ++j) clash = clash || names[i] == names[j];
            if (clash)
              throw Error("Saved fields of " + std::string(T::TYPE.fullName) + ": \"" + std::string(names[i]) +
                                  "\" is used twice or is reserved");
          }
        },
        fields);
    return fields;
  }
};

}  // namespace Engine::TypedJson
