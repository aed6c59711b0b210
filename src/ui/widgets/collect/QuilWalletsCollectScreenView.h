#pragma once

#include "ui/framework/Windows.h"
#include "ui/widgets/collect/QuilWalletsCollectScreenButtons.h"
#include "ui/widgets/wallet/QuilWalletsWidgetData.h"
#include "ui/widgets/wallet/WalletRows.h"

namespace veltrix::widgets {

class QuilWalletsRewardedMultiplierAnimation;
class QuilWalletsRewardedMultiplierSelector;

/// The column in the badge area, from the top down.
struct QuilWalletsCollectScreenContentLayout {
    Ref<LayoutGroup> layoutGroup;
    Ref<LayoutElement> spaceBeforeItemsParent;
    Ref<LayoutElement> itemsParent;
    Ref<LayoutElement> spaceAfterItemsParent;
    /// Inactive until a strategy needs the selector that lies in it.
    Ref<LayoutElement> multiplierSelector;
    Ref<LayoutElement> spaceAfterMultiplierSelector;
};

/// The collect screen's parts. The controller and its strategy do all the moving.
class QuilWalletsCollectScreenView : public ui::AbstractWindowView,
                                     public ui::IShowAnimation,
                                     public ui::IHideAnimation {
public:
    /// Takes the window's logic and its completion.
    using AnimationCallback = Callback<Action, Action>;

    struct LayoutSettings {
        QuilWalletLayoutType layoutType = QuilWalletLayoutType::Small;
        RowSettings rows;
        /// The lower left of the badge area: without buttons, with one and with two.
        Vec2 offsetMinFullscreen{0, 0};
        Vec2 offsetMinButton{0, 0};
        Vec2 offsetMinTwoButtons{0, 0};
        /// How far above the widget the badges gather.
        float oneRowOffset = 56;
        float fewRowOffset = 20;
    };

    /// In seconds. The strategies read the delays here; a badge animates by its own timings, so the scales and
    /// durations beside them are the screen's settings only.
    struct AnimationParams {
        float backgroundFadeInDuration = 0.4f;
        float scaleDelay = 0.2f;
        float scaleStepDelay = 0.1f;
        float scaleDuration = 0.3f;
        float scaleMin = 0.5f;
        Easing scaleEase = Ease::OutElastic;
        float iconScaleDuration = 0.3f;
        float iconMaxScale = 1.8f;
        float iconScaleBackDuration = 0.3f;
        float changeAmountDuration = 0.45f;
        float moveUpDelay = 0.3f;
        float moveUpDuration = 0.3f;
        float moveUpScaleMax = 1.3f;
        float moveUpAmountScaleMin = 0.5f;
        float moveUpScaleFadeDuration = 0.3f;
        float moveToChipsInterval = 0.1f;
        float buttonFadeDuration = 0.3f;
    };

    /// Each opening has its own strategy, which leaves its marks on the view.
    QuilWalletsCollectScreenView() { _isOneOff = true; }

    static ui::Element Template();

    void Initialize(const QuilWalletsWidgetData& data, AnimationCallback playShow, AnimationCallback playHide,
                    Action onSizeChanged);
    void PlayShow(Action showLogic, Action onComplete) override;
    void PlayHide(Action hideLogic, Action onComplete) override;

    virtual QuilWalletLayoutType GetLayoutType(float fullScreenWidth) const;
    /// For the present width. Throws when the list lacks that entry.
    const LayoutSettings& GetLayoutSettings() const;

    AnimationParams animation;
    std::vector<LayoutSettings> layoutSettingsList;
    float largeItemScreenWidth = 360;
    float buttonMaxSize = 295;
    float buttonPadding = 16;

    Ref<CanvasGroup> background;
    Ref<Button> forceQuitButton;
    Ref<ui::SafeAreaContent> safeAreaContent;
    Ref<GraphicRaycaster> contentGraphicRaycaster;
    /// The badge area.
    Ref<Node> itemsRectTransform;
    /// Holds the rows, and rests at anchored (0, 0).
    Ref<Node> itemsParent;
    /// Stands in for the wallet widget, in the space of `itemsParent`.
    Ref<Node> widgetEmptyRect;
    QuilWalletsCollectScreenContentLayout contentLayoutElements;
    /// Both start inactive.
    Ref<QuilWalletsCollectScreenButtonsContentOneButton> buttonsContentOneButton;
    Ref<QuilWalletsCollectScreenButtonsContentTwoButtons> buttonsContentTwoButtons;
    Ref<QuilWalletsRewardedMultiplierAnimation> rewardedMultiplierAnimation;
    Ref<QuilWalletsRewardedMultiplierSelector> rewardedMultiplierSelector;

protected:
    void OnRectSizeChanged() override;

private:
    ui::Element Compose();
    ui::Element ComposeBadgeArea();

    AnimationCallback _playShowAnimationCallback;
    AnimationCallback _playHideAnimationCallback;
    Action _rectTransformDimensionsChange;
    Vec2 _rectSize{0, 0};
};

}  // namespace veltrix::widgets
