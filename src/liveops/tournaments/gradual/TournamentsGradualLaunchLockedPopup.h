#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/ui/Ui.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/ui/TournamentsPopUpHandlers.h"
#include "ui/framework/Windows.h"
#include "ui/framework/effects/gradients/UIGradient.h"

namespace veltrix::kit {
class QuilAnimatedButton;
}

namespace veltrix::tournaments {

class TournamentsTimer;

/// The tournament's own picture block in the locked popup. A block without it is as high as its node.
class TournamentsGradualLaunchLockedPopupContent : public Component {
public:
    explicit TournamentsGradualLaunchLockedPopupContent(float height = 100) : _height(height) {}

    virtual float ShowAndGetHeight() { return _height; }
    virtual void AfterHide() {}

private:
    float _height;
};

/// What the locked popup opens with.
struct GradualLaunchLockedPopupSettings {
    std::string ScreenId = "g_locked_popup";
    std::string TextKey;
    uint32_t TargetValue = 0;
    uint32_t ActualValue = 0;
    Action OnOpen;
    Action OnClosed;
    Action OnOkPressed;
    float SliderValue = 0;
    ui::Element PopupContentTemplate;
    std::string OpenPlacement;
    DateTime FinishDateTime;
    /// Extra objects by name that an opener may hand the window; the tournaments pass none.
    std::map<std::string, std::any> Additions;
    bool IsOverrideSorting = false;
    int32_t SortingIndex = 0;
};

/// The locked popup's layout: a width for its parent, and the places of its blocks from its top.
struct TournamentsGradualLaunchLockedPopupScaler {
    float _minIndent = 16;
    float _maxWidth = 327;
    float _heightBeforeTitle = 16;
    float _heightBeforeText = 16;
    float _heightBeforeSliderBlock = 8;
    float _heightAfterSliderBlock = 106;
    float Width = 327;

    struct Placement {
        float locker = 0;
        float title = 0;
        float text = 0;
        float sliderBlock = 0;
        float popupHeight = 0;
    };

    /// Without a parent the width is the largest.
    void ConfigureWidth(const Node* parent);
    Placement ConfigureHeight(float titleHeight, float contentHeight, float textHeight, float lockerHeight,
                              float sliderBlockHeight) const;
    /// The slider block hugs its text, so the text's width moves nothing.
    void ConfigureSlider(float /*sliderTextWidth*/) const {}
};

/// The tournament waits behind its gradual launch: its picture, the first condition's progress and the time left.
class TournamentsGradualLaunchLockedPopupVc final : public ui::AbstractWindowViewController,
                                                    public ui::IOpen<GradualLaunchLockedPopupSettings> {
public:
    static constexpr std::string_view kScreenId = "g_locked_popup";
    /// The card's gradient; without both in the theme the card keeps its plain colour.
    static constexpr std::string_view kGradientColorKeyTop = "tn_gradual_popup_gradient_top";
    static constexpr std::string_view kGradientColorKeyBottom = "tn_gradual_popup_gradient_bottom";

    static ui::Element Template();

    std::string ScreenId() const override { return _settings ? _settings->ScreenId : std::string(kScreenId); }
    void Open(GradualLaunchLockedPopupSettings settings) override;
    const TournamentsGradualLaunchLockedPopupScaler::Placement& Placement() const { return _placement; }
    float Width() const { return _scaler.Width; }
    TournamentsThemedColorList* ThemedColorList() const { return _themedColorList; }
    const ui::UIGradient* Gradient() const { return _gradient; }

protected:
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    ui::Element Compose();
    void OnOkButtonPressed();
    float ShowText(Label* label, const std::string& text, float width);
    /// The key's text with its places filled; a text without them is reported and shown empty.
    std::string FilledText(const std::string& key, int places, uint32_t first, uint32_t second) const;
    void OnTimerFinished();
    void ShowBackground();
    void OnDestroy() override;

    std::optional<GradualLaunchLockedPopupSettings> _settings;
    TournamentsGradualLaunchLockedPopupScaler _scaler;
    TournamentsGradualLaunchLockedPopupScaler::Placement _placement{};
    Ref<Node> _card;
    Ref<Node> _contentHolder;
    Ref<Node> _contentBlock;
    Ref<TournamentsGradualLaunchLockedPopupContent> _content;
    Ref<Node> _locker;
    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Node> _sliderBlock;
    Ref<Slider> _slider;
    Ref<Label> _sliderText;
    Ref<TournamentsTimer> _timer;
    Ref<kit::QuilAnimatedButton> _buttonOk;
    Ref<TournamentsThemedColorList> _themedColorList;
    Ref<ui::UIGradient> _gradient;
    bool _isRealHide = false;
};

/// Opens the locked popup for the current tournament, when the bundle gives it a picture block.
class GradualLockedPopUpHandler final : public PopUpTypeHandlerBase {
public:
    using PopUpTypeHandlerBase::PopUpTypeHandlerBase;

    bool ProceedPopUp(TournamentEvent& tournament, Action closeAction) override;
    /// "_1lvl" for a single level.
    static std::string TextKey(uint32_t conditionId, uint32_t target);
};

}  // namespace veltrix::tournaments
