#pragma once

#include "ui/framework/windows/AbstractWindowViewController.h"
#include "ui/kit/loading/LoadingPage.h"

namespace veltrix::kit {

/// Covers the screen while something loads, and runs one action when it closes.
class LoadingScreen : public ui::AbstractWindowViewController, public ui::IOpen<Action> {
public:
    static ui::Element Template();

    std::string ScreenId() const override { return "loading_screen"; }
    void Open(Action screenClosed) override { _screenClosed = std::move(screenClosed); }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override { _backButton->Clicked.UnsubscribeAll(this); }
    void HideLogic(Action onComplete) override;

private:
    void OnBack() { _manager->Back(); }

    Ref<engine::Button> _backButton;
    Action _screenClosed;
};

}  // namespace veltrix::kit
