#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/di/Installer.h"

namespace Engine {

class DataNode;
class LinkContext;
class ReadContext;

/// The parsed designer fields of one installer entry of a scene or project file.
class InstallerValues {
 public:
  virtual ~InstallerValues() = default;
  /// Sets the fields on `installer` (of the type that read them); object references resolve in `link`.
  virtual void ApplyTo(Di::Installer& installer, const LinkContext& link) const = 0;
};

/// One entry of the installer registry: a type name as scene files write it, how to make the
/// installer and how to read its designer fields. Made by InstallerRegistry::Register.
class InstallerType {
 public:
  struct Functions {
    std::function<std::unique_ptr<Di::Installer>()> create;
    std::function<std::shared_ptr<const InstallerValues>(const DataNode& fields, ReadContext& context)> read;
  };

  InstallerType(std::string name, Functions functions) : name_(std::move(name)), functions_(std::move(functions)) {}

  const std::string& name() const { return name_; }
  std::unique_ptr<Di::Installer> Create() const { return functions_.create(); }
  /// Reads and checks the "fields" object of an installer entry (`fields` may be null: no fields).
  std::shared_ptr<const InstallerValues> ReadFields(const DataNode& fields, ReadContext& context) const {
    return functions_.read(fields, context);
  }

 private:
  std::string name_;
  Functions functions_;
};

}  // namespace Engine
