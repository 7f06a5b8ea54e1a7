#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>

namespace Engine {

class DataNode;
class LinkContext;
class ReadContext;

/// The parsed designer fields of one entry (a template's component, a scene's installer),
/// applied to each object made from it.
template <typename Base>
class RegisteredValues {
 public:
  virtual ~RegisteredValues() = default;
  /// Sets the fields on `target` (of the type that read them); object references resolve in `link`.
  virtual void ApplyTo(Base& target, const LinkContext& link) const = 0;
};

/// One entry of a Registry<Base>: a type name as designer files write it, how to make an object
/// of that type and how to read its fields. Made by Registry::Register.
template <typename Base>
class RegisteredType {
 public:
  struct Functions {
    std::function<std::unique_ptr<Base>()> create;
    std::function<std::shared_ptr<const RegisteredValues<Base>>(const DataNode& fields, ReadContext& context)> read;
    void (*thrower)();  // throws a null T*: see IsA
  };

  RegisteredType(std::string name, std::type_index type, Functions functions)
      : name_(std::move(name)), type_(type), functions_(std::move(functions)) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }

  /// A new object of this type, not yet attached to anything.
  std::unique_ptr<Base> Create() const { return functions_.create(); }
  /// Reads and checks the "fields" object of an entry (`fields` may be null: no fields).
  std::shared_ptr<const RegisteredValues<Base>> ReadFields(const DataNode& fields, ReadContext& context) const {
    return functions_.read(fields, context);
  }

  /// True when an object of this type is a U (U itself or a public base of it). Answered without
  /// making one: a handler for U* catches a thrown T* exactly when T derives from U, so reading a
  /// file never runs a constructor. A throw costs microseconds and a level's references ask the
  /// same few questions hundreds of times, so each answer is kept (any thread).
  template <typename U>
  bool IsA() const {
    const std::type_index asked(typeid(U));
    std::lock_guard<std::mutex> lock(answersMutex_);
    auto known = answers_.find(asked);
    if (known == answers_.end()) known = answers_.emplace(asked, ThrownTypeIsA<U>()).first;
    return known->second;
  }

 private:
  template <typename U>
  bool ThrownTypeIsA() const {
    try {
      functions_.thrower();
    } catch (U*) {
      return true;
    } catch (...) {
      return false;
    }
    return false;
  }

  std::string name_;
  std::type_index type_;
  Functions functions_;
  mutable std::mutex answersMutex_;
  mutable std::map<std::type_index, bool> answers_;  // IsA's answers, by the type asked about
};

}  // namespace Engine
