/*
 * Serves designer files from below a root folder, keeping a file that is missing, which gives an
 * empty result, apart from one that cannot be read, which throws.
 */
#include "engine/data/DirectoryAssetFiles.h"

#include "engine/core/Error.h"
#include "engine/core/OutsideFile.h"

namespace Engine {

std::optional<std::string> DirectoryAssetFiles::ReadAtMost(const std::string& relative, std::size_t maxBytes) const {
  const std::string file = (root_ / relative).string();
  OutsideFile::Result read = OutsideFile::Read(file, maxBytes, OutsideFile::Pipes::Refused);
  if (read.status == OutsideFile::Status::Missing) return std::nullopt;
  if (!read) throw Error("Cannot read the designer file " + file + ": " + read.problem);
  return std::move(read.text);
}

bool DirectoryAssetFiles::Exists(const std::string& relative) const {
  std::error_code ec;
  // With an error code given, exists() reports a failed lookup as false instead of throwing.
  return std::filesystem::exists(root_ / relative, ec);  // what is there is judged when it is read
}

}  // namespace Engine
