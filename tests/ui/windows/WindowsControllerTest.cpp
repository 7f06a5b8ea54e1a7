// The window stack: normal and modal opens and closes, the same window twice, an empty stack,
// controllers and views made once, and what a faulty view list does.
#include "ui/windows/WindowsFixture.h"

#include <functional>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

using namespace WindowsTest;

namespace {

class WindowsControllerTest : public WindowsFixture {};

}  // namespace

TEST_F(WindowsControllerTest, OpensAndClosesFollowTheStackRules) {
  struct Case {
    const char* what;
    std::function<void(WindowsControllerTest&)> steps;
    Journal journal;
    std::vector<std::string> stack;
  };
  const std::vector<Case> cases = {
      {"a normal open with an empty stack hides nothing", [](auto& t) { t.template Open<AWindow>(); },
       {"A show"}, {"A"}},
      {"a normal open hides the top first",
       [](auto& t) {
         t.template Open<AWindow>();
         t.template Open<BWindow>();
       },
       {"A show", "A hide", "B show"}, {"A", "B"}},
      {"a modal open leaves the window below visible",
       [](auto& t) {
         t.template Open<AWindow>();
         t.template OpenModal<BWindow>();
       },
       {"A show", "B show"}, {"A", "B"}},
      {"a normal close after a modal open shows the window below again",
       [](auto& t) {
         t.template Open<AWindow>();
         t.template OpenModal<BWindow>();
         t.Close();
       },
       {"A show", "B show", "B hide", "A show"}, {"A"}},
      {"a modal close shows nothing else",
       [](auto& t) {
         t.template Open<AWindow>();
         t.template OpenModal<BWindow>();
         t.CloseModal();
       },
       {"A show", "B show", "B hide"}, {"A"}},
      {"opening the top window again hides and shows it, and the stack holds it twice",
       [](auto& t) {
         t.template Open<AWindow>();
         t.template Open<AWindow>();
       },
       {"A show", "A hide", "A show"}, {"A", "A"}},
      {"two closes empty a stack holding one window twice",
       [](auto& t) {
         t.template Open<AWindow>();
         t.template Open<AWindow>();
         t.Close();
         t.Close();
       },
       {"A show", "A hide", "A show", "A hide", "A show", "A hide"}, {}},
      {"a modal close of the last window leaves the stack empty",
       [](auto& t) {
         t.template Open<AWindow>();
         t.CloseModal();
       },
       {"A show", "A hide"}, {}},
      {"closing an empty stack does nothing",
       [](auto& t) {
         t.Close();
         t.CloseModal();
       },
       {}, {}},
      {"a close pops the top whichever window it is",
       [](auto& t) {
         t.template Open<AWindow>();
         t.template OpenModal<BWindow>();
         t.template OpenModal<CWindow>();
         t.Close();
       },
       {"A show", "B show", "C show", "C hide", "B show"}, {"A", "B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Compose();
    c.steps(*this);
    EXPECT_EQ(journal_, c.journal);
    EXPECT_EQ(Stack(), c.stack);
  }
}

TEST_F(WindowsControllerTest, TheViewsAreShownAndHiddenWithTheirWindows) {
  Compose();
  // A modal open over the main page keeps both on screen, the newer drawn on top.
  Open<AWindow>();
  OpenModal<BWindow>();
  AView* a = ViewOf<AView>();
  BView* b = ViewOf<BView>();
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_EQ(Views().back(), &b->gameObject());
  // A normal open hides both below it only as far as the top goes: B hides, A stays.
  Open<CWindow>();
  EXPECT_FALSE(b->gameObject().activeSelf());
  EXPECT_TRUE(a->gameObject().activeSelf());
  // Closing C shows B again, above the others.
  Close();
  EXPECT_TRUE(b->gameObject().activeSelf());
  EXPECT_FALSE(ViewOf<CView>()->gameObject().activeSelf());
  EXPECT_EQ(Views().back(), &b->gameObject());
}

TEST_F(WindowsControllerTest, TheFirstOpenMakesControllerAndViewAndLaterOpensReuseThem) {
  Compose();
  EXPECT_TRUE(Views().empty()) << "nothing is made before the first open";
  Open<AWindow>();
  Close();
  Open<AWindow>();
  OpenModal<AWindow>();
  EXPECT_EQ(counts_[0].made, 1);
  EXPECT_EQ(counts_[0].initialized, 1);
  EXPECT_TRUE(counts_[0].viewBeforeInitialize) << "the view exists when DoInitialize runs";
  ASSERT_EQ(Views().size(), 1u) << "one view for the scene's life";
  // The view lies over the whole views root, whatever its template said.
  auto* rect = Views()[0]->GetComponent<Engine::Ui::RectTransform>();
  EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(rect->sizeDelta(), Engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(Views()[0]->transform().localScale(), Engine::Vector3::one);
  EXPECT_EQ(counts_[1].made, 0) << "a window never opened is never made";

  // The UI scene's end disposes the controllers made, so none stays joined to a list.
  container_.reset();
  EXPECT_EQ(counts_[0].disposed, 1);
}

TEST_F(WindowsControllerTest, AViewMadeForAWindowStartsHiddenUnderTheViewsRoot) {
  Compose();
  // Made through the factory's first step only: the controller's injection.
  auto& factory = Resolve<UI::Windows::WindowViewsFactory>();
  BView& view = factory.CreateView<BView>();
  EXPECT_FALSE(view.gameObject().activeSelf());
  EXPECT_EQ(view.transform().parent(), &viewsRoot_->transform());
  EXPECT_EQ(view.gameObject().scene(), &scene_);
}

TEST_F(WindowsControllerTest, AViewTypeListedTwiceIsLoggedAndTheFirstTemplateWins) {
  files_->Set("templates/OtherA.json", R"({"name": "OtherA", "components": [{"type": "RectTransform"}, {"type": "AView"}]})");
  Engine::LogCapture log;
  Compose({"AView", "OtherA", "BView"});
  Resolve<UI::Windows::WindowViewsFactory>();  // the view list is read when the view factory is made
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Windows container already has view with type : WindowsTest::AView"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
  Open<AWindow>();
  Open<BWindow>();  // the list goes on after the duplicate
  EXPECT_NE(ViewOf<AView>()->gameObject().name(), "OtherA");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(WindowsControllerTest, AViewTypeMissingFromTheListFailsItsOpenAndTheWindowIsNotKept) {
  Compose({"AView"});
  Open<AWindow>();
  Engine::LogCapture log;
  EXPECT_THROW(Open<BWindow>(), Engine::Error);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Windows container does not contain view with type : WindowsTest::BView"));
  // A was hidden by the normal open before B failed; the stack is as it was.
  EXPECT_EQ(journal_, (Journal{"A show", "A hide"}));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"A"}));
  // Nothing was kept: the next open tries again from the start.
  EXPECT_THROW(OpenModal<BWindow>(), Engine::Error);
  EXPECT_EQ(counts_[1].made, 2);
  EXPECT_EQ(counts_[1].initialized, 0);
}
