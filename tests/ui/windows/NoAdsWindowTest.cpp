// The no-ads window: opened modally over another window, the first tap on it closes it and
// leaves the window under it as it was.
#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "engine/ui/PointerEventData.h"
#include "ui/windows/NoAdsWindowController.h"

namespace WindowsTest {
namespace {

class NoAdsWindowTest : public WindowsFixture {
 protected:
  NoAdsWindowTest() {
    files_->Set("templates/NoAdsWindowView.json", ViewTemplate("NoAdsWindowView"));
    Compose({"AView", "BView", "CView", "NoAdsWindowView"});
  }
  UI::Windows::NoAdsWindowView& View() { return *ViewOf<UI::Windows::NoAdsWindowView>(); }
  bool NoAdsOnTop() {
    const auto& open = Windows().OpenedWindows();
    return !open.empty() && dynamic_cast<UI::Windows::NoAdsWindowController*>(open.back()) != nullptr;
  }
  void Tap(Engine::Vector2 where) {
    Engine::Ui::PointerEventData click;
    click.position = where;
    View().OnPointerClick(click);
  }
};

TEST_F(NoAdsWindowTest, AModalOpenKeepsTheWindowUnderItAndATapAnywhereClosesOnlyItself) {
  Open<AWindow>();
  OpenModal<UI::Windows::NoAdsWindowController>();
  EXPECT_TRUE(NoAdsOnTop());
  EXPECT_TRUE(View().gameObject().activeSelf());
  EXPECT_TRUE(ViewOf<AView>()->gameObject().activeSelf());  // a modal open hid nothing
  journal_.clear();

  Tap({3.0f, 900.0f});  // where the tap lands does not matter
  EXPECT_EQ(Windows().OpenedWindows().size(), 1u);
  EXPECT_EQ(Stack(), std::vector<std::string>{"A"});
  EXPECT_FALSE(View().gameObject().activeSelf());
  EXPECT_TRUE(ViewOf<AView>()->gameObject().activeSelf());
  EXPECT_TRUE(journal_.empty());  // the modal close showed nothing again
}

TEST_F(NoAdsWindowTest, ItsCloseIsModalWhicheverWindowIsOnTop) {
  Open<AWindow>();
  OpenModal<UI::Windows::NoAdsWindowController>();
  OpenModal<BWindow>();  // something came over it: a tap on it still pops the top
  Tap({0.0f, 0.0f});
  EXPECT_TRUE(NoAdsOnTop());
  EXPECT_EQ(journal_.back(), "B hide");
  Tap({0.0f, 0.0f});
  EXPECT_EQ(Windows().OpenedWindows().size(), 1u);
  EXPECT_EQ(Stack(), std::vector<std::string>{"A"});
}

TEST_F(NoAdsWindowTest, OpenedAgainItReusesItsControllerAndView) {
  OpenModal<UI::Windows::NoAdsWindowController>();
  UI::Windows::IWindowController* first = Windows().OpenedWindows().back();
  Tap({1.0f, 1.0f});
  EXPECT_TRUE(Windows().OpenedWindows().empty());
  OpenModal<UI::Windows::NoAdsWindowController>();
  EXPECT_EQ(Windows().OpenedWindows().back(), first);
  EXPECT_EQ(Views().size(), 1u);
  Tap({1.0f, 1.0f});
  EXPECT_TRUE(Windows().OpenedWindows().empty());
}

}  // namespace
}  // namespace WindowsTest
