#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/di/detail/ExtraArgs.h"
#include "engine/di/detail/InjectContext.h"

namespace Engine::Di {
class Container;
}

namespace Engine::Di::detail {

enum class Lifetime { Unset, Single, Transient, Instance };

/// Turns a pointer to the bound concrete object into a pointer to one requested type.
using Upcast = std::shared_ptr<void> (*)(const std::shared_ptr<void>& concrete);

template <typename Concrete, typename Contract>
std::shared_ptr<void> UpcastTo(const std::shared_ptr<void>& concrete) {
  std::shared_ptr<Contract> contract = std::static_pointer_cast<Concrete>(concrete);
  return contract;
}

/// A requested type of a binding.
struct Contract {
  std::type_index type;
  const std::string* name;
  Upcast cast = nullptr;  // set once the concrete type is known
};

/// Makes the concrete object; `owner` is the container holding the binding.
using Creator = std::function<std::shared_ptr<void>(Container& owner, const ExtraArgs& args)>;

/// One binding: which requested types, which concrete type, how it is made and how long it lives.
struct Binding {
  std::vector<Contract> contracts;
  std::optional<std::type_index> concrete;
  const std::string* concreteName = nullptr;
  std::string id;
  Lifetime lifetime = Lifetime::Unset;
  Creator create;
  ExtraArgs args;
  std::shared_ptr<void> object;  // the single, or the instance
  bool eager = false;
  std::optional<std::type_index> injectedInto;  // only for requests made by this type
  const std::string* injectedIntoName = nullptr;
  std::size_t order = 0;

  bool Matches(std::type_index type, std::string_view wantedId, std::type_index requester) const {
    if (id != wantedId) return false;
    if (injectedInto && *injectedInto != requester) return false;
    for (const Contract& c : contracts)
      if (c.type == type) return true;
    return false;
  }

  const Contract* ContractFor(std::type_index type) const {
    for (const Contract& c : contracts)
      if (c.type == type) return &c;
    return nullptr;
  }
};

}  // namespace Engine::Di::detail
