#pragma once
#include <memory>

#include "engine/data/TemplateDef.h"

namespace QuorlinCommon::Shop {

/// An item the preview drawer can show in 3D.
class IPreviewableItem {
 public:
  virtual ~IPreviewableItem() = default;
  /// The template the preview drawer copies; null when the item has no preview.
  virtual std::shared_ptr<const Engine::TemplateDef> PreviewPrefab() const = 0;
};

}  // namespace QuorlinCommon::Shop
