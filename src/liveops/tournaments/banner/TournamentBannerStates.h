#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "liveops/tournaments/data/LeaderboardData.h"
#include "liveops/tournaments/leaderboards/LeaderboardPlayerEntry.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "localization/components/LocalizedRichFont.h"
#include "localization/components/LocalizedRichTextField.h"

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentUiBannerView;
class TournamentsController;

/// The star or cup beside a banner's description; the star has a shadow.
class TournamentUiBannerSpecialIcon final : public Component {
public:
    void SetIconState(SpecialIconType type, std::shared_ptr<Sprite> sprite);

    Ref<Image> _image;
    Ref<Image> _imageShadow;
};

/// The player's place on the first board: within the prizes the place's medal with its number in the place's colour,
/// as the leaderboard rows draw it, and a plain badge beyond.
class TournamentsBannerContentRanked final : public Component {
public:
    static ui::Element Template();
    void ConfigureState(const TournamentEvent& tournament);

    std::vector<RankInfo> _ranksInfo = DefaultRanksInfo();
    float _rankedBadgeWithTrophiesWidth = 32;
    Color _rankedBadgeTextColor = Color::White();
    float _rankedBadgeTextPaddingsX = 32;
    float _rankedBadgeMinWidth = 48;

private:
    ui::Element Compose();

    Ref<Node> _rankedBadgeWithTrophiesRt;
    Ref<Image> _rankedBadgeTrophyImage;
    Ref<Label> _rankedBadgeTrophyText;
    Ref<localization::LocalizedRichFont> _rankedBadgeWithTrophiesRichFont;
    Ref<Node> _rankedBadgeRt;
    Ref<Label> _rankedBadgeText;
    Ref<localization::LocalizedRichFont> _rankedBadgeRichFont;
};

/// The slider of the Locked look: "3/10" over a bar, as wide as its text.
class TournamentUiBannerLockedButtonConfigurator final : public Component {
public:
    void Configure(uint32_t actual, uint32_t target);
    void SetText(uint32_t actual, uint32_t target);
    void SetSliderValue(float value);
    void UpdateSize();
    /// Ends the pill's following of its font.
    void Unsubscribe();
    CanvasGroup* Group() const { return _cg; }
    Node* Rect() const { return GetNode(); }

    /// Gives the count its language's font; another font gives it another width.
    Ref<localization::LocalizedRichFont> _font;
    Ref<Label> _text;
    Ref<Slider> _slider;
    Ref<Node> _sliderFill;
    Ref<CanvasGroup> _cg;
    float _additionalSize = 40;

private:
    void OnDestroy() override { Unsubscribe(); }

    bool _isSubscribed = false;
};

/// One look of the banner, built under it from its template and replaced when the look changes.
class TournamentBannerStateBase : public Component {
public:
    const std::string& StateName() const { return _stateName; }
    virtual Graphic* ButtonTargetGraphic() const { return nullptr; }
    virtual void Configure(TournamentUiBannerView& banner);
    virtual void OnUnsubscribe() {}
    /// Where the banner's countdown sits, from the top.
    virtual float TimerTop() const { return 98; }
    CanvasGroup* Group() const { return _canvasGroup; }
    TournamentsThemedColorList* ThemedColors() const { return _themedColors; }

protected:
    explicit TournamentBannerStateBase(std::string stateName) : _stateName(std::move(stateName)) {}

    TournamentEvent* CurrentTournament() const;
    static void BindSpecialIcon(TournamentUiBannerSpecialIcon* icon, Image* image, Image* shadow);

    std::string _stateName;
    /// Started at configuration, so that they are measured in the language's font.
    std::vector<Ref<localization::LocalizedRichTextField>> _localizedFonts;
    Ref<CanvasGroup> _canvasGroup;
    /// May be absent.
    Ref<TournamentsThemedColorList> _themedColors;
    Ref<TournamentUiBannerView> BannerController;
    TournamentsController* TournamentsController = nullptr;
};

/// The running tournament: time left, the player's score or place, and a badge for unseen changes.
class TournamentUiBannerStateActive : public TournamentBannerStateBase {
public:
    static ui::Element Template();
    TournamentUiBannerStateActive() : TournamentBannerStateBase("Active") {}

    Graphic* ButtonTargetGraphic() const override { return _targetGraphic; }
    void Configure(TournamentUiBannerView& banner) override;
    void UpdateState();
    void UpdateBadge();
    /// The fade-in of the button and title while the Locked look unlocks.
    void DoSwitchStateAnimation();
    void OnDestroy() override { _sequence.Kill(); }

protected:
    explicit TournamentUiBannerStateActive(std::string name) : TournamentBannerStateBase(std::move(name)) {}
    ui::Element Compose();
    void UpdateDescription(bool completed);
    void UpdateContent();
    void OnRectSizeChanged() override { KeepCupClearOfRank(); }
    void KeepCupClearOfRank();

    Ref<Node> _cup;
    Ref<Graphic> _targetGraphic;
    Ref<Node> _contentDefault;
    Ref<TournamentsBannerContentRanked> _contentRanked;
    Ref<TournamentUiBannerSpecialIcon> _specialIcon;
    Ref<Image> _specialIconImage;
    Ref<Image> _specialIconShadow;
    Ref<Label> _description;
    Ref<Node> _badgeContainer;
    Ref<CanvasGroup> _buttonCanvasGroup;
    Ref<Node> _buttonRt;
    Ref<Label> _buttonText;
    Ref<Label> _titleText;
    Sequence _sequence;
};

/// The tournament is over, or about to end.
class TournamentUiBannerStateCompleted final : public TournamentUiBannerStateActive {
public:
    static ui::Element Template();
    TournamentUiBannerStateCompleted() : TournamentUiBannerStateActive("Completed") {}

    void Configure(TournamentUiBannerView& banner) override;
};

/// The gradual-launch gate is closed: the first condition's progress, and the unlock when it opens.
class TournamentUiBannerStateLocked final : public TournamentBannerStateBase {
public:
    static constexpr float kSliderProgressDuration = 0.5f;

    static ui::Element Template();
    TournamentUiBannerStateLocked() : TournamentBannerStateBase("Locked") {}

    Graphic* ButtonTargetGraphic() const override { return _targetGraphic; }
    void Configure(TournamentUiBannerView& banner) override;
    float TimerTop() const override { return 120; }
    void SetFocus(bool focused);
    void SetReadyForAnimation() { _isReadyForAnimation = true; }
    /// Only while both ready and focused.
    void DoAnimationIfNeeded();
    void DoShowAnimation();

private:
    ui::Element Compose();
    void SetTitle(uint32_t conditionId);
    void OnUnsubscribe() override;
    void DoSliderAnimation(uint32_t conditionId, uint32_t target, uint32_t actual, uint32_t start);
    void DoStateChangeAnimation(uint32_t target, uint32_t start);
    void ShowValue(float value, uint32_t target);
    void OnUnlockSequenceKilled();
    void OnDestroy() override { _sequence.Kill(); }

    Ref<Graphic> _targetGraphic;
    Ref<TournamentUiBannerLockedButtonConfigurator> _sliderConfigurator;
    Ref<Slider> _slider;
    Ref<Label> _sliderText;
    Ref<localization::LocalizedRichFont> _sliderFont;
    Ref<CanvasGroup> _sliderGroup;
    Ref<Label> _titleText;
    /// Holds the title's key, so that the title follows a change of language.
    Ref<localization::LocalizedRichTextField> _titleRich;
    Ref<Node> _lockerRt;
    Ref<CanvasGroup> _lockerCg;
    std::vector<Ref<Graphic>> _graphicsForHide;
    bool _isFocus = false;
    bool _isReadyForAnimation = false;
    Sequence _sequence;
    Ref<TournamentEvent> _ev;
};

}  // namespace veltrix::tournaments
