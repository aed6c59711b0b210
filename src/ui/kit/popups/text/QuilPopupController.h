#pragma once

#include "ui/framework/windows/AbstractWindowController.h"
#include "ui/kit/popups/text/QuilPopupView.h"

namespace veltrix::kit {

/// The message popup: a title, a block and a text if wanted, and one or two buttons.
class QuilPopupController : public ui::AbstractWindowController<QuilPopupView>, public ui::IOpen<QuilPopupData> {
public:
    std::string ScreenId() const override { return _data && !_isClosed ? _data->screenId : std::string(); }
    void Open(QuilPopupData data) override;

protected:
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnHide(bool playAnimation, Action onComplete) override;
    void OnSubscribe() override;

private:
    std::optional<QuilPopupData> _data;
    bool _isClosed = false;
};

}  // namespace veltrix::kit
