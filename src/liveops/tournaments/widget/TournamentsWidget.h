#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Routine.h"
#include "liveops/tournaments/widget/TournamentsWidgetStates.h"
#include "ui/widgets/framework/Getter.h"
#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"

namespace veltrix::tournaments {

class TournamentsGradualLaunchController;
class TournamentsMaintenanceController;

/// The module's maintenance rule for the widget: its notice shows and its button hides.
bool IsMaintenanceShownOnWidget(const TournamentEvent& tournament);

/// Which look the widget takes, from the tournament, the connection, maintenance and the gradual-launch gate. The
/// current look is none before the first.
struct WidgetStateResolver {
    using OptionalId = std::optional<TournamentsWidgetStateId>;

    static bool IsWidgetLocked(const TournamentEvent& tournament, const TournamentsGradualLaunchController& gradual);
    static TournamentsWidgetStateId GetUnlockedWidgetState(const TournamentEvent& tournament, OptionalId current);
    static TournamentsWidgetStateId GetWaitingUpdateState(const TournamentEvent& tournament, OptionalId current);
    static TournamentsWidgetStateId GetWidgetState(const TournamentEvent& tournament,
                                                   const TournamentsGradualLaunchController& gradual,
                                                   OptionalId current);
    static bool CanShowWidgetButton(const TournamentsGradualLaunchController& gradual,
                                    const TournamentEvent& tournament, TournamentsWidgetStateId state);
};

/// The widget's one button in the header: "see all", or "retry" (locked while it cannot be used).
class TournamentsWidgetButton {
public:
    void Initialize(widgets::QuilWidgetButton* button, std::shared_ptr<widgets::QuilWidgetButtonData> data);
    void SetConnectedStateText(bool connected);
    void SetLockedState(bool locked);
    void SetActive(bool on);
    bool IsActive() const;
    bool IsLocked() const { return _locked; }
    const std::string& Text() const { return _data->text; }
    widgets::QuilWidgetButton* View() const { return _button; }

private:
    Ref<widgets::QuilWidgetButton> _button;
    std::shared_ptr<widgets::QuilWidgetButtonData> _data;
    bool _locked = false;
};

struct TournamentsWidgetContentData : widgets::QuilAbstractWidgetContentData {
    using QuilAbstractWidgetContentData::QuilAbstractWidgetContentData;

    /// The locked look and the view it is shown in, only while the widget may show Locked or has its unlock to play.
    std::shared_ptr<widgets::QuilPromoWidgetContentData> PromoData;
    ui::Element LockedStateContent;
    /// The tournament's icon for hosts that show one beside the card; the card itself does not.
    widgets::Getter<std::shared_ptr<engine::Sprite>> IconSpriteGetter;
};

/// The five looks of the widget, one at a time.
class TournamentsWidgetContent final : public widgets::QuilAbstractWidgetContent {
public:
    static ui::Element Template();

    bool OnInit(widgets::WidgetContentDataPtr data) override;
    float GetContentHeight() const override;
    void OnUnload() override { _updateLayoutRoutine.Stop(); }
    void LaunchAnimation(Action onComplete) override;

    void SetButton(TournamentsWidgetButton* button);
    void SelectState(TournamentsWidgetStateId id, TournamentEvent* tournament);
    TournamentsWidgetState* CurrentState() const { return _currentState; }

    Event<> RequestStateUpdate;
    Event<> RequestButtonStateUpdate;

private:
    ui::Element Compose();
    void OnRequestStateUpdate() { RequestStateUpdate.Raise(); }
    Routine UpdateLayoutRoutine();
    void DoUnlockingAnimation(TournamentsWidgetStateId next, TournamentEvent* tournament, Action done);
    void OnDestroy() override { _sequence.Kill(); }
    void OnRectSizeChanged() override;

    Ref<WidgetCalibrationState> _calibrationState;
    Ref<WidgetActiveState> _activeState;
    Ref<WidgetNoInternetState> _noInternetState;
    Ref<WidgetLoadingState> _loadingState;
    Ref<WidgetLockedState> _lockedState;
    std::vector<Ref<TournamentsWidgetState>> _states;
    std::shared_ptr<TournamentsWidgetContentData> _data;
    RoutineHandle _updateLayoutRoutine;
    Sequence _sequence;
    Ref<TournamentsWidgetState> _currentState;
    TournamentsWidgetButton* _button = nullptr;
    float _laidOutWidth = 0;
};

/// The tournament's card on the win screen: places and score, calibration, no connection, loading, or locked.
class TournamentsWidgetController final : public widgets::QuilBaseWidgetController {
public:
    static ui::Element Template();

    void Initialize(widgets::WidgetDataPtr data) override;
    bool GetWidgetStateOnShow() override;
    void Show() override;
    void Hide() override;

    TournamentsWidgetContent* WidgetContent() const { return _content; }
    TournamentsWidgetButton& WidgetButton() { return _button; }
    /// Resolves the look again and refreshes the button.
    void UpdateTournamentState();

protected:
    void OnDestroy() override;

private:
    bool IsManagerEnabled() const;
    void DropTournamentSubscriptions();
    void SelectWidgetState(TournamentEvent& tournament);
    void UpdateButtonState();
    void OnClick(widgets::QuilAbstractWidgetControllerData& data);

    TournamentsWidgetButton _button;
    Ref<TournamentsWidgetContent> _content;
    Callback<widgets::QuilAbstractWidgetControllerData&> _click;
    bool _isSubscribedForTournamentUpdate = false;
};

}  // namespace veltrix::tournaments
