#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/Fields.h"

namespace Engine {

/// What kind of asset a C++ type is in the resource store: its name in messages, the folders
/// under the assets root its files live in (searched in order; the file is
/// "<folder>/<resource path>.json"), and how a file becomes the asset. Specialise it to load
/// other designer data through the store (animator controllers, say):
///
///     template <> struct Engine::AssetKind<const AnimatorController> {
///       static std::string What() { return "animator controller"; }
///       static std::vector<std::string> Folders() { return {"animations"}; }
///       static std::shared_ptr<const AnimatorController> Read(const DataNode& root, ReadContext&, const std::string&
///       path);
///     };
template <typename T>
struct AssetKind {
  static_assert(sizeof(T) == 0,
                "No asset kind for this type: give it a static Describe(Engine::Fields<T>&) to make it a settings "
                "record, or specialise Engine::AssetKind");
};

/// Settings records (data assets): one JSON object of fields in settings/. Fields the file leaves
/// out keep the record's initial values. A record that must hold more than each field alone
/// says (a list that must not be empty, a field the file must give) offers
/// `static void Check(const T& record, const DataNode& root)`, run once the fields are applied,
/// which raises a DataError at the place at fault.
template <DescribedRecord T>
requires(!std::is_const_v<T>) struct AssetKind<T> {
  static std::string What() { return "settings record"; }
  static std::vector<std::string> Folders() { return {"settings"}; }
  static std::shared_ptr<T> Read(const DataNode& root, ReadContext& context, const std::string&) {
    auto record = std::make_shared<T>();
    FieldsOf<T>()
        .Read(root, context, detail::RecordDisplayName(std::type_index(typeid(T))))
        .ApplyTo(*record, LinkContext{});
    if constexpr (requires(const T& r) { T::Check(r, root); }) T::Check(*record, root);
    return record;
  }
};

}  // namespace Engine
