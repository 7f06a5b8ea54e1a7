#pragma once

namespace Engine {

class ObjectReferences;
class ResourceStore;

/// What a reader needs besides the JSON: the store that other assets referenced by path come
/// from, and (inside templates and scenes) the collector of object references, which are checked
/// once the whole tree is read. Settings records have no collector: they cannot point at objects.
class ReadContext {
 public:
  explicit ReadContext(ResourceStore& store, ObjectReferences* references = nullptr)
      : store_(&store), references_(references) {}

  ResourceStore& store() const { return *store_; }
  ObjectReferences* references() const { return references_; }

 private:
  ResourceStore* store_;
  ObjectReferences* references_;
};

}  // namespace Engine
