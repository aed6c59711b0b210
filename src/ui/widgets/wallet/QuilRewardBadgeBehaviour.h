#pragma once

#include "localization/components/LocalizedRichFont.h"
#include "ui/widgets/wallet/QuilWalletChipsBehaviour.h"

namespace veltrix::widgets {

/// One wallet on the collect screen: a large icon over the amount won, with a mark that offers the boost.
/// Its sequences play by themselves unless the caller places them in another.
class QuilRewardBadgeBehaviour : public Component {
public:
    using ClickAction = Callback<QuilRewardBadgeBehaviour&>;

    struct LayoutSettings {
        QuilWalletLayoutType layoutType = QuilWalletLayoutType::Large;
        /// The room that the badge takes, and its disc at the top of that.
        Vec2 safeArea{0, 0};
        Vec2 rootSize{0, 0};
        Vec2 iconSize{0, 0};
        float amountHeight = 0;
        float amountMinWidth = 0;
        float amountMaxWidth = 0;
        float amountBadgePaddings = 0;
        // The plate is a drawn pill, not a sliced sprite, so it has no pixels-per-unit to set.
        Vec2 mainShadowOffsetMin{0, 0};
        Vec2 mainShadowOffsetMax{0, 0};
        localization::ProjectFontStyle amountFontStyle{};
    };

    /// Seconds, scales and degrees.
    struct AnimationParams {
        float fadeInDuration = 0.1f;
        float scaleDuration = 0.3f;
        float showScaleMin = 0.5f;
        Easing scaleAnimationCurve = Ease::OutBack;
        float adBadgeShowDelay = 0.6f;
        float adBadgeShowDuration = 0.3f;
        float moveUpScaleMax = 1.3f;
        float moveUpAmountScaleMin = 0.5f;
        float moveUpScaleFadeDuration = 0.3f;
        float moveToChipsDuration = 0.55f;
        float moveToChipsFadeDelay = 0.25f;
        float moveToChipsFadeDuration = 0.3f;
        float doubleDelay = 0.2f;
        float doubleDuration = 0.75f;
        float doubleMaxScale = 1.15f;
        float doubleBackDelay = 0.2f;
        float doubleBackDuration = 0.2f;
        float fragmentsChangeInterval = 0.05f;
        int fragmentsLimit = 9;
        float bounceScaleDuration = 0.2f;
        float bounceScaleMin = 0.8f;
        float bounceScaleMax = 1.2f;
        float shakeDuration = 0.07f;
        std::array<float, 4> shakeAngles{-24, 16, -10, 5};
    };

    static ui::Element Template();

    virtual void Initialize(WalletDataPtr data, ClickAction onClick, AmountFormatterPtr formatter, int chipIndex,
                            bool isAdsButtonEnable);
    /// It takes taps only while its wallet can be boosted.
    void SetButtonInteractable(bool interactable);
    virtual Vec2 GetSize() const { return GetNode()->Size(); }
    virtual void UpdateLayout(QuilWalletLayoutType type);
    static float GetAmountWidth(const LayoutSettings& settings, Vec2 textSize);

    virtual Sequence ShowItemSequence(bool needShowAdsBadge);
    virtual Sequence MoveUpSequence();
    virtual Sequence MoveToTargetSequence(const QuilWalletChipsBehaviour& target);
    /// These two set `Amount` at once, and call back once however they end.
    virtual Sequence MultiplyAmountSequence(float factor, Action onComplete);
    virtual Sequence ChangeAmountSequence(int result, Action onComplete = {});
    virtual Sequence GetShowAdsBadgeSequence();
    /// None while the last one still runs.
    virtual Sequence GetHideAdsBadgeSequence();
    virtual Sequence GetShineSequence();
    virtual Sequence BounceItemSequence();
    virtual Sequence ShakeItemSequence();
    virtual void HideAdsBadgeImmediately() { _adBadgeCanvasGroup->SetAlpha(0); }
    /// Two Bézier segments, from `p1` over `p2` to `p3`.
    virtual std::vector<Vec2> CreatePoints(Vec2 p1, Vec2 p2, Vec2 p3) const;

    const WalletDataPtr& Data() const { return _data; }
    /// What it shows, or is counting up to.
    int Amount() const { return _amount; }
    CanvasGroup* Group() const { return _canvasGroup; }
    Label* AmountText() const { return _amountText; }

    /// Needs a `Small` and a `Large` entry.
    std::vector<LayoutSettings> layoutSettingsList;
    AnimationParams animation;
    /// Of its wallet's chip.
    int index = 0;

protected:
    virtual void OnClick();

private:
    ui::Element Compose();
    ui::Element ComposeDisc();
    const LayoutSettings* ActualSettings() const;
    void ShowAmount(int amount);
    void ShowAdsBadgeImmediately();
    Sequence SquashAndSwell();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _contentRect;
    Ref<Node> _shineRect;
    Ref<CanvasGroup> _amountCanvasGroup;
    Ref<CanvasGroup> _adBadgeCanvasGroup;
    Ref<CanvasGroup> _backgroundCanvasGroup;
    Ref<CanvasGroup> _shadowCanvasGroup;
    Ref<Image> _icon;
    Ref<Label> _amountText;
    Ref<localization::LocalizedRichFont> _amountFont;
    Ref<Button> _button;

    WalletDataPtr _data;
    AmountFormatterPtr _formatter;
    ClickAction _onClickAction;
    QuilWalletLayoutType _actualLayout = QuilWalletLayoutType::Large;
    int _amount = 0;
    Sequence _hideAdsBadgeSequence;
};

using BadgesList = std::vector<Ref<QuilRewardBadgeBehaviour>>;

}  // namespace veltrix::widgets
