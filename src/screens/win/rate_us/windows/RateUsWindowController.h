/*
 * Declares the plain rate window, a view with two buttons and the controller that answers them.
 */
#pragma once

#include "engine/ui/Ui.h"
#include "screens/win/rate_us/windows/RateUsWindowBase.h"

namespace veltrix::screens {

// Compose fills the button references, so the template has to be built before SubscribeButtons or
// OnThemeChanged uses them.
class RateUsWindowView final : public RateUsViewBase {
public:
    static ui::Element Template();

    void SubscribeButtons(Action onYes, Action onNo);

private:
    ui::Element Compose();
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    // Also called directly by ShowLogic, not just by the theme's notice.
    void OnThemeChanged();

    Ref<Button> _yesButton;
    Ref<Button> _noButton;
};

/// The plain question. Yes opens the game's page in the store.
class RateUsWindowController final : public RateUsWindowBase<RateUsWindowView> {
public:
    std::string ScreenId() const override;

private:
    void OnSubscribe() override;
    void OnYes();
    void OnNo();
};

}  // namespace veltrix::screens
