#pragma once

#include "screens/win/rate_us/windows/FeedbackWindowView.h"

namespace veltrix::screens {

/// Turns what a displeased player writes into a help-desk ticket.
class FeedbackWindowController final : public RateUsWindowBase<FeedbackWindowView, FeedbackWindowSettings> {
public:
    std::string ScreenId() const override;
    void Open(FeedbackWindowSettings settings) override;

private:
    void OnSubscribe() override;
    void OnSend();
    void OnCancel();
};

}  // namespace veltrix::screens
