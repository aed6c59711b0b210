#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/ui/Ui.h"
#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "ui/framework/windows/AbstractWindowViewController.h"
#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsController;
class TournamentsTimer;

/// The bundle's block in the middle of a promo popup.
class TournamentsPromoPopupContentBase : public Component {
public:
    virtual float ShowAndGetHeight() = 0;
};

/// The plain popup's block: the bundle's picture on a radial glow in the tournament's colours, 156 high.
class TournamentsPromoPopupContent final : public TournamentsPromoPopupContentBase {
public:
    explicit TournamentsPromoPopupContent(float height = 156) : _height(height) {}
    /// Colours the block and its glow in the current theme.
    float ShowAndGetHeight() override;
    TournamentsThemedColorList* ThemedColorList() const { return _themedColorList; }
    TournamentsQuilThemedRadialGradientMeshEffect* Gradient() const { return _gradient; }
    void Setup(TournamentsThemedColorList* colors, TournamentsQuilThemedRadialGradientMeshEffect* gradient) {
        _themedColorList = colors;
        _gradient = gradient;
    }

private:
    float _height;
    Ref<TournamentsThemedColorList> _themedColorList;
    Ref<TournamentsQuilThemedRadialGradientMeshEffect> _gradient;
};

/// The gradient popup's block, 220 high.
class TournamentsPromoPopupWithGradientContent final : public TournamentsPromoPopupContentBase {
public:
    explicit TournamentsPromoPopupWithGradientContent(float height = 220) : _height(height) {}
    float ShowAndGetHeight() override;
    TournamentsThemedColorList* ThemedColorList() const { return _themedColorList; }
    void Setup(TournamentsThemedColorList* colors) { _themedColorList = colors; }

private:
    float _height;
    Ref<TournamentsThemedColorList> _themedColorList;
};

struct TournamentsPromoPopupSettingsBase {
    bool IsOverrideSorting = false;
    int32_t SortingIndex = 0;
    Ref<TournamentEvent> CurrentTournament;
    /// Makes a `TournamentsPromoPopupContentBase`.
    ui::UiTemplate PopupContentTemplate;
    std::string Placement;
    std::string DescriptionKey;
    Action OnPlayPressed;
    Action OnOpen;
    Action OnClosed;
    /// A corner cross in place of the OK button.
    bool NeedCloseButton = false;
};

struct TournamentsPromoPopupSettings : TournamentsPromoPopupSettingsBase {
    DateTime FinishDateTime;
};

struct TournamentsPromoPopupWithGradientSettings : TournamentsPromoPopupSettingsBase {};

/// Where the parts of a promo popup go, from its top.
struct TournamentsPromoPlacement {
    float title = 0;
    float content = 0;
    float timer = 0;
    float text = 0;
    float popupHeight = 0;
    float buttonsBottom = 0;
};

/// The plain popup's width and heights: title, content, timer and text from the top, then the buttons.
struct TournamentsPromoPopupScaler {
    float minIndent = 16;
    float maxWidth = 327;
    float heightBeforeTitle = 32;
    float heightBeforeTitleWithCloseButton = 44;
    float heightBeforeContent = 24;
    float heightBeforeTimer = 16;
    float heightBeforeText = 16;
    float heightAfterTextOneButton = 106;
    float heightAfterTextTwoButton = 158;
    int spaceAfterButtonsOneButton = 24;
    int spaceAfterButtonsTwoButton = 16;

    /// Without a parent the widest.
    float ConfigureWidth(std::optional<float> parentWidth) const;
    TournamentsPromoPlacement ConfigureHeight(float title, float content, float timer, float text, bool twoButtons,
                                              bool closeButton) const;
};

/// The gradient popup's: content, title and text from the top, then the buttons; no timer.
struct TournamentsPromoPopupWithGradientScaler {
    float minIndent = 16;
    float maxWidth = 327;
    float heightBeforeContent = 14;
    float heightBeforeContentWithCloseButton = 34;
    float heightBeforeTitle = 22;
    float heightBeforeText = 16;
    float heightAfterTextOneButton = 106;
    float heightAfterTextTwoButtons = 158;
    int buttonsBottomOneButton = 24;
    int buttonsBottomTwoButtons = 16;

    float ConfigureWidth(std::optional<float> parentWidth) const;
    TournamentsPromoPlacement ConfigureHeight(float title, float content, float text, bool closeButton) const;
};

/// What both promo windows share: texts, the bundle's block, Play and OK or a cross, and their analytics.
class TournamentsPromoPopupBase : public ui::AbstractWindowViewController {
public:
    std::string ScreenId() const override { return "tournaments_promo_popup"; }
    const TournamentsPromoPlacement& Placement() const { return _placement; }
    float Width() const { return _width; }
    TournamentsThemedColorList* ThemedColorList() const { return _themedColorList; }
    Label* Title() const { return _title; }
    Label* Text() const { return _text; }

protected:
    ui::Element ComposeCard(ui::Element background, ui::Element timer);
    /// Sorting, width and the open analytics; the window runs the settings' `OnOpen` once it is ready.
    /// Without a parent the card keeps its own width.
    void OpenWith(const TournamentsPromoPopupSettingsBase& settings, float width, bool hasParent);
    /// The title, text and content heights, with the buttons shown.
    struct Heights {
        float title, content, text;
    };
    Heights ShowParts();
    /// The first step of a show.
    void ShowColors();
    void Arrange(const TournamentsPromoPlacement& placement, float contentHeight);

    void OnInit() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void AfterHide() override;

    virtual const TournamentsPromoPopupSettingsBase& Base() const = 0;
    /// Whether Play's own action comes before the click sound.
    virtual bool PlaysBeforeSound() const { return false; }

    TournamentsController* _controller = nullptr;
    TournamentsPromoPlacement _placement;
    float _width = 327;
    Ref<Node> _card;
    Ref<Label> _title;
    Ref<Label> _text;
    Ref<Node> _contentHolder;
    Ref<Node> _timerNode;
    Ref<Node> _buttons;
    Ref<engine::Button> _play;
    Ref<engine::Button> _ok;
    Ref<engine::Button> _close;
    Ref<TournamentsThemedColorList> _themedColorList;

private:
    void Press(int32_t action, bool play);
};

/// The plain promo popup: title, the bundle's block, the time left and the description.
class TournamentsPromoPopup final : public TournamentsPromoPopupBase, public ui::IOpen<TournamentsPromoPopupSettings> {
public:
    static ui::Element Template();
    void Open(TournamentsPromoPopupSettings settings) override;

protected:
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void AfterHide() override;
    const TournamentsPromoPopupSettingsBase& Base() const override { return _settings; }

private:
    TournamentsPromoPopupSettings _settings;
    TournamentsPromoPopupScaler _scaler;
    Ref<TournamentsTimer> _timer;
};

/// The promo popup on the theme's two-colour gradient: the bundle's block, title and description.
class TournamentsPromoPopupWithGradient final : public TournamentsPromoPopupBase,
                                                public ui::IOpen<TournamentsPromoPopupWithGradientSettings> {
public:
    static constexpr std::string_view kGradientColorKeyTop = "tn_promo_gradient_top";
    static constexpr std::string_view kGradientColorKeyBottom = "tn_promo_gradient_bottom";

    static ui::Element Template();
    void Open(TournamentsPromoPopupWithGradientSettings settings) override;

protected:
    void ShowLogic(Action onComplete) override;
    const TournamentsPromoPopupSettingsBase& Base() const override { return _settings; }
    bool PlaysBeforeSound() const override { return true; }

private:
    TournamentsPromoPopupWithGradientSettings _settings;
    TournamentsPromoPopupWithGradientScaler _scaler;
    Ref<Node> _background;
};

}  // namespace veltrix::tournaments
