#pragma once
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/FieldAccess.h"
#include "engine/data/Json.h"
#include "engine/data/OrderedMap.h"
#include "engine/data/SerializedType.h"
#include "engine/data/TypedReadContext.h"

namespace Engine::TypedJson {

/// Member that names the type of every typed object, map and list; always written first.
inline constexpr std::string_view kTypeMember = "$type";
/// Member holding a list's elements.
inline constexpr std::string_view kValuesMember = "$values";

/// A typed object: it declares `static constexpr SerializedType TYPE` and `static auto Fields()`
/// (a tuple of Field(...), see FieldAccess.h).
template <typename T>
concept TypedObject = requires {
  { T::TYPE } -> std::convertible_to<const SerializedType&>;
};

/// How one C++ type is written to and read from typed JSON. Each specialisation has
///   Tag()   the type's name inside the "$type" text of the maps and lists that hold it,
///   Write() the JSON value,
///   Read()  applies a JSON value onto an existing one; when the JSON has the wrong type it
///           reports it, leaves the value as it was and returns false.
///
/// Type tags (the texts of "$type" members), fixed here once:
///   bool "bool", int32_t "int32", int64_t "int64", double "double", std::string "string";
///   std::optional<T> and enums use the tag of T and of the enum's underlying integer;
///   a typed object its full type name ("Demo.Progress.LevelData");
///   OrderedMap<K, V> "map<K, V>" and std::vector<E> "list<E>" with the tags of K, V, E,
///   for example "map<string, double>" or "map<int32, list<string>>".
/// An object's own "$type" member is "<full type name>, <module>". Readers accept any text.
///
/// Merge rules when reading: scalars and texts are replaced, nested objects are filled in
/// place (their missing fields keep what they held), map entries are set into the existing
/// map, list elements are appended to the existing list. A value of the wrong type, or a map
/// entry or list element that does not read, is skipped and keeps what was there.
template <typename T, typename Enable = void>
struct ValueCodec;  // no specialisation: this C++ type cannot be written

namespace Detail {

/// Appends a member without nlohmann's linear search for an existing name; our names are unique.
inline void AppendMember(Json& object, std::string name, Json value) {
  object.get_ref<Json::object_t&>().emplace_back(std::move(name), std::move(value));
}

template <typename I>
bool ReadInteger(const Json& in, I& value) {
  constexpr auto low = std::numeric_limits<I>::min();
  constexpr auto high = std::numeric_limits<I>::max();
  if (in.is_number_unsigned()) {
    auto u = in.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(high)) return false;
    value = static_cast<I>(u);
    return true;
  }
  if (in.is_number_integer()) {
    auto s = in.get<std::int64_t>();
    if (s < static_cast<std::int64_t>(low) || s > static_cast<std::int64_t>(high)) return false;
    value = static_cast<I>(s);
    return true;
  }
  if (in.is_number_float()) {  // a hand-edited 5.0 still reads as 5
    double d = in.get<double>();
    const double lowD = static_cast<double>(low);  // -2^31 or -2^63, exact
    if (!(d >= lowD && d < -lowD) || std::trunc(d) != d) return false;
    value = static_cast<I>(d);
    return true;
  }
  return false;
}

template <typename T>
struct IntegerCodec {
  static bool Read(const Json& in, T& value, ReadContext& context) {
    return ReadInteger(in, value) || context.WrongType(ValueCodec<T>::Tag(), in);
  }
  static Json Write(T value) { return Json(value); }
};

/// Map keys as member names: text as it is, integers as their decimal text.
template <typename K>
struct MapKey;

template <>
struct MapKey<std::string> {
  static std::string ToText(const std::string& key) { return key; }
  static bool FromText(const std::string& text, std::string& key) {
    key = text;
    return true;
  }
};

template <typename I>
  requires std::is_integral_v<I>
struct MapKey<I> {
  static std::string ToText(I key) { return std::to_string(key); }
  static bool FromText(const std::string& text, I& key) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, key);
    return error == std::errc{} && stop == end && !text.empty();
  }
};

template <typename T>
struct ObjectFields {
  static void Write(const T& object, Json& out) {
    std::apply(
        [&](const auto&... field) {
          (AppendMember(out, std::string(field.jsonName), ValueCodec<ValueOf<decltype(field)>>::Write(object.*(field.member))),
           ...);
        },
        FieldAccess::Of<T>());
  }

  /// Applies every member whose name is one of T's fields; "$type" and unknown members are skipped.
  static void Read(const Json& in, T& object, ReadContext& context) {
    for (const auto& member : in.get_ref<const Json::object_t&>()) {
      const std::string& name = member.first;
      const Json& value = member.second;
      if (name == kTypeMember) continue;
      std::apply([&](const auto&... field) { (void)((field.jsonName == name && ReadField(field, value, object, context)) || ...); },
                 FieldAccess::Of<T>());
    }
  }

 private:
  template <typename F>
  using ValueOf = typename std::remove_cvref_t<F>::ValueType;

  template <typename F>
  static bool ReadField(const F& field, const Json& value, T& object, ReadContext& context) {
    ReadContext::Scope scope(context, field.jsonName);
    ValueCodec<ValueOf<F>>::Read(value, object.*(field.member), context);
    return true;  // matched: stop looking for the field
  }
};

}  // namespace Detail

template <>
struct ValueCodec<bool> {
  static const std::string& Tag() {
    static const std::string tag = "bool";
    return tag;
  }
  static Json Write(bool value) { return Json(value); }
  static bool Read(const Json& in, bool& value, ReadContext& context) {
    if (!in.is_boolean()) return context.WrongType(Tag(), in);
    value = in.get<bool>();
    return true;
  }
};

template <>
struct ValueCodec<std::int32_t> : Detail::IntegerCodec<std::int32_t> {
  static const std::string& Tag() {
    static const std::string tag = "int32";
    return tag;
  }
};

template <>
struct ValueCodec<std::int64_t> : Detail::IntegerCodec<std::int64_t> {
  static const std::string& Tag() {
    static const std::string tag = "int64";
    return tag;
  }
};

template <>
struct ValueCodec<double> {
  static const std::string& Tag() {
    static const std::string tag = "double";
    return tag;
  }
  static Json Write(double value) { return Json(value); }
  static bool Read(const Json& in, double& value, ReadContext& context) {
    if (!in.is_number()) return context.WrongType(Tag(), in);
    double d = in.get<double>();
    if (!std::isfinite(d)) return context.WrongType("a finite double", in);
    value = d;
    return true;
  }
};

template <>
struct ValueCodec<std::string> {
  static const std::string& Tag() {
    static const std::string tag = "string";
    return tag;
  }
  static Json Write(const std::string& value) { return Json(value); }
  static bool Read(const Json& in, std::string& value, ReadContext& context) {
    if (!in.is_string()) return context.WrongType(Tag(), in);
    value = in.get_ref<const std::string&>();
    return true;
  }
};

/// A value that may be absent (text that can be null): written as null when empty.
template <typename T>
struct ValueCodec<std::optional<T>> {
  static const std::string& Tag() { return ValueCodec<T>::Tag(); }
  static Json Write(const std::optional<T>& value) { return value ? ValueCodec<T>::Write(*value) : Json(nullptr); }
  static bool Read(const Json& in, std::optional<T>& value, ReadContext& context) {
    if (in.is_null()) {
      value.reset();
      return true;
    }
    T read = value.value_or(T{});
    if (!ValueCodec<T>::Read(in, read, context)) return false;
    value = std::move(read);
    return true;
  }
};

/// Enums are written as their underlying integer.
template <typename E>
  requires std::is_enum_v<E>
struct ValueCodec<E> {
  using Underlying = std::conditional_t<sizeof(E) <= 4, std::int32_t, std::int64_t>;
  static const std::string& Tag() { return ValueCodec<Underlying>::Tag(); }
  static Json Write(E value) { return Json(static_cast<Underlying>(value)); }
  static bool Read(const Json& in, E& value, ReadContext& context) {
    Underlying raw{};
    if (!ValueCodec<Underlying>::Read(in, raw, context)) return false;
    value = static_cast<E>(raw);
    return true;
  }
};

template <typename K, typename V>
struct ValueCodec<OrderedMap<K, V>> {
  static const std::string& Tag() {
    static const std::string tag = "map<" + ValueCodec<K>::Tag() + ", " + ValueCodec<V>::Tag() + ">";
    return tag;
  }
  static Json Write(const OrderedMap<K, V>& map) {
    Json out = Json::object();
    Detail::AppendMember(out, std::string(kTypeMember), Tag());
    for (const auto& [key, value] : map) {
      std::string name = Detail::MapKey<K>::ToText(key);
      if (name == kTypeMember) continue;  // would read back as the map's tag
      Detail::AppendMember(out, std::move(name), ValueCodec<V>::Write(value));
    }
    return out;
  }
  static bool Read(const Json& in, OrderedMap<K, V>& map, ReadContext& context) {
    if (!in.is_object()) return context.WrongType(Tag(), in);
    for (const auto& [name, value] : in.get_ref<const Json::object_t&>()) {
      if (name == kTypeMember) continue;
      ReadContext::Scope scope(context, name);
      K key{};
      if (!Detail::MapKey<K>::FromText(name, key)) {
        context.Report("map key is not " + ValueCodec<K>::Tag());
        continue;
      }
      V entry{};
      if (ValueCodec<V>::Read(value, entry, context)) map.Set(key, std::move(entry));
    }
    return true;
  }
};

template <typename E>
struct ValueCodec<std::vector<E>> {
  static const std::string& Tag() {
    static const std::string tag = "list<" + ValueCodec<E>::Tag() + ">";
    return tag;
  }
  static Json Write(const std::vector<E>& list) {
    Json values = Json::array();
    for (const E& element : list) values.push_back(ValueCodec<E>::Write(element));
    Json out = Json::object();
    Detail::AppendMember(out, std::string(kTypeMember), Tag());
    Detail::AppendMember(out, std::string(kValuesMember), std::move(values));
    return out;
  }
  static bool Read(const Json& in, std::vector<E>& list, ReadContext& context) {
    const Json* values = &in;  // a bare array is accepted too
    if (in.is_object()) {
      auto it = in.find(kValuesMember);
      values = it == in.end() ? nullptr : &*it;
    }
    if (values == nullptr || !values->is_array()) return context.WrongType(Tag(), in);
    std::size_t index = 0;
    for (const Json& value : *values) {
      ReadContext::Scope scope(context, std::to_string(index++));
      E element{};
      if (ValueCodec<E>::Read(value, element, context)) list.push_back(std::move(element));
    }
    return true;
  }
};

template <typename T>
  requires TypedObject<T>
struct ValueCodec<T> {
  static const std::string& Tag() {
    static const std::string tag(T::TYPE.fullName);
    return tag;
  }
  static Json Write(const T& object) {
    Json out = Json::object();
    Detail::AppendMember(out, std::string(kTypeMember), T::TYPE.Tag());
    Detail::ObjectFields<T>::Write(object, out);
    return out;
  }
  static bool Read(const Json& in, T& object, ReadContext& context) {
    if (!in.is_object()) return context.WrongType(T::TYPE.fullName, in);
    Detail::ObjectFields<T>::Read(in, object, context);
    return true;
  }
};

}  // namespace Engine::TypedJson
