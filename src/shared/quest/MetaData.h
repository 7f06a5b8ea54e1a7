#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace QuorlinCommon::Quest {

/// A task's texts.
struct MetaData {
  /// Carried to the daily window's rows; not shown.
  std::string Name;
  /// A format text: "{0}" is replaced by the target of the stage shown.
  std::string Description;

  static void Describe(Engine::Fields<MetaData>& f) {
    f.Field("Name", &MetaData::Name).Field("Description", &MetaData::Description);
  }
};

}  // namespace QuorlinCommon::Quest
