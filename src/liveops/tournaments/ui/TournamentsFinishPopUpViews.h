#pragma once

#include <optional>
#include <string>

#include "engine/ui/Ui.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "ui/framework/Windows.h"

namespace veltrix::kit {
class QuilAnimatedButton;
}

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsController;
enum class PopupType : int32_t;

/// What a finish window opens with.
struct TournamentsPopupSettings {
    Ref<TournamentEvent> Tournament;
    std::string Placement;
    Action OnClose;
    bool OverrideSorting = false;
    int32_t SortingOrder = 0;
};

/// The next-time window's settings, with the bundle's content when it has one.
struct TournamentsNextTimePopupSettings : TournamentsPopupSettings {
    std::optional<NextTimePopupContentSettings> ContentSettings;
};

/// What the finish windows share past their settings' type: the button that closes them and its analytics.
class FinishPopUpSupport : public ui::AbstractWindowViewController {
protected:
    virtual PopupType AnalyticsPopUpType() const = 0;
    virtual const TournamentsPopupSettings* BaseSettings() const = 0;
    /// Settings and their tournament present.
    bool IsBaseValid() const;

    void OnInit() override;
    void ShowLogic(Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    /// Sends the open analytics for valid settings.
    void SendOpen() const;
    /// The settings' close action, which runs one frame after the window is gone.
    void CloseLater(Action onClose) const;

    TournamentsController* _controller = nullptr;
    Ref<kit::QuilAnimatedButton> _actionButton;

private:
    void OnButton();
    bool IsOnMaintenance() const;
};

/// A finish window opened with settings of type `T`, a `TournamentsPopupSettings`.
template <class T>
class FinishPopUpBase : public FinishPopUpSupport, public ui::IOpen<T> {
public:
    void Open(T settings) override {
        Settings = std::move(settings);
        SendOpen();
    }
    virtual bool IsSettingsValid() const { return IsBaseValid(); }

    std::optional<T> Settings;

protected:
    const TournamentsPopupSettings* BaseSettings() const override { return Settings ? &*Settings : nullptr; }
    void AfterHide() override {
        Action onClose = Settings ? Settings->OnClose : Action();
        Settings.reset();
        CloseLater(std::move(onClose));
    }
};

/// The tournament is over until next time, or it ended for a player the gradual launch held back: the bundle's
/// title, picture and text.
class TournamentsNextTimePopUpVc final : public FinishPopUpBase<TournamentsNextTimePopupSettings> {
public:
    static ui::Element Template();

    std::string ScreenId() const override { return "tournaments_tournament_next_time_pop_up"; }
    /// The content block, whose height the settings give.
    Node* PopupTransform() const { return _popupTransform; }

protected:
    PopupType AnalyticsPopUpType() const override;
    void ShowLogic(Action onComplete) override;

private:
    ui::Element Compose();

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Image> _content;
    Ref<Node> _popupTransform;
};

/// The player's calibration games are played: the settings' text under the popup's own title.
class TournamentsCalibrationFinishedPopUpVc final : public FinishPopUpBase<TournamentsPopupSettings> {
public:
    static ui::Element Template();

    std::string ScreenId() const override { return "tournaments_calibration_finished_pop_up"; }

protected:
    PopupType AnalyticsPopUpType() const override;
    void ShowLogic(Action onComplete) override;

private:
    ui::Element Compose();

    Ref<Label> _description;
};

}  // namespace veltrix::tournaments
