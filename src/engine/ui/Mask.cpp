/*
 * Ties a mask to the RectTransform beside it while enabled; disabling clears that link only if it
 * still points here, so another mask's registration survives.
 */
#include "engine/ui/Mask.h"

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Ui {

void Mask::Describe(Fields<Mask>& f) { f.Field("showMaskGraphic", &Mask::showMaskGraphic_); }

void Mask::OnEnable() {
  attached_ = GetComponent<RectTransform>();
  if (RectTransform* r = attached_.Get()) r->mask_ = this;
}

void Mask::OnDisable() {
  if (RectTransform* r = attached_.Get(); r && r->mask_ == this) r->mask_ = nullptr;
  attached_.Reset();
}

}  // namespace Engine::Ui
