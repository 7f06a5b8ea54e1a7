#pragma once
#include <string>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"

namespace UI::Windows {

/// Designer data: what each look of the shop puts on the runner. A slot is one shop inventory
/// (its id is the equipped-items key); its looks swap the material `replaces` of the runner's
/// tree (the body's, or the stick's) for their own. A slot's default look, or an item without a
/// look here, keeps `replaces`. Only renderers change: the runner's colliders never do.
struct ShopLooks {
  struct Look {
    std::string itemId;
    Engine::AssetRef<Engine::Material> material;
    static void Describe(Engine::Fields<Look>& f) { f.Field("itemId", &Look::itemId).Field("material", &Look::material); }
  };
  struct Slot {
    std::string inventory;
    Engine::AssetRef<Engine::Material> replaces;
    std::vector<Look> looks;
    static void Describe(Engine::Fields<Slot>& f) {
      f.Field("inventory", &Slot::inventory).Field("replaces", &Slot::replaces).Field("looks", &Slot::looks);
    }
  };
  std::vector<Slot> slots;

  static void Describe(Engine::Fields<ShopLooks>& f) { f.Field("slots", &ShopLooks::slots); }
};

}  // namespace UI::Windows
