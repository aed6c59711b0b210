#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "screens/store/rewarded/buttons/RewardedSpecialButton.h"
#include "screens/store/rewarded/popup/RewardedMask.h"
#include "screens/store/rewarded/popup/RotationObject.h"
#include "support/engine/UiTest.h"
#include "support/themes/BuiltInTheme.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

class RewardedPopupPartsTest : public WindowTest {
protected:
    ~RewardedPopupPartsTest() override { Time::SetScale(1); }

    /// In (−180, 180], whatever turns the node has made.
    static float Angle(const Node& node) {
        const float angle = std::remainder(node.LocalRotation(), 360.0f);
        return angle == -180 ? 180 : angle;
    }

    const BuiltInTheme _theme;
};

// Clockwise at one turn a cycle, without end, on real time (the game may be paused under a spinner); disabling stops
// it and enabling starts again from upright.
TEST_F(RewardedPopupPartsTest, TurnsClockwiseEachCycleOnRealTimeUntilDisabled) {
    Time::SetScale(0);
    Node* node = Show(*this, ui::Element("Spinner").Size(20, 20).With<screens::RotationObject>());
    auto& spinner = *node->GetComponent<screens::RotationObject>();

    constexpr float kTolerance = 7;  // a frame's turn
    const struct {
        double seconds;
        float angle;
    } steps[] = {{0.25, -90}, {0.5, 90}, {1, 90}, {0.5, -90}};
    for (const auto& step : steps) {
        RunFor(step.seconds);
        EXPECT_NEAR(Angle(*node), step.angle, kTolerance) << step.seconds;
    }

    spinner.SetEnabled(false);
    const float stopped = Angle(*node);
    RunFor(0.3);
    EXPECT_EQ(Angle(*node), stopped) << "still turning";

    spinner.cycleTime = 4;
    spinner.SetEnabled(true);
    EXPECT_EQ(Angle(*node), 0) << "not upright at the start";
    RunFor(1);
    EXPECT_NEAR(Angle(*node), -90, kTolerance);
}

// The sample names the price and the count of the item that it is shown with, whatever the manager holds by then.
TEST_F(RewardedPopupPartsTest, TheSampleSpecialButtonNamesTheItemsPriceAndCount) {
    screens::RewardedManager manager;
    Node* node = Show(*this, screens::RewardedSpecialButtonSample::Template());
    auto& button = *node->GetComponent<screens::RewardedSpecialButtonSample>();
    button.Show(false, {.specialCountReward = 9, .specialPrice = 250}, manager);
    RunFrames();
    EXPECT_EQ(node->GetComponentInChildren<Label>()->Text(), "Price: 250 for 9");
}

// The sheet's dimmer leaves its target clear and rings it with the hole part; without a target it dims everything
// and the hole is gone.
TEST_F(RewardedPopupPartsTest, TheMaskLeavesTheTargetClearAndMarksTheHole) {
    Ref<screens::RewardedMask> mask;
    Ref<Node> target;
    Show(*this, ui::Box(screens::RewardedMask::Template().Into(mask),
                        ui::Element("Target").Size(80, 40).Anchor({0.5f, 0.25f}).Offset(30, 0).Into(target)));
    RunFrames();
    const Node& hole = mask->HolePart();

    mask->UpdateMask(target);
    RunFrames();
    ASSERT_TRUE(hole.IsActiveInHierarchy());
    const auto targetCorners = target->WorldCorners();
    const auto holeCorners = hole.WorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(holeCorners[i].x, targetCorners[i].x, 0.5f) << i;
        EXPECT_NEAR(holeCorners[i].y, targetCorners[i].y, 0.5f) << i;
    }
    int shown = 0;
    for (const Node* part : hole.Parent()->Children()) shown += part->IsActiveSelf();
    EXPECT_EQ(shown, 5) << "four dim strips and the hole";

    mask->UpdateMask(nullptr);
    RunFrames();
    EXPECT_FALSE(hole.IsActiveSelf());
}

}  // namespace
}  // namespace veltrix::test
