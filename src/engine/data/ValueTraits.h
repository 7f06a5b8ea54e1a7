#pragma once
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/data/AssetRef.h"
#include "engine/data/DataNode.h"
#include "engine/data/LinkContext.h"
#include "engine/data/ObjectReferences.h"
#include "engine/data/ReadContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace Engine {

template <typename Self>
class Fields;
template <typename Self>
class RecordValues;

/// A name of an enum value, as designer files write it. Describe an enum beside it with a
/// function found by argument-dependent lookup:
///
///     constexpr auto EnumNames(TriggerType) {
///       return std::to_array<Engine::EnumName<TriggerType>>({{TriggerType::CoinObject, "CoinObject"}, ...});
///     }
template <typename E>
struct EnumName {
  E value;
  std::string_view name;
};

/// Types with a field table: `static void Describe(Engine::Fields<T>&)` (or a template of it).
template <typename T>
concept DescribedRecord = std::is_class_v<T> && requires(Fields<T>& fields) {
  T::Describe(fields);
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  EnumNames(e);
};

/// Types an object reference may point at.
template <typename T>
concept SceneObjectType = std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>;

namespace detail {
// Defined in ResourceStore.h: the asset at the path written at `at`, or a DataError there.
template <typename T>
std::shared_ptr<T> LoadReferencedAsset(ReadContext& context, const DataNode& at);
// The registered name of a component type, for error texts.
std::string ComponentDisplayName(ReadContext& context, std::type_index type);
// The name of a record type for error texts ("PlayerSettings").
std::string RecordDisplayName(std::type_index type);
float ReadFloat(const DataNode& node);
std::vector<float> ReadNumbers(const DataNode& node, std::size_t minCount, std::size_t maxCount,
                               const std::string& expected);
Color ReadColor(const DataNode& node);
AnimationCurve ReadCurve(const DataNode& node);
}  // namespace detail

/// How a value of type T is read from designer JSON (`Stored Read(node, context)`, done once per
/// file) and put into a live object (`Apply(target, stored, link)`, done for every copy). Defined
/// for bool, integers, float, double, std::string, Vector2/3/4, Quaternion (Euler degrees),
/// Color, AnimationCurve, named enums, std::vector of any of these, records with a field table,
/// AssetRef<T> (other assets by path) and T* / Handle<T> to objects and components (by path,
/// inside templates and scenes).
template <typename T>
struct ValueTraits {
  static_assert(sizeof(T) == 0,
                "This field type cannot be read from designer data: use one of the types listed at ValueTraits, "
                "give the type a static Describe(Engine::Fields<T>&), or describe the enum with EnumNames");
};

/// Values copied as they were read.
template <typename T>
struct PlainValue {
  using Stored = T;
  static void Apply(T& target, const T& stored, const LinkContext&) { target = stored; }
};

template <>
struct ValueTraits<bool> : PlainValue<bool> {
  static bool Read(const DataNode& n, ReadContext&) {
    if (!n.json().is_boolean()) n.Fail("true or false");
    return n.json().get<bool>();
  }
};

template <std::integral T>
requires(!std::is_same_v<T, bool>) struct ValueTraits<T> : PlainValue<T> {
  static T Read(const DataNode& n, ReadContext&) {
    using L = std::numeric_limits<T>;
    const std::string expected =
        "a whole number from " + std::to_string(static_cast<long long>(L::min())) + " to " + std::to_string(L::max());
    const auto& j = n.json();
    if (j.is_number_unsigned()) {
      auto v = j.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(L::max())) n.Fail(expected);
      return static_cast<T>(v);
    }
    if (!j.is_number_integer()) n.Fail(expected);
    auto v = j.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (v < static_cast<std::int64_t>(L::min()) || v > static_cast<std::int64_t>(L::max())) n.Fail(expected);
    } else {
      if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(L::max())) n.Fail(expected);
    }
    return static_cast<T>(v);
  }
};

template <>
struct ValueTraits<float> : PlainValue<float> {
  static float Read(const DataNode& n, ReadContext&) { return detail::ReadFloat(n); }
};

template <>
struct ValueTraits<double> : PlainValue<double> {
  static double Read(const DataNode& n, ReadContext&) {
    if (!n.json().is_number()) n.Fail("a number");
    return n.json().get<double>();
  }
};

template <>
struct ValueTraits<std::string> : PlainValue<std::string> {
  static std::string Read(const DataNode& n, ReadContext&) { return n.String(); }
};

template <>
struct ValueTraits<Vector2> : PlainValue<Vector2> {
  static Vector2 Read(const DataNode& n, ReadContext&) {
    auto v = detail::ReadNumbers(n, 2, 2, "an array of 2 numbers [x, y]");
    return {v[0], v[1]};
  }
};

template <>
struct ValueTraits<Vector3> : PlainValue<Vector3> {
  static Vector3 Read(const DataNode& n, ReadContext&) {
    auto v = detail::ReadNumbers(n, 3, 3, "an array of 3 numbers [x, y, z]");
    return {v[0], v[1], v[2]};
  }
};

template <>
struct ValueTraits<Vector4> : PlainValue<Vector4> {
  static Vector4 Read(const DataNode& n, ReadContext&) {
    auto v = detail::ReadNumbers(n, 4, 4, "an array of 4 numbers [x, y, z, w]");
    return {v[0], v[1], v[2], v[3]};
  }
};

template <>
struct ValueTraits<Quaternion> : PlainValue<Quaternion> {
  static Quaternion Read(const DataNode& n, ReadContext&) {
    auto v = detail::ReadNumbers(n, 3, 3, "Euler angles in degrees, an array of 3 numbers [x, y, z]");
    return Quaternion::Euler(v[0], v[1], v[2]);
  }
};

template <>
struct ValueTraits<Color> : PlainValue<Color> {
  static Color Read(const DataNode& n, ReadContext&) { return detail::ReadColor(n); }
};

template <>
struct ValueTraits<AnimationCurve> : PlainValue<AnimationCurve> {
  static AnimationCurve Read(const DataNode& n, ReadContext&) { return detail::ReadCurve(n); }
};

template <NamedEnum E>
struct ValueTraits<E> : PlainValue<E> {
  static E Read(const DataNode& n, ReadContext&) {
    const auto names = EnumNames(E{});
    std::string list;
    for (const auto& entry : names) list += (list.empty() ? "" : ", ") + std::string(entry.name);
    const std::string expected = "one of: " + list;
    const std::string& text = n.String(expected);
    for (const auto& entry : names)
      if (entry.name == text) return entry.value;
    n.Fail(expected + " (got " + DataNode::Quote(text) + ")");
  }
};

template <typename T>
struct ValueTraits<std::vector<T>> {
  using Stored = std::vector<typename ValueTraits<T>::Stored>;
  static Stored Read(const DataNode& n, ReadContext& context) {
    const auto& array = n.Array("an array");
    Stored out;
    out.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) out.push_back(ValueTraits<T>::Read(n.At(i), context));
    return out;
  }
  static void Apply(std::vector<T>& target, const Stored& stored, const LinkContext& link) {
    target.clear();
    target.reserve(stored.size());
    for (const auto& s : stored) {
      T value{};
      ValueTraits<T>::Apply(value, s, link);
      target.push_back(std::move(value));
    }
  }
};

template <DescribedRecord T>
const Fields<T>& FieldsOf();  // Fields.h

template <DescribedRecord T>
requires(!SceneObjectType<T>) struct ValueTraits<T> {
  using Stored = std::shared_ptr<const RecordValues<T>>;
  static Stored Read(const DataNode& n, ReadContext& context) {
    return std::make_shared<const RecordValues<T>>(
        FieldsOf<T>().Read(n, context, detail::RecordDisplayName(std::type_index(typeid(T)))));
  }
  static void Apply(T& target, const Stored& stored, const LinkContext& link) { stored->ApplyTo(target, link); }
};

template <typename T>
struct ValueTraits<AssetRef<T>> : PlainValue<AssetRef<T>> {
  static AssetRef<T> Read(const DataNode& n, ReadContext& context) {
    if (n.IsNull()) return {};
    std::shared_ptr<T> asset = detail::LoadReferencedAsset<T>(context, n);
    return AssetRef<T>(n.json().template get<std::string>(), std::move(asset));
  }
};

/// References to objects and components: the path is checked when the file is read and resolved
/// against each copy when its values are applied.
template <SceneObjectType T>
struct ObjectReferenceTraits {
  using Stored = std::shared_ptr<const ObjectPath>;  // null: an empty reference
  static Stored Read(const DataNode& n, ReadContext& context) {
    if (n.IsNull()) return nullptr;
    ObjectReferences* refs = context.references();
    if (!refs) n.Fail("no object reference here (only templates and scenes can point at their objects)");
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
      return refs->Add(n, [](const ObjectDef&, const std::string&) { return std::string(); });
    } else {
      return refs->Add(n, ObjectReferences::ComponentCheck<T>(detail::ComponentDisplayName(context, typeid(T))));
    }
  }
  static T* Resolve(const Stored& stored, const LinkContext& link) {
    if (!stored) return nullptr;
    GameObject& object = link.Resolve(*stored);
    if constexpr (std::is_same_v<T, GameObject>) {
      return &object;
    } else {
      return object.GetComponent<T>();
    }
  }
};

template <SceneObjectType T>
struct ValueTraits<T*> : ObjectReferenceTraits<T> {
  static void Apply(T*& target, const typename ObjectReferenceTraits<T>::Stored& stored, const LinkContext& link) {
    target = ObjectReferenceTraits<T>::Resolve(stored, link);
  }
};

template <SceneObjectType T>
struct ValueTraits<Handle<T>> : ObjectReferenceTraits<T> {
  static void Apply(Handle<T>& target, const typename ObjectReferenceTraits<T>::Stored& stored,
                    const LinkContext& link) {
    target = Handle<T>(ObjectReferenceTraits<T>::Resolve(stored, link));
  }
};

}  // namespace Engine
