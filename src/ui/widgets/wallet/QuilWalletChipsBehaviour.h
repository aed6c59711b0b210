#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "localization/components/LocalizedRichFont.h"
#include "ui/widgets/wallet/QuilWalletsWidgetData.h"

namespace veltrix::widgets {

/// Gives the label the language's font in that style, and its size where the language has no font of its own.
void ApplyFontStyle(Label& label, localization::LocalizedRichFont& font, localization::ProjectFontStyle style);

/// One wallet in the wallet widget: an icon and a balance on a pill that widens to fit.
class QuilWalletChipsBehaviour : public Component {
public:
    struct LayoutSettings {
        QuilWalletLayoutType layoutType = QuilWalletLayoutType::Large;
        float rootHeight = 0;
        float rootMinWidth = 0;
        float rootMaxWidth = 0;
        // Background and shadow are drawn pills, not sliced sprites: there is no sprite or pixels-per-unit to set.
        Vec2 iconSize{0, 0};
        /// The left and the right margin.
        Vec2 paddings{0, 0};
        /// From the chip's corners.
        Vec2 shadowOffsetMin{0, 0};
        Vec2 shadowOffsetMax{0, 0};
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
    /// By the screen's width, chosen at `Initialize`.
    QuilWalletLayoutType ActualLayout() const { return _actualLayout; }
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

    Ref<Node> _shadow;
    Ref<Image> _icon;
    Ref<Label> _text;
    Ref<localization::LocalizedRichFont> _font;
    WalletDataPtr _data;
    AmountFormatterPtr _formatter;
    QuilWalletLayoutType _actualLayout = QuilWalletLayoutType::Large;
    LayoutSettings _actualLayoutSettings;
};

using ChipsList = std::vector<Ref<QuilWalletChipsBehaviour>>;

}  // namespace veltrix::widgets
