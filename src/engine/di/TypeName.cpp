/*
 * Turns compiler type names into readable ones: the C++ ABI demangles the name, then text
 * replacement shortens the standard library's spellings.
 */
#include "engine/di/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine::Di {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
}  // namespace

std::string Demangle(const std::type_info& type) {
  int status = 0;
  // The ABI call allocates its result with malloc, hence free.
  std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && readable ? readable.get() : type.name();
  // Error texts read better with the alias everybody writes.
  ReplaceAll(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
  // Must come after the alias replacement, whose search text itself contains this prefix and would
  // no longer match.
  ReplaceAll(name, "std::__cxx11::", "std::");
  return name;
}

}  // namespace Engine::Di
