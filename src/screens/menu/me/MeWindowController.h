#pragma once

#include "screens/menu/me/MeWindowView.h"
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::screens {

/// The Me tab: achievements, settings, help and privacy.
class MeWindowController final : public ui::AbstractWindowController<MeWindowView> {
public:
    std::string ScreenId() const override;

private:
    void OnInit() override;
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnSubscribe() override;
    void Back();
    void OnItemClick(TableItem item);
    /// Reports the action, if any, at once, and runs `then` after the click.
    void ClickThen(const char* action, Action then);
};

}  // namespace veltrix::screens
