#include "engine/ui/Mask.h"

#include "engine/data/Fields.h"

namespace Engine::Ui {

void Mask::Describe(Fields<Mask>& f) { f.Field("showMaskGraphic", &Mask::showMaskGraphic_); }

}  // namespace Engine::Ui
