#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// On a kit button: its text shrinks to fit, and its price never does.
class SecondChancePopupButtonText final : public Component {
public:
    static constexpr float kFontSize = 20;
    static constexpr float kMinFontSize = 13;

    void Apply();

private:
    void Awake() override { Apply(); }
};

/// On a label of the store's offer: says how many moves the offer grants, in two lines at most.
class SafetyNetOfferMovesLabel final : public Component {
public:
    static constexpr float kFontSize = 17;
    static constexpr float kMinFontSize = 9;
    static constexpr int kMaxLines = 2;

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void FitLines();

    bool _isArabic = false;
};

}  // namespace veltrix::screens
