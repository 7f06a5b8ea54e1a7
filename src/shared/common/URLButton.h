#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace Common {

/// Opens a designer-set address when clicked (a button's click is bound to Click).
class URLButton final : public Engine::Component {
 public:
  /// Asks the platform to open `url`.
  void Click();

  /// Designer field: "url".
  static void Describe(Engine::Fields<URLButton>& f) { f.Field("url", &URLButton::url); }

  // Designer field.
  std::string url;
};

}  // namespace Common
