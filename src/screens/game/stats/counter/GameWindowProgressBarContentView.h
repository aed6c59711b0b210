#pragma once

#include <vector>

#include "engine/ui/Ui.h"
#include "screens/game/stats/counter/GameStatsBarCounterView.h"

namespace veltrix::screens {

/// A bar whose milestone marks light up as it passes them.
class GameWindowProgressBarContentView : public GameStatsBarCounterView {
public:
    static constexpr float kProgressAppearDuration = 0.5f;
    static constexpr float kProgressUpdateDuration = 0.3f;

    /// With a mark at each of these fractions.
    static ui::Element Template(std::vector<float> milestones = {});

    ContentControllerPtr CreateController() override;
    void Prepare() override;
    Tween GetAppearTween() override { return AnimateProgress(0, _currentProgress, kProgressAppearDuration); }

    float CurrentProgress() const { return _currentProgress; }
    virtual void SetProgress(float progress);
    /// The exact figure, for a bar that prints it.
    virtual void SetRawProgress(float /*progress*/) {}
    /// Replaces the move that is under way.
    Tween AnimateProgress(float from, float to, float duration);
    /// Puts out the marks beyond this progress.
    void TryDeactivateMilestones(float progress);

    /// With every value shown.
    Event<float> ProgressChanged;

protected:
    ui::Element Track(const std::vector<float>& milestones);

private:
    struct Milestone {
        float threshold;
        Ref<Image> mark;
    };

    void TryActivate(const Milestone& milestone, float progress);

    Ref<Slider> _slider;
    std::vector<Milestone> _milestones;
    float _currentProgress = 0;
    Tween _progressChangeTween;
};

}  // namespace veltrix::screens
