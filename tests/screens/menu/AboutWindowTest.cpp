/*
 * Tests the About window: how its text block measures itself, what its bar shows, and that a link
 * opens once on a double tap. The block test sets the paddings and the spacing directly and calls
 * UpdateLayout, which sizes the block in that call; the window tests open the real controller,
 * look for items by name and let time run.
 */
#include "engine/scene/Application.h"
#include "screens/menu/about/AboutWindowController.h"
#include "support/themes/BuiltInTheme.h"
#include "support/ui/WindowTest.h"
#include "ui/kit/input/InputLocker.h"
#include "ui/kit/layout/RectTransformExt.h"
#include "ui/kit/text/TextFitter.h"

namespace veltrix::test {
namespace {

using namespace screens;

class AboutTextBlockTest : public WindowTest {
protected:
    // The members are already constructed when this body runs, the theme among them, so Into can
    // fill block.
    AboutTextBlockTest() { Show(*this, ui::Box(AboutTableTextBlock::Template().Into(block)).Width(320)); }

    static float TopOf(const Node& rect) { return kit::GetInsetFromParentEdge(rect, kit::Edge::Top, kit::Edge::Top); }

    const BuiltInTheme _theme;
    Ref<AboutTableTextBlock> block;
};

TEST_F(AboutTextBlockTest, TextsStackInsideThePaddingsAndAnEmptyBlockIsNoHigherThanNothing) {
    block->_paddingTop = 16;
    block->_paddingBottom = 24;
    block->_spacing = 8;
    block->SetValue("Version 1.2.3");
    block->UpdateLayout();

    ASSERT_EQ(block->_textFitters.size(), 2u);
    const Node& title = *block->_textFitters[0]->targetTransform;
    const Node& version = *block->_textFitters[1]->targetTransform;
    ASSERT_GT(title.Height(), 0);
    ASSERT_GT(version.Height(), 0);
    EXPECT_FLOAT_EQ(TopOf(title), 16);
    EXPECT_FLOAT_EQ(TopOf(version), 16 + title.Height() + 8);
    // With a title 20 high and a version 18 high, the version starts at 16 + 20 + 8 = 44 and the
    // block is 44 + 18 + 24 = 86 high.
    EXPECT_FLOAT_EQ(block->Transform()->Height(), 16 + title.Height() + 8 + version.Height() + 24);

    // One null fitter leaves no text to measure; the paddings 2 + 3 must then not count either, so
    // the height is 0 and not 5.
    block->_textFitters = {Ref<kit::TextFitter>()};
    block->_paddingTop = 2;
    block->_paddingBottom = 3;
    block->_spacing = 10;
    block->UpdateLayout();
    EXPECT_EQ(block->Transform()->Height(), 0);
}

using AboutWindowTest = WindowTest;

// The bar holds the arrow back and Done, and no title: the page is named by the row that opened it.
TEST_F(AboutWindowTest, TheBarHoldsTheArrowAndDoneWithoutATitle) {
    const BuiltInTheme theme;
    Open<AboutWindowController>();
    EXPECT_TRUE(IsVisible("LeftArrowBack"));
    EXPECT_TRUE(IsVisible("common_done"));
    EXPECT_FALSE(IsVisible("options_about"));
    EXPECT_TRUE(IsVisible("about_more_games"));
}

// Input stays locked until the click has sounded, so a second tap on the row finds nothing to press.
TEST_F(AboutWindowTest, ADoubleTapOnALinkOpensItOnce) {
    const BuiltInTheme theme;
    Object listener;
    std::vector<std::string> opened;
    Application::UrlOpened().Subscribe(&listener, [&opened](const std::string& url) { opened.push_back(url); });
    Open<AboutWindowController>();
    Settle();
    // No time is run between the two taps, so the second comes while the first click still holds
    // the lock.
    TapOn("about_visit_site");
    TapOn("about_visit_site");
    RunFor(1);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(kit::InputLocker::IsLocked()) << "the lock is gone once the click has sounded";
}

}  // namespace
}  // namespace veltrix::test
