#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// The words under the level's progress bar.
class RewardedProgressBarLayoutBase : public Component {
public:
    virtual void Setup(float progress) = 0;
};

/// One line of encouragement.
class RewardedProgressBarLayout final : public RewardedProgressBarLayoutBase {
public:
    static ui::Element Template(std::string textKey);

    void Setup(float progress) override;

private:
    Ref<Label> _text;
    std::string _textLocalizationKey;
};

/// The percentage over a line of encouragement.
class RewardedProgressBarTwoTextLayout final : public RewardedProgressBarLayoutBase {
public:
    /// The percentage's text takes it as {0}, and may name `percentColor` as "progress_orange", with the quotes.
    static ui::Element Template(std::string percentKey, Color percentColor, std::string labelKey);

    void Setup(float progress) override;

private:
    Ref<Label> _percentText;
    Ref<Label> _labelText;
    std::string _percentLocalizationKey;
    std::string _labelLocalizationKey;
    Color _percentTextColor;
};

}  // namespace veltrix::screens
