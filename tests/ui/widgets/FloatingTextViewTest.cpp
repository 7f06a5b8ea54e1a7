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
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "ui/widgets/FloatingTextView.h"
#include "ui/widgets/WidgetComponents.h"

using namespace Engine;
using UI::Widgets::FloatingTextView;

namespace {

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

TEST_F(FloatingTextTest, TheOutlineTakesTheTextButKeepsItsOwnColour) {
  auto files = std::make_shared<MemoryAssetFiles>();
  files->Set("templates/Text.json", R"({
    "components": [{"type": "TextMesh", "fields": {"color": "#FFE14D"}},
                   {"type": "FloatingTextView", "fields": {"textMesh": "", "outline": ["Left", "Right"]}}],
    "children": [{"name": "Left", "components": [{"type": "TextMesh", "fields": {"color": "#000000"}}]},
                 {"name": "Right", "components": [{"type": "TextMesh", "fields": {"color": "#000000"}}]}]})");
  ResourceStore store(registry, files);
  GameObject& copy = Instantiate(*store.LoadTemplate("Text"));
  auto& view = *copy.GetComponent<FloatingTextView>();
  view.SetText("+5");
  view.SetColor(Color::white);
  for (const char* edge : {"Left", "Right"}) {
    const TextMesh& label = *copy.transform().Find(edge)->gameObject().GetComponent<TextMesh>();
    EXPECT_EQ(label.text, "+5") << edge;
    EXPECT_EQ(label.color, Color(0, 0, 0, 1)) << edge;
  }
  EXPECT_EQ(view.Text(), "+5");
  EXPECT_EQ(view.Color(), Color::white);
}

TEST_F(FloatingTextTest, TheGamesTemplateRingsItsLabelWithDarkerLabelsSetBehindIt) {
  ResourceStore store(registry, std::make_shared<DirectoryAssetFiles>(std::filesystem::path(STICKSTRIDE_SOURCE_DIR) / "assets"));
  GameObject& copy = Instantiate(*store.LoadTemplate("FloatingText"));
  auto& view = *copy.GetComponent<FloatingTextView>();
  ASSERT_GE(view.outline.size(), 4u) << "an outline all round";
  view.SetText("+1");
  const Color face = view.Color();
  const auto luminance = [](Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  for (const auto& edge : view.outline) {
    ASSERT_TRUE(edge) << "every outline label is found";
    EXPECT_EQ(edge->text, "+1");
    EXPECT_LT(luminance(edge->color), luminance(face) - 0.5f) << "dark against the bright face";
    EXPECT_GT(edge->transform().localPosition().z, 0.0f) << "behind the face, seen from the camera";
  }
}
