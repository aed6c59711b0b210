/*
 * Adds a percentage label to the progress bar, and a burst of particles with a pulse when the
 * exact progress reaches one half. The bar runs on SetProgress and the label on SetRawProgress,
 * which the controller calls after it. The first SetProgress decides whether the half was already
 * behind the player, so it must come before the first SetRawProgress. After that _halfReached
 * keeps the celebration from repeating until Prepare clears it.
 */
#include "screens/game/stats/counter/GameWindowProgressBarWithPercentView.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "themes/Palette.h"

namespace veltrix::screens {
namespace {

constexpr Color kBelowHalfColor = palette::kSecondaryText;
constexpr Color kAboveHalfColor = palette::kBlue;
constexpr float kPulseScale = 1.3f;
constexpr float kPulseDuration = 0.1f;
/// Keeps a whole percentage, such as 29 of 100, from being rounded down to the one below.
constexpr float kPercentSlack = 0.0001f;

ParticleSettings HalfwayBurst() {
    // The system does not play by itself; SetRawProgress starts it.
    return {.duration = 0.1f,
            .playOnAwake = false,
            .bursts = {{.count = 14}},
            .lifetime = {0.4f, 0.7f},
            .speed = {50, 110},
            .size = {6, 11},
            .palette = {palette::kGold, palette::kBlue, palette::kPink},
            .drag = 3,
            .colorOverLife = FadeOverLife(0.1f, 0.6f),
            .look = ParticleLook::Sparkle};
}

}  // namespace

ui::Element GameWindowProgressBarWithPercentView::Template(std::vector<float> milestones) {
    return ui::View<GameWindowProgressBarWithPercentView>(
        [milestones](GameWindowProgressBarWithPercentView& view) { return view.Compose(milestones); });
}

ui::Element GameWindowProgressBarWithPercentView::Compose(const std::vector<float>& milestones) {
    const ui::Element percent =
        ui::Box(
            ui::Element("Burst").Size(0).With<ParticleSystem>(HalfwayBurst()).Into(_halfParticles),
            ui::Text("", {.size = 14, .weight = FontWeight::Bold, .wrap = false}).Name("Percent").Into(_percentLabel))
            .Size(40, 20);
    // The bar takes the room left over, and the percentage has a fixed box, so the bar is as long
    // at 5% as at 100%.
    return ui::Row({.spacing = 4}, Track(milestones).Flex(), percent);
}

void GameWindowProgressBarWithPercentView::Prepare() {
    // The base class puts out the milestone marks, which this override would otherwise leave lit.
    GameWindowProgressBarContentView::Prepare();
    _halfReached = false;
    _halfParticles->Stop();
}

void GameWindowProgressBarWithPercentView::SetProgress(float progress) {
    GameWindowProgressBarContentView::SetProgress(progress);
    // A level resumed beyond the half has had its burst.
    if (std::exchange(_skipInitialChange, false) && progress >= kHalfThreshold) _halfReached = true;
}

void GameWindowProgressBarWithPercentView::SetRawProgress(float progress) {
    const bool isAboveHalf = progress >= kHalfThreshold;
    // The cast cuts off the fraction: 2 of 3 gives about 66.67 and shows 66%.
    _percentLabel->SetText(std::to_string(static_cast<int>(progress * 100 + kPercentSlack)) + "%");
    _percentLabel->SetColor(isAboveHalf ? kAboveHalfColor : kBelowHalfColor);
    // The order matters: below the half the exchange is not evaluated and the flag stays clear.
    // The first call at or above it sets the flag and goes on, and later calls stop here.
    if (!isAboveHalf || std::exchange(_halfReached, true)) return;
    _halfParticles->Play();
    // Two yoyo loops make one swell to 1.3 and one return to the old size, 0.1 seconds each.
    tween::Scale(_percentLabel->GetNode(), kPulseScale, kPulseDuration).SetLoops(2, LoopType::Yoyo);
}

}  // namespace veltrix::screens
