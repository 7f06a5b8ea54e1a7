/*
 * Stores one runtime's global shader values and keywords and raises version_ as they change, so
 * that a reader can compare it with a remembered number.
 */
#include "engine/render/ShaderGlobals.h"

#include "engine/core/RuntimeContext.h"

namespace Engine {

ShaderGlobals& ShaderGlobals::Instance() { return RuntimeContext::Current().Get<ShaderGlobals>(); }

void ShaderGlobals::Set(int id, ShaderValue value) {
  values_[id] = std::move(value);
  ++version_;
}

const ShaderValue* ShaderGlobals::Find(int id) const {
  auto it = values_.find(id);
  return it == values_.end() ? nullptr : &it->second;
}

void ShaderGlobals::EnableKeyword(std::string_view keyword) {
  // Enabling a keyword that is already on inserts nothing and leaves the version alone.
  if (keywords_.emplace(keyword).second) ++version_;
}

void ShaderGlobals::DisableKeyword(std::string_view keyword) {
  auto it = keywords_.find(keyword);
  if (it == keywords_.end()) return;
  keywords_.erase(it);
  ++version_;
}

bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword) const { return keywords_.find(keyword) != keywords_.end(); }

void ShaderGlobals::Reset() {
  values_.clear();
  keywords_.clear();
  // Counts on instead of restarting at 0, so a version remembered earlier cannot match the emptied
  // state.
  ++version_;
}

}  // namespace Engine
