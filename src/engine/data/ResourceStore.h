#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/data/AssetKind.h"
#include "engine/data/DataError.h"
#include "engine/data/IAssetFiles.h"
#include "engine/data/SceneDef.h"
#include "engine/data/TemplateDef.h"

namespace Engine {

class ComponentRegistry;
class InstallerRegistry;

/// The designer data under the assets root, read by resource path.
///
/// A resource path names a file without its extension, relative to the folder of its kind:
/// settings records live in settings/ ("Common/GameRemoteSO" is settings/Common/GameRemoteSO.json),
/// templates in templates/, then levels/, then ui/, scenes in scenes/, the project context in
/// ProjectContext.json at the root. Each asset is read and checked once and then shared: later
/// loads of the same path and type return the same object. Faults in a file are raised as
/// DataError naming the file, the JSON path and what was expected. Frame thread only.
class ResourceStore {
 public:
  /// The largest designer JSON file read: the biggest level is a few KiB.
  static constexpr std::size_t kMaxJsonBytes = std::size_t{4} << 20;

  /// Reads from `files`, or from the folder DefaultRoot() names when `files` is null. The
  /// component registry (and the installer registry, once set) must outlive the store.
  explicit ResourceStore(const ComponentRegistry& components, std::shared_ptr<const IAssetFiles> files = nullptr);
  ~ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  /// The assets folder: $STICKSTRIDE_ASSETS when set, else "assets" beside the program when it
  /// exists, else the source tree's assets folder.
  static std::filesystem::path DefaultRoot();
  /// Reads from the folder `root` from now on (and forgets what was loaded).
  void SetRoot(const std::filesystem::path& root);
  /// Reads from `files` from now on (and forgets what was loaded).
  void SetFiles(std::shared_ptr<const IAssetFiles> files);
  const IAssetFiles& files() const { return *files_; }
  /// The same files, for what reads them again later (pictures released after upload).
  const std::shared_ptr<const IAssetFiles>& sharedFiles() const { return files_; }

  /// The asset of type T at `path`; an Error when there is none, a DataError when its file is faulty.
  template <typename T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(KindOf<T>(), path, true));
  }
  /// Like Load, but null when there is no such asset.
  template <typename T>
  std::shared_ptr<T> TryLoad(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(KindOf<T>(), path, false));
  }
  /// True when `path` names an asset of type T: one read already, or a file in one of its
  /// folders (which is not read here, so its faults wait for Load).
  template <typename T>
  bool Has(const std::string& path) const {
    return HasErased(KindOf<T>(), path);
  }
  std::shared_ptr<const TemplateDef> LoadTemplate(const std::string& path) { return Load<const TemplateDef>(path); }
  /// The project context's file, ProjectContext.json at the root; null when there is none.
  std::shared_ptr<const SceneDef> TryLoadProject();
  /// Reads the project context from another file at the root; "" means the project has none
  /// (a sample sharing the game's assets without the game's project context).
  void SetProjectFile(std::string file) { projectFile_ = std::move(file); }

  /// Forgets every loaded asset (objects already handed out stay valid).
  void Clear();

  const ComponentRegistry& components() const { return *components_; }
  /// The installer types scene files may name; scenes with installers need one.
  void SetInstallers(const InstallerRegistry& installers) { installers_ = &installers; }
  const InstallerRegistry* installers() const { return installers_; }

  /// True for a well-formed resource path: names separated by "/", no "." or ".." names, no
  /// backslashes, no ".json" ending.
  static bool IsValidPath(const std::string& path);
  /// True while the asset is being read (a reference back to it would be a cycle).
  bool IsLoading(std::type_index type, const std::string& path) const;
  /// The chain of assets being read, outermost first ("Level1 -> Coin").
  std::string LoadingChain() const;
  /// How many assets are being read inside one another now.
  std::size_t loadingDepth() const { return loading_.size(); }

  /// Type-erased description of an asset kind (see AssetKind).
  struct Kind {
    std::type_index type;
    std::string what;
    std::vector<std::string> folders;
    std::function<std::shared_ptr<void>(const DataNode&, ReadContext&, const std::string& path)> read;
  };
  template <typename T>
  static const Kind& KindOf() {
    static const Kind kind{std::type_index(typeid(T)), AssetKind<T>::What(), AssetKind<T>::Folders(),
                           [](const DataNode& root, ReadContext& context, const std::string& path) {
                             return std::shared_ptr<void>(std::const_pointer_cast<std::remove_const_t<T>>(
                                 AssetKind<T>::Read(root, context, path)));
                           }};
    return kind;
  }
  /// "templates/, levels/ or ui/", for messages.
  static std::string FolderList(const Kind& kind);

 private:
  std::shared_ptr<void> LoadErased(const Kind& kind, const std::string& path, bool required);
  bool HasErased(const Kind& kind, const std::string& path) const;
  std::shared_ptr<void> ReadFile(const Kind& kind, const std::string& path, const std::string& file,
                                 const std::string& text);

  const ComponentRegistry* components_;
  const InstallerRegistry* installers_ = nullptr;
  std::shared_ptr<const IAssetFiles> files_;
  std::string projectFile_ = "ProjectContext.json";
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
  std::vector<std::pair<std::type_index, std::string>> loading_;
};

namespace detail {

/// Deepest chain of assets read inside one another (a template placing a template placing...).
inline constexpr std::size_t kMaxAssetNesting = 32;

/// The resource path written at `at` for an asset of `kind`; a DataError there when it is not a
/// string of the right form.
const std::string& ReferencedPath(const ResourceStore::Kind& kind, const DataNode& at);
/// Raises the DataError at `at` for a `path` that names no asset of `kind`.
[[noreturn]] void FailNoSuchAsset(const ResourceStore::Kind& kind, const DataNode& at, const std::string& path);

template <typename T>
std::shared_ptr<T> LoadReferencedAsset(ReadContext& context, const DataNode& at) {
  const ResourceStore::Kind& kind = ResourceStore::KindOf<T>();
  const std::string& path = ReferencedPath(kind, at);
  ResourceStore& store = context.store();
  if (store.IsLoading(kind.type, path))
    at.Fail("a reference that does not lead back to an asset being read (" + store.LoadingChain() + " -> " + path +
            ")");
  if (store.loadingDepth() >= kMaxAssetNesting)
    at.Fail("assets referring to one another at most " + std::to_string(kMaxAssetNesting) + " deep");
  std::shared_ptr<T> asset;
  try {
    asset = store.TryLoad<T>(path);
  } catch (const DataError& e) {
    throw e.ReachedFrom(at.file(), at.place());
  }
  if (!asset) FailNoSuchAsset(kind, at, path);
  return asset;
}

}  // namespace detail

}  // namespace Engine
