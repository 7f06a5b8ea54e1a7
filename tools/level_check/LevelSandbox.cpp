/*
 * Builds a throwaway assets folder in which the level under check is listed beside the others, and
 * hands out save folders next to it. The constructor does all the work in order: read the level,
 * refuse a bad name, copy the assets, write the level file, then find or append its name in the
 * list. Both the level file and the list are changed in the copy alone, and the destructor removes
 * the whole scratch root, save folders included.
 */
#include "LevelSandbox.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Tools {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLevelList = "settings/LevelContainer.json";

// An empty file gives an empty string: inserting nothing marks `text` as failed, while the check
// below looks at `in`.
std::string ReadText(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) throw std::runtime_error("\"" + file.string() + "\" is not a file");
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) throw std::runtime_error("cannot read \"" + file.string() + "\"");
  return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write \"" + file.string() + "\"");
}

// "Level12" → 12: the digits that end the name.
std::optional<int> NumberInName(const std::string& name) {
  std::size_t start = name.size();
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
  // At most six digits, so that std::stoi stays within int: "Level1234567" gives no number.
  if (start == name.size() || name.size() - start > 6) return std::nullopt;
  return std::stoi(name.substr(start));
}

// The process id keeps two running programs apart, the counter two sandboxes in one program.
fs::path ScratchFolder() {
  static std::atomic<int> made{0};
  return fs::temp_directory_path() / ("level_check-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
}

}  // namespace

LevelSandbox::LevelSandbox(const fs::path& assets, const fs::path& level)
    : root_(ScratchFolder()), assets_(root_ / "assets"), name_(level.stem().string()) {
  const std::string text = ReadText(level);  // before anything is copied
  if (level.extension() != ".json") throw std::runtime_error("a level file ends in .json: \"" + level.string() + "\"");
  std::error_code ec;
  if (fs::exists(assets / "templates" / (name_ + ".json"), ec))
    throw std::runtime_error("the level's name \"" + name_ + "\" is a template's (templates/" + name_ +
                             ".json), which the game would build instead: rename the level");
  fs::remove_all(root_, ec);
  fs::create_directories(root_);
  fs::copy(assets, assets_, fs::copy_options::recursive, ec);
  if (ec) throw std::runtime_error("cannot copy the assets folder \"" + assets.string() + "\": " + ec.message());
  fs::create_directories(assets_ / "levels");
  WriteText(assets_ / "levels" / (name_ + ".json"), text);

  // The list as the game has it, with the level in it (a broken list is the data check's to report).
  nlohmann::ordered_json list;
  // Only a parse error is caught here; a list file that cannot be read still throws out of the
  // constructor. After either early return the index and count stay 0 and there is no replay
  // number.
  try {
    list = nlohmann::ordered_json::parse(ReadText(assets_ / kLevelList));
  } catch (const nlohmann::json::exception&) {
    return;
  }
  if (!list.is_object() || !list.contains("Levels") || !list["Levels"].is_array()) return;
  auto& levels = list["Levels"];
  // The loop runs to the end, so of two entries with the same name the later one gives the index.
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i] == name_) {
      index_ = static_cast<int>(i);
      replayNumber_ = index_ + 1;
    }
  // Listed at index 2, a level has replay number 3. An unlisted "Level25" added to 20 levels gets
  // index 20 and count 21, but replay number 25.
  if (!replayNumber_) {
    index_ = static_cast<int>(levels.size());
    levels.push_back(name_);
    WriteText(assets_ / kLevelList, list.dump(2));
    replayNumber_ = NumberInName(name_);
  }
  count_ = static_cast<int>(levels.size());
}

LevelSandbox::~LevelSandbox() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

fs::path LevelSandbox::NewSaves() {
  fs::path saves = root_ / ("saves-" + std::to_string(runs_++));
  fs::create_directories(saves);
  return saves;
}

}  // namespace Tools
