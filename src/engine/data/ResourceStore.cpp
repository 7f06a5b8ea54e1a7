/*
 * Turns an asset kind and a resource path into one shared object. A load checks the path, tries
 * the cache, refuses a path already on the loading stack, then probes the kind's folders in order
 * and passes the first file found, parsed, to the kind's reader. That reader may load further
 * assets through the same store, so reads nest and the stack records the nesting. An asset enters
 * the cache after its read succeeds, and changing the files empties the cache.
 */
#include "engine/data/ResourceStore.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/data/DirectoryAssetFiles.h"
#include "engine/data/JsonParser.h"
#include "engine/data/ReadContext.h"
#include "engine/data/SceneReader.h"

namespace Engine {
namespace {

// Gives an empty path when the link cannot be read, which DefaultRoot tests for.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// Pops the loading stack however the read ends.
struct LoadingScope {
  std::vector<std::pair<std::type_index, std::string>>& stack;
  ~LoadingScope() { stack.pop_back(); }
};

}  // namespace

ResourceStore::ResourceStore(const ComponentRegistry& components, std::shared_ptr<const IAssetFiles> files)
    : components_(&components),
      files_(files ? std::move(files) : std::make_shared<DirectoryAssetFiles>(DefaultRoot())) {}

ResourceStore::~ResourceStore() = default;

std::filesystem::path ResourceStore::DefaultRoot() {
  // A variable set to the empty string counts as unset.
  if (const char* env = std::getenv("STICKSTRIDE_ASSETS"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path beside = ProgramFolder() / "assets";
  // Without the empty test, a failed ProgramFolder would turn `beside` into the relative path
  // "assets", looked up from the working directory.
  if (!ProgramFolder().empty() && std::filesystem::is_directory(beside, ec)) return beside;
  return STICKSTRIDE_SOURCE_ASSETS;
}

void ResourceStore::SetRoot(const std::filesystem::path& root) {
  SetFiles(std::make_shared<DirectoryAssetFiles>(root));
}

void ResourceStore::SetFiles(std::shared_ptr<const IAssetFiles> files) {
  // An outer read would otherwise finish with text from the old files and be cached after the
  // Clear below.
  if (!loading_.empty()) throw Error("The resource store's files cannot change while an asset is being read");
  files_ = std::move(files);
  Clear();
}

void ResourceStore::Clear() { cache_.clear(); }

bool ResourceStore::IsValidPath(const std::string& path) {
  if (path.empty() || path.size() > 512) return false;
  // The size test comes first because size() - 5 would wrap around on a shorter path.
  if (path.size() >= 5 && path.compare(path.size() - 5, 5, ".json") == 0) return false;
  std::size_t start = 0;
  // `<=` gives a trailing slash its own pass: for "a/" start becomes 2, the size, substr yields ""
  // and the path is refused. "/a" and "a//b" fail on an empty name too.
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (name.empty() || name == "." || name == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  for (char c : path)
    if (c == '\\' || c == '\0' || c == ':') return false;
  return true;
}

// The type is compared as well, so a scene and a template sharing a path are not taken for a
// cycle.
bool ResourceStore::IsLoading(std::type_index type, const std::string& path) const {
  for (const auto& entry : loading_)
    if (entry.first == type && entry.second == path) return true;
  return false;
}

std::string ResourceStore::LoadingChain() const {
  std::string chain;
  for (const auto& entry : loading_) chain += (chain.empty() ? "" : " -> ") + entry.second;
  return chain;
}

std::string ResourceStore::FolderList(const Kind& kind) {
  std::string out;
  // Testing i == 0 first keeps " or " away from a lone folder; two folders give "a/ or b/".
  for (std::size_t i = 0; i < kind.folders.size(); ++i)
    out += (i == 0 ? "" : i + 1 == kind.folders.size() ? " or " : ", ") + kind.folders[i] + "/";
  return out;
}

// `required` decides just the case of no file found: a malformed path, a cycle or a faulty file
// throws either way.
std::shared_ptr<void> ResourceStore::LoadErased(const Kind& kind, const std::string& path, bool required) {
  if (!IsValidPath(path))
    throw Error("\"" + path + "\" is not a resource path (names separated by \"/\", no extension)");
  auto key = std::make_pair(kind.type, path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  if (IsLoading(kind.type, path))
    throw Error("The " + kind.what + " \"" + path + "\" refers back to itself (" + LoadingChain() + ")");
  // Folder order is precedence: a template present in both templates/ and ui/ comes from
  // templates/.
  for (const std::string& folder : kind.folders) {
    std::string file = folder + "/" + path + ".json";
    std::optional<std::string> text = files_->ReadAtMost(file, kMaxJsonBytes);
    if (!text) continue;
    std::shared_ptr<void> asset = ReadFile(kind, path, file, *text);
    // Reached when ReadFile did not throw, so a faulty file is read afresh on the next load.
    // Misses are not remembered either.
    cache_[key] = asset;
    return asset;
  }
  if (!required) return nullptr;
  throw Error("No " + kind.what + " \"" + path + "\" in the resource store (looked in " + FolderList(kind) + " under " +
              files_->Describe() + ")");
}

bool ResourceStore::HasErased(const Kind& kind, const std::string& path) const {
  if (!IsValidPath(path)) return false;
  if (cache_.count(std::make_pair(kind.type, path)) != 0) return true;
  for (const std::string& folder : kind.folders)
    if (files_->Exists(folder + "/" + path + ".json")) return true;
  return false;
}

std::shared_ptr<void> ResourceStore::ReadFile(const Kind& kind, const std::string& path, const std::string& file,
                                              const std::string& text) {
  // Must precede the scope below, whose destructor pops unconditionally.
  loading_.emplace_back(kind.type, path);
  LoadingScope scope{loading_};
  Json json = JsonParser::Parse(text, file);
  DataNode root(json, file);
  ReadContext context(*this);
  return kind.read(root, context, path);
}

// Goes round the cache and the loading stack: each call reads the file again, though assets it
// refers to are cached as usual.
std::shared_ptr<const SceneDef> ResourceStore::TryLoadProject() {
  if (projectFile_.empty()) return nullptr;
  std::optional<std::string> text = files_->ReadAtMost(projectFile_, kMaxJsonBytes);
  if (!text) return nullptr;
  Json json = JsonParser::Parse(*text, projectFile_);
  ReadContext context(*this);
  return SceneReader::Read(DataNode(json, projectFile_), context, "ProjectContext", SceneReader::Role::Project);
}

namespace detail {

const std::string& ReferencedPath(const ResourceStore::Kind& kind, const DataNode& at) {
  const std::string& path = at.String("the path of a " + kind.what + " (a string) or null");
  // Checked here so that the error names the field holding the reference; LoadErased would raise a
  // plain Error without that place.
  if (!ResourceStore::IsValidPath(path))
    at.Fail("a resource path such as \"Common/GameRemoteSO\" (names separated by \"/\", no \"..\", no extension; got " +
            DataNode::Quote(path) + ")");
  return path;
}

void FailNoSuchAsset(const ResourceStore::Kind& kind, const DataNode& at, const std::string& path) {
  at.Fail("the path of an existing " + kind.what + " (" + DataNode::Quote(path) + " is not in " +
          ResourceStore::FolderList(kind) + ")");
}

}  // namespace detail

}  // namespace Engine
