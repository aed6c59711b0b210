#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "ui/framework/windows/WindowContracts.h"

namespace veltrix::screens {

class MainMenuFreeGiftTooltipController;

/// Fades the main menu in and out. The tab bar fades only around a run's first showing; after that it stays in place,
/// as it does on the other tabs.
class MainMenuViewAnimator final : public Component, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    static constexpr float kShowFadeDuration = 0.3f;
    static constexpr float kHideFadeDuration = 0.1f;

    void Initialize(CanvasGroup* content, CanvasGroup* tabBar, std::function<bool()> wasShownBefore,
                    MainMenuFreeGiftTooltipController* freeGiftTooltip = nullptr);

    bool IsContentFade() const { return _wasShownBefore && _wasShownBefore(); }

    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;
    void FinalizeAnimation(bool complete = false) { std::exchange(_tween, {}).Kill(complete); }

private:
    /// Joins the fades to the running sequence, and switches the groups off again before `then`.
    void Fade(float from, float to, float duration, Action then);

    Ref<CanvasGroup> _content;
    Ref<CanvasGroup> _tabBar;
    std::function<bool()> _wasShownBefore;
    Ref<MainMenuFreeGiftTooltipController> _freeGiftTooltip;
    Sequence _tween;
};

}  // namespace veltrix::screens
