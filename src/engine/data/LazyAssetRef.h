#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/data/DataError.h"
#include "engine/data/ReadContext.h"
#include "engine/data/ResourceStore.h"
#include "engine/data/ValueTraits.h"

namespace Engine {

/// A designer field that names another asset by path, like AssetRef, but reads that asset only
/// when Load() first asks for it: a list of levels names them all and a run builds one or two.
/// The path is checked when the file holding the field is read (a malformed path, or one that
/// names no file of the asset's kind, is reported there as for AssetRef); the faults of the
/// asset's own file come with the first Load, as a DataError naming that file and, in its trail,
/// the field that named it. Null in the file gives an empty reference. Frame thread only; the
/// store that read the field must outlive every Load.
template <typename T>
class LazyAssetRef {
 public:
  LazyAssetRef() = default;
  /// The asset at `path` in `store`, named at `file`: `place` (the trail of its faults).
  LazyAssetRef(std::string path, ResourceStore& store, std::string file = {}, std::string place = {})
      : path_(std::move(path)), store_(&store), file_(std::move(file)), place_(std::move(place)) {}

  const std::string& path() const { return path_; }
  explicit operator bool() const { return store_ != nullptr; }

  /// The asset, read on the first call and shared by the store from then on; an Error when the
  /// reference is empty or its file has gone, a DataError when the file is faulty.
  std::shared_ptr<T> Load() const {
    if (!store_) throw Error("An empty asset reference cannot be loaded");
    try {
      return store_->Load<T>(path_);
    } catch (const DataError& e) {
      if (file_.empty()) throw;
      throw e.ReachedFrom(file_, place_);
    }
  }

 private:
  std::string path_;
  ResourceStore* store_ = nullptr;
  std::string file_;
  std::string place_;
};

template <typename T>
struct ValueTraits<LazyAssetRef<T>> : PlainValue<LazyAssetRef<T>> {
  static LazyAssetRef<T> Read(const DataNode& n, ReadContext& context) {
    if (n.IsNull()) return {};
    const ResourceStore::Kind& kind = ResourceStore::KindOf<T>();
    const std::string& path = detail::ReferencedPath(kind, n);
    if (!context.store().template Has<T>(path)) detail::FailNoSuchAsset(kind, n, path);
    return LazyAssetRef<T>(path, context.store(), n.file(), n.place());
  }
};

}  // namespace Engine
