/*
 * Declares the progress bar with a percentage beside it, which overrides both progress setters:
 * one to notice a level resumed past the half, the other to print the figure and celebrate.
 */
#pragma once

#include "engine/particles/ParticleSystem.h"
#include "screens/game/stats/counter/GameWindowProgressBarContentView.h"

namespace veltrix::screens {

/// A progress bar with its percentage, which celebrates the half.
class GameWindowProgressBarWithPercentView final : public GameWindowProgressBarContentView {
public:
    static constexpr float kHalfThreshold = 0.5f;

    static ui::Element Template(std::vector<float> milestones = {});

    void Prepare() override;
    void SetProgress(float progress) override;
    void SetRawProgress(float progress) override;

private:
    ui::Element Compose(const std::vector<float>& milestones);

    Ref<Label> _percentLabel;
    Ref<ParticleSystem> _halfParticles;
    // Set once the half has been celebrated, or was passed before the first value shown.
    bool _halfReached = false;
    // Used up by the first SetProgress.
    bool _skipInitialChange = true;
};

}  // namespace veltrix::screens
