#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/avatars/TournamentsAvatars.h"
#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"
#include "liveops/tournaments/ui/TournamentsAwardFinishPopups.h"

namespace veltrix::engine {
class Button;
class Image;
class Label;
}  // namespace veltrix::engine

namespace veltrix::tournaments {

class TimeStampController;
class TournamentEvent;
class TournamentsLocalizationController;

/// What the finish window of won avatars opens with: one page per avatar, and what applying one does.
struct TournamentAvatarsPopUpSettings : TournamentAwardsPopUpSettings {
    std::vector<uint32_t> Avatars;
    Callback<uint32_t> OnAvatarApply;

    bool HasAwards() const { return !Avatars.empty(); }
    int32_t GetAwardsCount() const { return static_cast<int32_t>(Avatars.size()); }
    bool IsValid() const { return Tournament && HasAwards(); }

    /// `page` for each avatar; the placement is the window on top.
    static TournamentAvatarsPopUpSettings Create(TournamentsController& controller, std::vector<uint32_t> avatars,
                                                 const ui::UiTemplate& page, Action onClose,
                                                 Callback<uint32_t> onApply);
};

/// One won avatar's page: a loader until the picture comes, then the picture in its frame.
class TournamentsAwardPageAvatarView final : public Component, public ITournamentsAvatarSubscriber {
public:
    static constexpr float kSize = 120;

    static ui::Element Template(SpritePtr frame, Color loaderColor);

    bool WasDestroyed() const override { return _destroyed; }
    bool IsAvatar() const { return true; }
    const AvatarSprite& ImageSprite() const;
    /// Shows the frame only with a picture.
    void SetImageSprite(AvatarSprite sprite);
    /// The loader alone, or the picture alone.
    void SetLoaderState(bool enabled);
    bool HasSprite() const { return ImageSprite() != nullptr; }

    uint32_t AwardId = 0;

private:
    void OnDestroy() override;

    Ref<Image> _award;
    Ref<Node> _loader;
    Ref<Node> _starsContainer;
    Ref<Node> _frame;
    Ref<Node> _avatarContent;
    bool _destroyed = false;
};

/// The won avatars as a window of pages: apply one, or leave it for later.
class TournamentsFinishedWithAvatars final
    : public TournamentsFinishedWithAwards<TournamentAvatarsPopUpSettings, TournamentsAwardPageAvatarView> {
public:
    static ui::Element Template();

    void OnLaterPressed();

protected:
    PopupType Type() const override { return PopupType::tr_avatar_reward; }
    void OnInit() override;
    void FillPage(TournamentsAwardPageAvatarView& view, int index) override;
    void AfterPageHide(TournamentsAwardPageAvatarView& view) override;
    void OnMainButtonPressed() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    TournamentsFinishedWithAwardsLayoutConfigurator& LayoutConfigurator() override { return _layout; }

private:
    Ref<engine::Button> _additionalButton;
    TournamentsFinishedWithAvatarsLayoutConfigurator _layout;
};

/// The services are the module's: the popup uses those it is given, and the module's own where one is missing.
struct TournamentsAvatarsPromotionPopupSettings {
    bool OverrideSorting = false;
    int32_t SortingOrder = 0;
    TournamentsAvatarInfo AvatarInfo;
    std::string CustomDescriptionKey;
    TournamentsAvatarController* AvatarController = nullptr;
    // Qualified: the fields carry their types' names.
    const tournaments::TournamentsLocalizationController* TournamentsLocalizationController = nullptr;
    Ref<TournamentEvent> CurrentTournament;
    const tournaments::TimeStampController* TimeStampController = nullptr;
    /// "total_score" or "max_score".
    std::string Placement;
    /// After the popup closed.
    Action OnCloseClicked;
};

/// Sizes the card to the screen and grows it with the lines of its description and title.
struct TournamentsAvatarsPromotionPopupLayoutConfigurator : TournamentsPopupCardLayout {
    TournamentsAvatarsPromotionPopupLayoutConfigurator() : TournamentsPopupCardLayout{327, 288, 16, 448, 20, 20} {}
};

/// Announces the avatar that a board gives as a prize, to whom, and the time left.
class TournamentsAvatarsPromotionPopup final : public ui::AbstractWindowViewController,
                                               public ui::IOpen<TournamentsAvatarsPromotionPopupSettings>,
                                               public ITournamentsAvatarSubscriber {
public:
    static constexpr const char* kScreenId = "tournaments_avatars_promotion_pop_up";

    static ui::Element Template();
    /// The key, or the text for the give type; empty for another type.
    static std::string DescriptionText(const TournamentsAvatarsPromotionPopupSettings& settings);

    std::string ScreenId() const override { return kScreenId; }
    bool WasDestroyed() const override { return _destroyed; }
    bool IsSettingsValid() const { return _settings.CurrentTournament != nullptr; }
    void Open(TournamentsAvatarsPromotionPopupSettings settings) override;
    void OnCloseClicked();

protected:
    void ShowLogic(Action onComplete) override;
    void AfterHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    ui::Element Compose();
    void UpdateLayout();
    void OnDestroy() override;

    TournamentsAvatarsPromotionPopupSettings _settings;
    TournamentsAvatarsPromotionPopupLayoutConfigurator _layout;
    Ref<Node> _slack;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Image> _avatarImage;
    Ref<Node> _loader;
    Ref<Label> _timerText;
    RoutineHandle _timerRoutine;
    Ref<engine::Button> _okButton;
    bool _destroyed = false;
};

}  // namespace veltrix::tournaments
