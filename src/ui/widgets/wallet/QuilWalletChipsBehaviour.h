#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "localization/fonts/ProjectFontStyle.h"
#include "ui/widgets/wallet/QuilWalletsWidgetData.h"

namespace veltrix::widgets {

/// One wallet in the wallet widget: an icon and a balance on a pill that widens to fit.
class QuilWalletChipsBehaviour : public Component {
public:
    struct LayoutSettings {
        QuilWalletLayoutType layoutType = QuilWalletLayoutType::Large;
        float rootHeight = 0;
        float rootMinWidth = 0;
        float rootMaxWidth = 0;
        Vec2 iconSize{0, 0};
        /// The left and the right margin.
        Vec2 paddings{0, 0};
        /// Between icon and text.
        float space = 0;
        localization::ProjectFontStyle amountFontStyle{};
    };

    struct AnimationParams {
        float fragmentsChangeInterval = 0.05f;
        int fragmentsLimit = 9;
        float iconScaleDuration = 0.3f;
        float iconScale = 1.25f;
    };

    struct Resize {
        Sequence sequence;
        bool grows = false;
    };

    static ui::Element Template();

    virtual void Initialize(WalletDataPtr data, AmountFormatterPtr formatter, float fullScreenWidth, int chipIndex);
    virtual QuilWalletLayoutType GetWalletLayout(float fullScreenWidth) const;
    virtual Vec2 GetSize() const { return GetNode()->Size(); }
    virtual void UpdateTextWithCustomValue(int value);
    /// The start amount, or that with `additionalAmount`.
    virtual void UpdateText(bool showResultAmount);
    virtual void UpdateLayout();
    /// Counts up to the result.
    virtual Sequence AddAmountSequence();
    /// To the width that the result needs. The caller places the sequence or kills it.
    virtual Resize UpdateSizeSequence(float duration);

    const WalletDataPtr& Data() const { return _data; }
    Node* Icon() const { return _icon->GetNode(); }
    Label* Text() const { return _text; }

    /// Needs a `Medium` and a `Large` entry.
    std::vector<LayoutSettings> layoutSettingsList;
    AnimationParams animation;
    float largeItemScreenWidth = 360;
    /// What is being collected.
    int additionalAmount = 0;
    int index = 0;

private:
    ui::Element Compose();
    float MarginsWidth() const;
    float WidthFor(float textWidth) const;

    Ref<Image> _icon;
    Ref<Label> _text;
    WalletDataPtr _data;
    AmountFormatterPtr _formatter;
    LayoutSettings _actualLayoutSettings;
};

using ChipsList = std::vector<Ref<QuilWalletChipsBehaviour>>;

}  // namespace veltrix::widgets
