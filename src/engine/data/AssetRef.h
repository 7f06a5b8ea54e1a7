#pragma once
#include <memory>
#include <string>

namespace Engine {

/// A designer field that names another asset of the resource store by path ("PlayerSettings",
/// "Common/GameRemoteSO"). The asset is loaded (once, shared) when the file holding the field is
/// read, so a wrong path is reported there; null in the file gives an empty reference.
template <typename T>
class AssetRef {
 public:
  AssetRef() = default;
  AssetRef(std::string path, std::shared_ptr<T> asset) : path_(std::move(path)), asset_(std::move(asset)) {}

  const std::string& path() const { return path_; }
  T* get() const { return asset_.get(); }
  T& operator*() const { return *asset_; }
  T* operator->() const { return asset_.get(); }
  explicit operator bool() const { return asset_ != nullptr; }
  const std::shared_ptr<T>& shared() const { return asset_; }

 private:
  std::string path_;
  std::shared_ptr<T> asset_;
};

}  // namespace Engine
