/*
 * Tests which groups the main menu's show and hide animations fade. The fixture builds a content
 * group and a tab bar group, and RunToEnd plays one animation and reports whether both its
 * callbacks ran. The tab bar takes part while wasShownBefore is false and is left untouched once
 * it is true.
 */
#include "screens/menu/main/MainMenuViewAnimator.h"
#include "support/engine/EngineTest.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace screens;

class MainMenuAnimatorTest : public EngineTest {
protected:
    MainMenuAnimatorTest() {
        Node* root = Show(
            *this, ui::Box(ui::Box().With<CanvasGroup>().Into(content), ui::Box().With<CanvasGroup>().Into(tabBar)));
        animator = root->AddComponent<MainMenuViewAnimator>();
        // The flag is asked through a callback, so a test can change it after Initialize.
        animator->Initialize(content, tabBar, [this] { return wasShownBefore; });
    }

    // Runs a show or a hide to its end, and tells whether it completed.
    template <class Play>
    bool RunToEnd(Play play) {
        bool done = false;
        bool stepRan = false;
        (animator->*play)({Owner::Forever(), [&] { stepRan = true; }}, {Owner::Forever(), [&] { done = true; }});
        // Has to cover the whole animation, since the callbacks write to locals that end with this
        // call.
        RunFor(0.5);
        return done && stepRan;
    }

    Ref<CanvasGroup> content;
    Ref<CanvasGroup> tabBar;
    Ref<MainMenuViewAnimator> animator;
    bool wasShownBefore = false;
};

TEST_F(MainMenuAnimatorTest, TheTabBarFadesOnlyAroundTheFirstShowingAndIsLeftAloneAfter) {
    ASSERT_TRUE(RunToEnd(&MainMenuViewAnimator::PlayShow));
    EXPECT_FLOAT_EQ(tabBar->Alpha(), 1);
    EXPECT_FALSE(content->IsEnabled());
    EXPECT_FALSE(tabBar->IsEnabled());

    wasShownBefore = true;
    // Switched on by hand, since the first showing left it off; a fade of the bar would switch it
    // off again.
    tabBar->SetEnabled(true);
    ASSERT_TRUE(RunToEnd(&MainMenuViewAnimator::PlayHide));
    EXPECT_FLOAT_EQ(content->Alpha(), 0);
    EXPECT_FLOAT_EQ(tabBar->Alpha(), 1);
    EXPECT_TRUE(tabBar->IsEnabled()) << "a group that did not fade is not switched off";
    ASSERT_TRUE(RunToEnd(&MainMenuViewAnimator::PlayShow));
    EXPECT_FLOAT_EQ(content->Alpha(), 1);
    EXPECT_TRUE(tabBar->IsEnabled());
    EXPECT_FALSE(content->IsEnabled());
}

}  // namespace
}  // namespace veltrix::test
