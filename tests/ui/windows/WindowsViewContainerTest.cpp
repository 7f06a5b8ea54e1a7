// The designers' view list as a data asset.
#include "ui/windows/WindowsFixture.h"

#include "engine/data/DataError.h"

using namespace WindowsTest;

// Checks the window view list both as an asset loaded from JSON, where a bad entry is refused with
// its file and path, and as an object filled in code, where a lookup by view type finds the
// template or logs an error and gives null.
TEST_F(WindowsFixture, TheViewListIsReadFromItsFileAndRefusesATemplateWithoutAWindowView) {
  files_->Set("templates/Plain.json", R"({"components": [{"type": "RectTransform"}]})");
  files_->Set("settings/Windows.json", R"({"appViews": ["AView", "CView"]})");
  auto list = store_.Load<UI::Windows::WindowsViewContainer>("Windows");
  list->Initialize();
  EXPECT_EQ(list->GetView<CView>(), store_.LoadTemplate("CView"));
  EXPECT_EQ(list->GetView<AView>(), store_.LoadTemplate("AView"));

  files_->Set("settings/Windows.json", R"({"appViews": ["AView", "Plain"]})");
  // Empties the store so that the next Load reads the rewritten settings and not the list loaded
  // above.
  store_.Clear();
  try {
    store_.Load<UI::Windows::WindowsViewContainer>("Windows");
    FAIL() << "a template without a window view was accepted";
  } catch (const Engine::DataError& e) {
    EXPECT_EQ(e.file(), "settings/Windows.json");
    // The index counts from zero: AView at 0 passes and Plain at 1 is the one refused.
    EXPECT_EQ(e.path(), "/appViews/1");
  }
}

TEST_F(WindowsFixture, APlainWindowViewIsADesignerComponent) {
  files_->Set("templates/Info.json", R"({"components": [{"type": "BaseWindowView"}]})");
  UI::Windows::WindowsViewContainer list;
  list.appViews.emplace_back("Info", store_.LoadTemplate("Info"));
  list.Initialize();
  EXPECT_NE(list.GetView<UI::Windows::BaseWindowView>(), nullptr);
  Engine::LogCapture log;
  EXPECT_EQ(list.GetView<AView>(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Windows container does not contain view with type : WindowsTest::AView"));
}
