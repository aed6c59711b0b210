/*
 * Checks what the state and until commands report about the window stack. The test builds its own
 * UI root, opens two blank windows on it and compares the commands' answers with that stack.
 */
#include "GameTest.h"
#include "driver/Windows.h"
#include "ui/framework/Windows.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/framework/windows/WindowSwipeTransitions.h"

namespace veltrix::test {
namespace {

template <char Letter>
class BlankWindow : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() {
        return ui::View<BlankWindow>([](auto&) { return ui::Box(); });
    }
    // The braces make a one-character string, so BlankWindow<'a'> has the id "a".
    std::string ScreenId() const override { return {Letter}; }
};

using WindowCommandsTest = GameTest;

TEST_F(WindowCommandsTest, StateAndUntilFollowTheTopWindow) {
    // The game's own start-up must be over, or it would load another scene.
    Do("wait 10");
    ui::WindowsManager& windows = ui::CreateUiRoot();
    windows.Initialize(nullptr);
    ASSERT_EQ(&driver::Windows(GetDriver()), &windows);
    windows.Open<BlankWindow<'a'>>();
    windows.Open<BlankWindow<'b'>>(
        std::make_shared<ui::WindowSwipeTransitionForward>(ui::KSwipeAnimationType::Down, 1));

    const Json state = Do("state");
    EXPECT_EQ(state["screen"], "b");
    EXPECT_EQ(state["stack"], Json::array({"a", "b"}));
    EXPECT_EQ(state["ready"], false);
    // Window b is already on top, so this can only time out because until also waits for it to be
    // ready.
    EXPECT_THROW(Do("until b 0.5"), std::exception);
    Do("until b");
    EXPECT_EQ(Do("state")["ready"], true);
}

}  // namespace
}  // namespace veltrix::test
