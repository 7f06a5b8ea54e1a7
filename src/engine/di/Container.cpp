/*
 * Turns binding records into objects and runs their shared life from start to disposal. A request
 * gathers the matching bindings here, falls back to the parent when there are none, then applies
 * the binding's lifetime and, if needed, calls its creation function. Each creation adds an
 * InjectContext step linked to the one that asked, and error texts, requester conditions and cycle
 * detection all read that chain. Starting closes the container for bindings and fills the
 * lifecycle lists with raw pointers, so disposal empties those lists before it releases the
 * objects in reverse creation order.
 */
#include "engine/di/Container.h"

#include <algorithm>
#include <exception>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Engine::Di {

namespace {

using detail::Binding;
using detail::InjectContext;
using detail::Lifetime;
using detail::Resolved;

// The root step has an empty requester name: the request came from plain code, not from an object
// being made or an installer.
std::string Requester(const InjectContext& ctx) {
  return ctx.requesterName.empty() ? std::string("a direct call") : std::string(ctx.requesterName);
}

/// " (path: A -> B)" when the request came from deeper than one step.
std::string PathOf(const InjectContext& ctx) {
  std::string path = ctx.Path();
  return path.find(" -> ") == std::string::npos ? std::string() : " (path: " + path + ")";
}

std::string Named(const std::string& name, std::string_view id) {
  return id.empty() ? name : name + " with id \"" + std::string(id) + "\"";
}

std::string ContractNames(const Binding& b) {
  std::string names;
  for (const detail::Contract& c : b.contracts) names += (names.empty() ? "" : ", ") + *c.name;
  return names;
}

// Falls back to the requested types while the binding has no concrete type, so errors about
// unfinished bindings can still name it.
std::string BindingName(const Binding& b) { return b.concreteName ? *b.concreteName : ContractNames(b); }

bool IsLifecycleInterface(std::type_index type) {
  return type == typeid(IInitializable) || type == typeid(IDisposable) || type == typeid(ITickable) ||
         type == typeid(IFixedTickable) || type == typeid(ILateTickable);
}

}  // namespace

// ticks_ is created in the initialiser list because the second binding dereferences it. These
// bindings are instances and never enter made_, so Dispose does not release them as singles.
Container::Container(Container* parent) : parent_(parent), ticks_(std::make_unique<TickLists>()) {
  Bind<Container>().FromInstance(*this);
  Bind<TickLists>().FromInstance(*ticks_);
}

Container::~Container() { Dispose(); }

void Container::Install(Installer& installer) {
  const std::string name = Demangle(typeid(installer));
  // Requests made while the installer runs are reported under its type name. The null binding
  // keeps this step out of cycle detection.
  InjectContext step{detail::currentStep, nullptr, typeid(installer), name};
  detail::StepScope scope(step);
  installer.InstallBindings(*this);
}

void Container::CheckOpenForBindings(const std::string& what) const {
  // Start sets started_ before it makes its first object, so this already throws while those
  // objects are being made.
  if (started_ || disposed_)
    throw Error("Cannot bind " + what + ": the context has already started; bindings belong in installers");
}

Binding& Container::AddBinding(std::vector<detail::Contract> contracts) {
  auto binding = std::make_unique<Binding>();
  binding->contracts = std::move(contracts);
  binding->order = bindings_.size();
  // The index keeps plain pointers, which stay valid because each binding has its own heap
  // allocation and bindings_ may grow without moving it. A binding with two contracts is listed
  // under both.
  for (const detail::Contract& c : binding->contracts) index_[c.type].push_back(binding.get());
  bindings_.push_back(std::move(binding));
  return *bindings_.back();
}

// Compares only the identifier and returns the earliest binding; unlike Candidates it takes no
// requester into account.
const Binding* Container::FindOwn(std::type_index type, std::string_view id) const {
  auto at = index_.find(type);
  if (at == index_.end()) return nullptr;
  for (const Binding* b : at->second)
    if (b->id == id) return b;
  return nullptr;
}

std::shared_ptr<void> Container::MadeObject(std::type_index type, std::string_view id) const {
  if (const Binding* b = FindOwn(type, id)) {
    // A binding found here ends the search even when its single is not made yet: the result is
    // null although the parent may hold a finished object.
    if (!b->object || b->lifetime == Lifetime::Transient) return nullptr;
    return b->ContractFor(type)->cast(b->object);
  }
  return parent_ ? parent_->MadeObject(type, id) : nullptr;
}

std::vector<Binding*> Container::Candidates(std::type_index type, std::string_view id, std::type_index requester) {
  std::vector<Binding*> found;
  auto at = index_.find(type);
  if (at == index_.end()) return found;
  for (Binding* b : at->second)
    if (b->Matches(type, id, requester)) found.push_back(b);
  return found;
}

const InjectContext& Container::CallerStep() {
  static const InjectContext root{};
  return detail::currentStep ? *detail::currentStep : root;
}

// The number of candidates decides: one is provided, none passes the request to the parent, and
// several are an error even for an optional request. The parent gets the same ctx, so its errors
// still name the original requester.
Resolved Container::ResolveOne(std::type_index type, const std::string& name, std::string_view id,
                               const InjectContext& ctx, bool optional) {
  std::vector<Binding*> found = Candidates(type, id, ctx.requester);
  if (found.size() > 1) {
    std::string made;
    for (const Binding* b : found) made += (made.empty() ? "" : ", ") + BindingName(*b);
    throw Error(Named(name, id) + " is bound " + std::to_string(found.size()) + " times in one context (as " + made +
                "), asked for by " + Requester(ctx) + PathOf(ctx) +
                "; ask for a list (std::vector) or give the bindings identifiers");
  }
  if (found.size() == 1) return Provide(*found.front(), type, ctx);
  if (parent_) return parent_->ResolveOne(type, name, id, ctx, optional);
  if (optional) return {};
  throw Error("No binding for " + Named(name, id) + " in this context or its parents, asked for by " + Requester(ctx) +
              PathOf(ctx));
}

// Own bindings do not hide the parent's here: two matches in this container and one in the parent
// give three objects. No match gives an empty list, not an error.
std::vector<Resolved> Container::ResolveList(std::type_index type, std::string_view id, const InjectContext& ctx) {
  std::vector<Resolved> all;
  for (Binding* b : Candidates(type, id, ctx.requester)) all.push_back(Provide(*b, type, ctx));
  if (parent_)
    for (Resolved& r : parent_->ResolveList(type, id, ctx)) all.push_back(std::move(r));
  return all;
}

Resolved Container::Provide(Binding& b, std::type_index contract, const InjectContext& ctx) {
  if (!b.concrete) throw Error("The binding of " + ContractNames(b) + " names no concrete type: add To<T>()");
  Resolved r;
  std::shared_ptr<void> object;
  switch (b.lifetime) {
    case Lifetime::Unset:
      throw Error("The binding of " + BindingName(b) + " has no lifetime: end it with AsSingle() or AsTransient()");
    case Lifetime::Instance:
      object = b.object;
      break;
    case Lifetime::Single:
      // A single is made on first request and then reused. If Make throws, the slot stays empty
      // and a later request tries again.
      if (!b.object) {
        b.object = Make(b, ctx);
        // Recorded only after Make returns, so dependencies made on the way come first: when A
        // needs B, made_ holds B, A and Dispose releases A before B.
        made_.push_back(&b.object);
      }
      object = b.object;
      break;
    case Lifetime::Transient:
      object = Make(b, ctx);
      r.madeForCaller = true;
      break;
  }
  // The stored pointer is untyped and callers cast it straight to the requested type, so it must
  // first be adjusted to that contract; with several base classes an interface can lie at a
  // different address.
  r.object = b.ContractFor(contract)->cast(object);
  return r;
}

std::shared_ptr<void> Container::Make(Binding& b, const InjectContext& ctx) {
  // Compares bindings rather than objects, so loops through new-per-request bindings are caught as
  // well.
  for (const InjectContext* s = &ctx; s; s = s->parent) {
    if (s->making != &b) continue;
    // `b` is already being made further up this path: name the loop from there.
    std::vector<std::string_view> loop;
    // Collects names from the innermost step out to the one making `b`, then prints them reversed.
    // If A needs B and B asks for A, the loop holds B, A and the text reads "A -> B -> A".
    for (const InjectContext* t = &ctx; t != s->parent; t = t->parent)
      if (!t->requesterName.empty()) loop.push_back(t->requesterName);
    std::string text = "Dependency cycle: ";
    for (auto name = loop.rbegin(); name != loop.rend(); ++name) text += std::string(*name) + " -> ";
    throw Error(text + BindingName(b));
  }
  if (!b.create) throw Error("The binding of " + BindingName(b) + " has no way to make its object");
  // The concrete type becomes the requester for everything asked for below, which is what
  // Candidates matches conditional bindings against.
  InjectContext step{&ctx, &b, *b.concrete, *b.concreteName};
  detail::StepScope scope(step);
  return b.create(*this, b.args);
}

std::shared_ptr<void> Container::ObjectForStart(Binding& b, const InjectContext& ctx) {
  if (b.lifetime != Lifetime::Transient) {
    // Called only to make the single; the uncast object is returned because Start applies each
    // contract's cast itself.
    Provide(b, b.contracts.front().type, ctx);
    return b.object;
  }
  // One object per new-per-request binding serves all of its lists; the container keeps it.
  madeForLists_.push_back(Make(b, ctx));
  // The address stays valid because a deque does not move its elements when it grows at the end.
  made_.push_back(&madeForLists_.back());
  return madeForLists_.back();
}

void Container::Validate() const {
  for (const auto& b : bindings_) {
    if (!b->concrete) throw Error("The binding of " + ContractNames(*b) + " names no concrete type: add To<T>()");
    if (b->lifetime == Lifetime::Unset)
      throw Error("The binding of " + BindingName(*b) + " has no lifetime: end it with AsSingle() or AsTransient()");
  }
  // Compares every pair listed under one type. Two different concrete types under one interface
  // pass, since a list request can serve both; the same concrete type, identifier and target twice
  // is an error.
  for (const auto& [type, list] : index_)
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = i + 1; j < list.size(); ++j)
        if (list[i]->id == list[j]->id && list[i]->concrete == list[j]->concrete &&
            list[i]->injectedInto == list[j]->injectedInto)
          throw Error(Named(*list[j]->concreteName, list[j]->id) + " is bound twice under " +
                      *list[j]->ContractFor(type)->name + " in one context");
}

void Container::Start() {
  if (started_) throw Error("The context was started twice");
  Validate();
  // Set after validation, so a failed check leaves the context unstarted, and before any object is
  // made, so late bindings are refused.
  started_ = true;
  const InjectContext& ctx = CallerStep();
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    Binding& b = *bindings_[i];
    bool listed = std::any_of(b.contracts.begin(), b.contracts.end(),
                              [](const detail::Contract& c) { return IsLifecycleInterface(c.type); });
    if (!b.eager && !listed) continue;
    std::shared_ptr<void> object = ObjectForStart(b, ctx);
    for (const detail::Contract& c : b.contracts) {
      // The lists keep raw pointers: singles stay owned by b.object and new-per-request objects by
      // madeForLists_ until Dispose. The cast to this exact contract makes the static_casts below
      // valid.
      void* as = c.cast(object).get();
      if (c.type == typeid(IInitializable)) initializables_.push_back(static_cast<IInitializable*>(as));
      if (c.type == typeid(IDisposable)) disposables_.push_back(static_cast<IDisposable*>(as));
      if (c.type == typeid(ITickable)) ticks_->Add(*static_cast<ITickable*>(as));
      if (c.type == typeid(IFixedTickable)) ticks_->Add(*static_cast<IFixedTickable*>(as));
      if (c.type == typeid(ILateTickable)) ticks_->Add(*static_cast<ILateTickable*>(as));
    }
  }
  // Runs once every listed object exists. If one throws, the rest are not initialised, but
  // disposables_ is already complete and Dispose reaches them all.
  for (IInitializable* object : initializables_) object->Initialize();
}

void Container::Dispose() {
  if (disposed_) return;
  // Set first, so a call back into Dispose from one of the objects returns at once.
  disposed_ = true;
  for (auto object = disposables_.rbegin(); object != disposables_.rend(); ++object) {
    // One failing object is logged and the remaining ones still get their turn.
    try {
      (*object)->Dispose();
    } catch (const std::exception& e) {
      Log::Error("di", e.what());
    }
  }
  disposables_.clear();
  initializables_.clear();
  ticks_->Clear();
  // Drops only the container's reference; an object someone else shares lives on.
  for (auto slot = made_.rbegin(); slot != made_.rend(); ++slot) (*slot)->reset();
  made_.clear();
  madeForLists_.clear();
}

void Container::InjectGameObject(GameObject& root) {
  // A snapshot first: injection methods may add or remove objects.
  std::vector<Handle<Component>> components;
  std::vector<GameObject*> pending{&root};
  while (!pending.empty()) {
    GameObject* object = pending.back();
    pending.pop_back();
    for (const auto& component : object->components())
      if (component.get() != &object->transform()) components.emplace_back(component.get());
    const auto& children = object->transform().children();
    // Pushed in reverse because the stack pops the last entry first: children A, B are pushed as
    // B, A, so A and its whole subtree come before B.
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(&(*child)->gameObject());
  }
  for (const Handle<Component>& handle : components) {
    Component* component = handle.Get();
    // An earlier injection may have destroyed this component, which leaves its handle empty.
    if (!component) continue;
    if (ComponentInjector inject = ComponentInjectors::Find(typeid(*component))) inject(*component, *this);
  }
}

namespace detail {

// Container befriends Access, so injection code outside the class reaches the private lookups
// through these functions.
Resolved Access::One(Container& c, std::type_index type, const std::string& name, std::string_view id,
                     const InjectContext& ctx, bool optional) {
  return c.ResolveOne(type, name, id, ctx, optional);
}

std::vector<Resolved> Access::All(Container& c, std::type_index type, std::string_view id, const InjectContext& ctx) {
  return c.ResolveList(type, id, ctx);
}

// Resolve and TryResolve end here for new-per-request objects: the local result is the only owner,
// so a returned reference would dangle.
void Access::ThrowOwnedByCaller(const std::string& name, const InjectContext& ctx) {
  throw Error(name + " is made new per request and belongs to whoever asks: " + Requester(ctx) +
              " must ask for std::shared_ptr<" + name + ">" + PathOf(ctx));
}

void Access::ThrowUnusedArguments(const InjectContext& ctx, const std::string& unused) {
  throw Error(Requester(ctx) + " was given extra arguments it does not take: " + unused);
}

}  // namespace detail

}  // namespace Engine::Di
