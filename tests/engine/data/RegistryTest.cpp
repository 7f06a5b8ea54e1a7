// The registries of component and installer types: one template, each kind naming itself in
// its errors.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/InstallerRegistry.h"

namespace {

using namespace Engine;

class Part : public Component {};
class OtherPart : public Component {};
struct Bindings : Di::Installer {
  void InstallBindings(Di::Container&) override {}
};
// Derives from Bindings so that IsA can be checked against a base, whereas Part and OtherPart are
// siblings and must not match each other.
struct OtherBindings : Bindings {};

// The leading zero makes text order equal number order: T02 comes before T10, while T2 would come
// after it. Names relies on this for lists of up to 100 names.
std::string Name(int i) { return (i < 10 ? "T0" : "T") + std::to_string(i); }

std::string Names(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? ", " : "") + Name(i);
  return list;
}

// Runs the action and returns the message of the Error it throws. Exceptions of other types pass
// through and fail the test; a normal return gives "no error", which matches no expected message.
template <typename F>
std::string ErrorOf(F action) {
  try {
    action();
  } catch (const Error& e) {
    return e.what();
  }
  return "no error";
}

}  // namespace

TEST(Registry, AnUnregisteredNameIsAnsweredWithTheFirstTwelveKnownNames) {
  // 12 and 13 sit on either side of the cut: twelve names are listed whole, while a thirteenth is
  // replaced by "...".
  const struct {
    int registered;
    std::string known;
  } cases[] = {{0, "none are registered"},
               {2, "known: " + Names(2)},
               {12, "known: " + Names(12)},
               {13, "known: " + Names(12) + ", ..."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.registered);
    ComponentRegistry components;
    InstallerRegistry installers;
    for (int i = c.registered - 1; i >= 0; --i) {  // listed sorted, whatever the order of registration
      components.Register<Part>(Name(i));
      installers.Register<Bindings>(Name(i));
    }
    EXPECT_EQ(components.Unregistered("Bdy"), "a registered component type (got \"Bdy\"; " + c.known + ")");
    EXPECT_EQ(installers.Unregistered("Bdy"), "a registered installer type (got \"Bdy\"; " + c.known + ")");
  }
}

TEST(Registry, ANameRegisteredTwiceIsRefusedAndTheFirstEntryStays) {
  ComponentRegistry components;
  InstallerRegistry installers;
  components.Register<Part>("Body");
  installers.Register<Bindings>("Settings");
  // The second registration uses another type, so the type checks below can tell which entry
  // survived.
  EXPECT_EQ(ErrorOf([&] { components.Register<OtherPart>("Body"); }), "The component type \"Body\" is registered twice");
  EXPECT_EQ(ErrorOf([&] { installers.Register<OtherBindings>("Settings"); }),
            "The installer type \"Settings\" is registered twice");
  EXPECT_EQ(components.Find("Body")->type(), typeid(Part));
  EXPECT_EQ(installers.Find("Settings")->type(), typeid(Bindings));
}

TEST(Registry, EntriesMakeObjectsOfTheirTypeAndKnowTheirBases) {
  ComponentRegistry components;
  InstallerRegistry installers;
  components.Register<Part>("Body");
  installers.Register<OtherBindings>("Settings");
  // dynamic_cast gives null for an object of an unrelated type, so this checks the type made and
  // not just that something was made.
  EXPECT_NE(dynamic_cast<Part*>(components.Find("Body")->Create().get()), nullptr);
  EXPECT_NE(dynamic_cast<OtherBindings*>(installers.Find("Settings")->Create().get()), nullptr);
  EXPECT_TRUE(installers.Find("Settings")->IsA<Bindings>());
  EXPECT_FALSE(components.Find("Body")->IsA<OtherPart>());
  // Find answers an unknown name with null instead of throwing, so callers must check before they
  // use the entry.
  EXPECT_EQ(components.Find("Nope"), nullptr);
  EXPECT_EQ(components.DisplayName(typeid(Part)), "Body");
}
