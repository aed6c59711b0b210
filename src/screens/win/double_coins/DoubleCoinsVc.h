#pragma once

#include "screens/win/double_coins/DoubleCoinsVcAnimation.h"
#include "ui/framework/Windows.h"
#include "ui/kit/input/InputLocker.h"

namespace veltrix::screens {

class DoubleCoinsVcX2Animation;

/// Hands over a coin reward, and offers to double it for a video.
class DoubleCoinsVc final : public ui::AbstractWindowViewController, public ui::IOpen<DoubleCoinsVcSettings> {
public:
    static ui::Element Template();

    DoubleCoinsVc();

    std::string ScreenId() const override { return "flying_coin_window"; }
    void Open(DoubleCoinsVcSettings settings) override;

private:
    ui::Element Compose();
    ui::Element ComposeButtons();
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;

    void RequestDouble();
    void GrantDouble();
    void PlayDouble();
    void Collect();
    void CloseAfter(const Tween& animation);
    Routine CloseWhenOnTop();

    Ref<DoubleCoinsVcAnimation> _animation;
    Ref<DoubleCoinsVcX2Animation> _x2Animation;
    DoubleCoinsVcSettings _settings;
    kit::InputLock _inputLock;
    /// What this window has granted.
    int32_t _coinsGet = 0;
    /// How the grant is reported.
    std::string _coinsType;
};

}  // namespace veltrix::screens
