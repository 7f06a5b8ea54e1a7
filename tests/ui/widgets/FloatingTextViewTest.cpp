// The floating "+1": its outline labels take the text but keep their dark colour, and the game's
// own template wires every outline label it has.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/data/ComponentRegistry.h"
#include "engine/data/DirectoryAssetFiles.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/Instantiate.h"
#include "engine/data/MemoryAssetFiles.h"
#include "engine/data/ResourceStore.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "ui/widgets/FloatingTextView.h"
#include "ui/widgets/WidgetComponents.h"

using namespace Engine;
using UI::Widgets::FloatingTextView;

namespace {

// Checks a floating label and the ring of outline labels made for it, first on templates held in
// memory and then on the game's own template read from the asset directory. The fixture registers
// the engine, render and widget component types up front, since templates name their components by
// type string. Each test then builds a store on that registry, instantiates a template, sets the
// text through the view and reads the outline labels back.
struct FloatingTextTest : ::testing::Test {
  Runtime runtime;
  ComponentRegistry registry;
  FloatingTextTest() {
    RegisterEngineComponents(registry);
    RegisterRenderComponents(registry);
    UI::Widgets::RegisterWidgetComponents(registry);
  }
};

}  // namespace

TEST_F(FloatingTextTest, TheOutlineTakesTheTextButKeepsItsOwnColourAndIsMadeOnlyWhenFramesAreDrawn) {
  auto files = std::make_shared<MemoryAssetFiles>();
  files->Set("templates/Text.json", R"({
    "components": [{"type": "TextMesh", "fields": {"color": "#FFE14D"}},
                   {"type": "FloatingTextView", "fields": {"textMesh": "", "outline": "Ring"}}]})");
  // Two children with a TextMesh each are what make the outline's size 2 below.
  files->Set("templates/Ring.json", R"({"children": [
    {"name": "Left", "components": [{"type": "TextMesh", "fields": {"color": "#000000"}}]},
    {"name": "Right", "components": [{"type": "TextMesh", "fields": {"color": "#000000"}}]}]})");
  ResourceStore store(registry, files);
  GameObject& copy = Instantiate(*store.LoadTemplate("Text"), Vector3(1, 2, 3), Quaternion::identity);
  auto& view = *copy.GetComponent<FloatingTextView>();
  ASSERT_EQ(view.Outline().size(), 2u);
  view.SetText("+5");
  // White differs from both the label's template colour and the ring's black, so a tint reaching
  // the edges would show in the loop below.
  view.SetColor(Color::white);
  for (const auto& edge : view.Outline()) {
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->text, "+5");
    EXPECT_EQ(edge->color, Color(0, 0, 0, 1)) << "its own colour";
    EXPECT_TRUE(edge->transform().IsChildOf(copy.transform())) << "it goes where the text goes";
  }
  EXPECT_EQ(view.Text(), "+5");
  EXPECT_EQ(view.Color(), Color::white);

  // Must come before the Instantiate, because the outline already exists by the time that call
  // returns, as the first copy showed.
  RenderSystem::Current().SetFramesBuilt(false);  // headless: nobody sees an outline
  GameObject& unseen = Instantiate(*store.LoadTemplate("Text"));
  EXPECT_TRUE(unseen.GetComponent<FloatingTextView>()->Outline().empty());
  EXPECT_EQ(unseen.transform().childCount(), 0);
}

TEST_F(FloatingTextTest, TheGamesTemplateRingsItsLabelWithDarkerLabelsSetBehindIt) {
  ResourceStore store(registry, std::make_shared<DirectoryAssetFiles>(std::filesystem::path(STICKSTRIDE_SOURCE_DIR) / "assets"));
  GameObject& copy = Instantiate(*store.LoadTemplate("FloatingText"));
  auto& view = *copy.GetComponent<FloatingTextView>();
  // An assertion that stops the test: over an empty outline the loop below would pass without
  // checking anything.
  ASSERT_GE(view.Outline().size(), 4u) << "an outline all round";
  view.SetText("+1");
  const Color face = view.Color();
  // The Rec. 709 weights add up to 1, so black gives 0 and white gives 1. With the 0.5 margin
  // below, a white face needs edges under 0.5.
  const auto luminance = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  const TextMesh& own = *copy.GetComponent<TextMesh>();
  for (const auto& edge : view.Outline()) {
    EXPECT_EQ(edge->text, "+1");
    EXPECT_LT(luminance(edge->color), luminance(face) - 0.5f) << "dark against the bright face";
    // A larger z is farther away here, and the comparison is strict, so an edge at the face's own
    // depth fails.
    EXPECT_GT(edge->transform().position().z, copy.transform().position().z) << "behind the face, seen from the camera";
    EXPECT_EQ(edge->characterSize, own.characterSize) << "the face's size";
    EXPECT_EQ(edge->fontSize, own.fontSize);
    EXPECT_EQ(edge->anchor, own.anchor);
  }
}
