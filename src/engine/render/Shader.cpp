/*
 * Gives out shader and property numbers and forwards global values and keywords to the current
 * runtime's ShaderGlobals. Property numbers come from one process-wide table behind a mutex, so
 * one number fits shader defaults and globals alike, whichever runtime is current. The global
 * getters look a value up by number, convert it to the asked type through the ShaderValueAs
 * functions, and fall back to zero, a clear colour or null when nothing is set.
 */
#include "engine/render/Shader.h"

#include <atomic>
#include <mutex>

#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {

namespace {

struct PropertyTable {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};

PropertyTable& Properties() {
  static PropertyTable table;
  return table;
}

std::uint64_t NextShaderId() {
  static std::atomic<std::uint64_t> counter{0};
  // Counting up before returning makes the first id 1, so 0 is not given out.
  return ++counter;
}

const ShaderValue* Global(int id) { return ShaderGlobals::Instance().Find(id); }

}  // namespace

Shader::Shader() : id_(NextShaderId()) {}

const ShaderValue* Shader::FindDefault(int id) const {
  auto it = defaults.find(id);
  return it == defaults.end() ? nullptr : &it->second;
}

int Shader::KeywordIndex(std::string_view keyword) const {
  for (std::size_t i = 0; i < keywords.size(); ++i)
    if (keywords[i] == keyword) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<const Shader> Shader::Find(const std::string& name) { return ShaderLibrary::Shared().Find(name); }

int Shader::PropertyToID(std::string_view name) {
  PropertyTable& table = Properties();
  std::lock_guard lock(table.mutex);
  // The candidate number is the current count of names, so ids stay dense and index names
  // directly: with two names known, a third gets 2 and goes to names[2]. A known name keeps its
  // number and adds nothing.
  auto [it, added] = table.ids.try_emplace(std::string(name), static_cast<int>(table.names.size()));
  if (added) table.names.emplace_back(name);
  return it->second;
}

std::string Shader::PropertyName(int id) {
  PropertyTable& table = Properties();
  std::lock_guard lock(table.mutex);
  if (id < 0 || static_cast<std::size_t>(id) >= table.names.size()) return {};
  // Returned as a copy, because another thread may grow names and move its strings once the lock
  // is released.
  return table.names[static_cast<std::size_t>(id)];
}

void Shader::SetGlobalFloat(int id, float value) { ShaderGlobals::Instance().Set(id, value); }
void Shader::SetGlobalInt(int id, int value) { ShaderGlobals::Instance().Set(id, value); }
void Shader::SetGlobalColor(int id, Color value) { ShaderGlobals::Instance().Set(id, value); }
void Shader::SetGlobalVector(int id, Vector4 value) { ShaderGlobals::Instance().Set(id, value); }
void Shader::SetGlobalTexture(int id, std::shared_ptr<const Texture2D> texture) {
  ShaderGlobals::Instance().Set(id, std::move(texture));
}

float Shader::GetGlobalFloat(int id) {
  const ShaderValue* v = Global(id);
  return v ? ShaderValueAsFloat(*v) : 0.0f;
}
int Shader::GetGlobalInt(int id) {
  const ShaderValue* v = Global(id);
  return v ? ShaderValueAsInt(*v) : 0;
}
Color Shader::GetGlobalColor(int id) {
  const ShaderValue* v = Global(id);
  return v ? ShaderValueAsColor(*v) : Color::clear;
}
Vector4 Shader::GetGlobalVector(int id) {
  const ShaderValue* v = Global(id);
  return v ? ShaderValueAsVector(*v) : Vector4();
}
std::shared_ptr<const Texture2D> Shader::GetGlobalTexture(int id) {
  const ShaderValue* v = Global(id);
  return v ? ShaderValueAsTexture(*v) : nullptr;
}

void Shader::EnableKeyword(std::string_view keyword) { ShaderGlobals::Instance().EnableKeyword(keyword); }
void Shader::DisableKeyword(std::string_view keyword) { ShaderGlobals::Instance().DisableKeyword(keyword); }
bool Shader::IsKeywordEnabled(std::string_view keyword) { return ShaderGlobals::Instance().IsKeywordEnabled(keyword); }

}  // namespace Engine
