/*
 * Keeps field names in the order they are added and finds them by linear search. Fields<Self> uses
 * a position found here as the index of the matching reader.
 */
#include "engine/data/Fields.h"

namespace Engine {

void FieldNames::Add(const std::string& name) {
  // Throws before anything is stored, so the names and the readers of Fields stay in step.
  if (Find(name) != npos) throw Error("The field \"" + name + "\" is described twice");
  names_.push_back(name);
}

std::size_t FieldNames::Find(const std::string& key) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == key) return i;
  return npos;
}

std::string FieldNames::UnknownFieldText(const std::string& what) const {
  if (names_.empty()) return "no fields (" + what + " has none)";
  std::string list;
  for (const std::string& name : names_) list += (list.empty() ? "" : ", ") + name;
  return "a field of " + what + " (one of: " + list + ")";
}

}  // namespace Engine
