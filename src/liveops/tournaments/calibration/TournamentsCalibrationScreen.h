#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "ui/framework/Windows.h"

namespace veltrix::engine {
class Label;
}

namespace veltrix::tournaments {

class LazyImageSetterController;
class TournamentEvent;
class TournamentsController;

struct TournamentsCalibrationScreenSettings {
    Ref<TournamentEvent> Tournament;
    std::string Placement;
    bool ReturnToWinScreen = false;
};

/// Hides its objects on a tablet in landscape, where the particles would cover the text.
class TournamentsCalibrationScreenParticleStateSetter final : public Component {
public:
    std::vector<Ref<Node>> objectsToDisableInTabletLandscape;

    void Initialize() { OnOrientationChanged(); }
    void OnOrientationChanged();
};

/// The calibration screen's view, and the base of the leaderboards screen's: back, help and play buttons and the
/// canvas sorting.
class TournamentsCalibrationScreenView : public ui::AbstractWindowView {
public:
    static ui::Element Template();

    using AbstractWindowView::Subscribe;
    virtual void Subscribe(Action back, Action info, Callback<Node*> play);
    void SetDescriptionText(const std::string& text);
    /// The template's lazy pictures: their sprites are loaded while the screen shows, and let go as it hides.
    std::vector<LazyImageSetterController*> LazySetters() const;
    Label* Description() const { return _description; }
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;

protected:
    void Init() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnUnsubscribe() override;
    void ConfigureCanvasSorting();
    /// The header of both screens: back, the title and help.
    ui::Element Header(const std::string& titleKey);
    ui::Element PlayButton();

    Ref<engine::Button> _backBtn;
    Ref<engine::Button> _helpBtn;
    Ref<Label> _description;
    Ref<engine::Button> _actionBtnAnimated;
    Ref<Node> _actionButtonAnimatedRect;
    Ref<TournamentsCalibrationScreenParticleStateSetter> _particleStateSetter;
    Ref<Node> _glow;
    TournamentsController* Controller = nullptr;

private:
    ui::Element Compose();
    void OnPlay();

    Callback<Node*> _play;
};

/// Before the player has a place: how many calibration levels are left, and play. With none left it asks the server
/// whether calibration is done, shows the outcome and leaves.
class TournamentsCalibrationScreenController final
    : public ui::AbstractWindowController<TournamentsCalibrationScreenView>,
      public ui::IOpen<TournamentsCalibrationScreenSettings> {
public:
    static constexpr const char* kScreenId = "tournaments_calibration";

    /// The one way to open it.
    static TournamentsCalibrationScreenController* OpenScreen(ui::IWindowsManager& windows,
                                                              TournamentsCalibrationScreenSettings settings);
    /// The description for that many levels left, in the theme's colours.
    static std::string GetLabelText(int32_t gamesLeft);

    std::string ScreenId() const override { return kScreenId; }
    void Open(TournamentsCalibrationScreenSettings settings) override;
    void OnTournamentUpdated(bool success);

protected:
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnHide(bool playAnimation, Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override { _isSubscribed = false; }
    void OnUnload() override { _waitRoutine.Stop(); }

private:
    bool IsSettingsValid() const { return _settings && _settings->Tournament; }
    void OpenAnalytics();
    void ClickAnalytics(int action);
    void SoundClick();
    void RunPending();
    void RequestInfo();
    void TryShowCalibrationPassedPopup(bool success);
    void ShowCalibrationPassedPopup();
    void ShowSomethingIsWrongPopup();
    void ShowNoInternetPopup();
    void MarkToLeave() { _shouldReturnToPreviousScreen = true; }
    void AfterSomethingWrong();
    void ReturnToPreviousScreen();
    void OnInfoButton();
    void OnBackButton();
    void OnPlayButton(Node* rect);

    enum class Pending { None, Return, Tutorial, NoInternet, StoredResult, Request };

    TournamentsController* _controller = nullptr;
    std::optional<TournamentsCalibrationScreenSettings> _settings;
    bool _shouldReturnToPreviousScreen = false;
    std::optional<bool> _requestResult;
    bool _isSubscribed = false;
    Pending _pending = Pending::None;
    RoutineHandle _waitRoutine;
};

}  // namespace veltrix::tournaments
