#include "engine/data/DirectoryAssetFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Error.h"

namespace Engine {

std::optional<std::string> DirectoryAssetFiles::Read(const std::string& relative) const {
  std::filesystem::path file = root_ / relative;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) throw Error("Cannot read the designer file " + file.string() + ": " + ec.message());
  if (size > kMaxFileSize) throw Error("The designer file " + file.string() + " is larger than 64 MB");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) throw Error("Cannot read the designer file " + file.string());
  return text.str();
}

}  // namespace Engine
