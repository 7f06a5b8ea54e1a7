#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/Component.h"

namespace Engine {

class DataNode;
class LinkContext;
class ReadContext;

/// The parsed designer fields of one component of a template, applied to each copy.
class ComponentValues {
 public:
  virtual ~ComponentValues() = default;
  /// Sets the fields on `component` (of the type that read them); object references resolve in `link`.
  virtual void ApplyTo(Component& component, const LinkContext& link) const = 0;
};

/// One entry of the component registry: a type name as designer files write it, how to make a
/// component of that type and how to read its fields. Made by ComponentRegistry::Register.
class ComponentType {
 public:
  struct Functions {
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::shared_ptr<const ComponentValues>(const DataNode& fields, ReadContext& context)> read;
    void (*thrower)();  // throws a null T*: see IsA
  };

  ComponentType(std::string name, std::type_index type, Functions functions)
      : name_(std::move(name)), type_(type), functions_(std::move(functions)) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }

  /// A new component of this type, not yet attached to any object.
  std::unique_ptr<Component> Create() const { return functions_.create(); }
  /// Reads and checks the "fields" object of a component entry (`fields` may be null: no fields).
  std::shared_ptr<const ComponentValues> ReadFields(const DataNode& fields, ReadContext& context) const {
    return functions_.read(fields, context);
  }

  /// True when a component of this type is a U (U itself or a public base of it). Answered
  /// without making a component: a handler for U* catches a thrown T* exactly when T derives
  /// from U, so reading a template never runs a component's constructor.
  template <typename U>
  bool IsA() const {
    try {
      functions_.thrower();
    } catch (U*) {
      return true;
    } catch (...) {
      return false;
    }
    return false;
  }

 private:
  std::string name_;
  std::type_index type_;
  Functions functions_;
};

}  // namespace Engine
