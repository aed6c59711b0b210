/*
 * Checks the timing of the reward bar's opening sequence and of the glow that accompanies it. The
 * fixture puts a glow image and a progress view in a window and joins them through the animator,
 * which all the tests share. A test starts the sequence, lets time run by sums of the animator's
 * own duration constants, and then reads the glow's alpha and the view's progress.
 */
#include "engine/tween/Tweens.h"
#include "screens/store/rewarded/progress/RewardedProgressBarAnimators.h"
#include "support/engine/UiTest.h"
#include "support/themes/BuiltInTheme.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using namespace screens;
using Animator = RewardedProgressBarAnimator;

class RewardedProgressTest : public WindowTest {
protected:
    RewardedProgressTest() {
        Node* root = Show(*this, ui::Box(ui::Panel({.color = Color::White()}).Name("Glow").Into(_glow),
                                         GameWindowProgressBarContentView::Template({0.5f}).Into(_view)));
        _animator = root->AddComponent<Animator>();
        _animator->glowImages = {_glow};
        _view->Prepare();
        _animator->Initialize(*_view);
    }

    float GlowAlpha() const { return _glow->GetColor().a; }

    const BuiltInTheme _theme;
    Ref<Image> _glow;
    Ref<GameWindowProgressBarContentView> _view;
    Ref<Animator> _animator;
};

TEST_F(RewardedProgressTest, TheGlowBlinksOnItsOwnAndIsOffWhileTheBarDrains) {
    _glow->SetEnabled(false);
    // The image is disabled and a ten-second fade to opaque is under way, so the sequence itself
    // has to enable the glow and end the older tween, or the alpha would not be 0 at the first
    // check.
    tween::Fade(_glow.Get(), 1, 10);
    _animator->PlayOpenSequence(0.6f);
    EXPECT_TRUE(_glow->IsEnabled());
    RunFor(Animator::kGlowDelay - 0.1f);
    EXPECT_EQ(GlowAlpha(), 0) << "the earlier fade is gone";
    RunFor(0.1f + Animator::kGlowFadeDuration);
    EXPECT_NEAR(GlowAlpha(), 1, 0.05);

    // One fade has passed since the delay; three more and a margin of 0.1 s reach the point where
    // the glow is off and the progress is already below 0.6.
    RunFor(3 * Animator::kGlowFadeDuration + 0.1f);
    EXPECT_FALSE(_glow->IsEnabled()) << "while draining";
    EXPECT_LT(_view->CurrentProgress(), 0.6f);
    RunFor(Animator::kProgressResetDuration + Animator::kRestoreDelay + 0.1f);
    EXPECT_TRUE(_glow->IsEnabled()) << "blinking again as the bar refills";
}

TEST_F(RewardedProgressTest, NextToNothingShowsNoGlowAndDoesNotDrain) {
    _animator->PlayOpenSequence(0.01f);
    RunFor(3);
    EXPECT_EQ(GlowAlpha(), 0);
    EXPECT_FLOAT_EQ(_view->CurrentProgress(), 0.01f);
}

}  // namespace
}  // namespace veltrix::test
