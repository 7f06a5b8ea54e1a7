/*
 * Compares the currency name with two constants. An unknown name throws rather than giving null,
 * so callers can use the reference unchecked.
 */
#include "shared/quest/CurrencyMappersContainer.h"

#include <string>

#include "engine/core/Error.h"
#include "shared/profile/Currencies.h"

namespace QuorlinCommon::Quest {

ICurrencyMapper& CurrencyMappersContainer::Get(std::string_view type) const {
  if (type == UserProfile::Currencies::COINS) return _gold;
  if (type == UserProfile::Currencies::KEYS) return _keys;
  throw Engine::Error("not found mapper from : " + std::string(type));
}

}  // namespace QuorlinCommon::Quest
