#pragma once
#include <string>

#include "engine/data/Fields.h"

namespace Support {

/// Where the contact-us mail goes and what its subject says (designer data).
struct SupportSettings {
  /// The mail's subject.
  std::string NameOfTheGame;
  /// The mail's recipient.
  std::string SupportEmail;

  static void Describe(Engine::Fields<SupportSettings>& f) {
    f.Field("NameOfTheGame", &SupportSettings::NameOfTheGame).Field("SupportEmail", &SupportSettings::SupportEmail);
  }
};

}  // namespace Support
