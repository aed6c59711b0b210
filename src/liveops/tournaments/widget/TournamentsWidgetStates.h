#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "ui/widgets/promo/QuilPromoWidgetContentData.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsController;
class TournamentsWidgetButton;
class WidgetActiveStateMaintenanceContent;
enum class SpecialIconType : int32_t;

enum class TournamentsWidgetStateId : int32_t { Active = 0, Calibration = 1, NoInternet = 2, Loading = 3, Locked = 4 };

/// One of the five looks of the win-screen widget. The content shows one at a time; each decides on the button.
class TournamentsWidgetState : public Component {
public:
    virtual TournamentsWidgetStateId Id() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual void SetEnabled(TournamentEvent* tournament, bool enabled) = 0;
    virtual void UpdateLayout() {}
    virtual void UpdateState(TournamentEvent* /*tournament*/) {}
    void SetButton(TournamentsWidgetButton* button) { _button = button; }

    CanvasGroup* Group() const { return _canvasGroup; }
    Image* BackgroundImage() const { return _backgroundImage; }

protected:
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _backgroundImage;
    TournamentsWidgetButton* _button = nullptr;
};

/// A place and its change since the player last looked: an arrow and the number, on the ascending or descending colour.
struct WidgetPositionIndicator {
    void SetDelta(int32_t delta) const;
    ui::Element Compose();

    Ref<Node> _container;
    Ref<Image> _background;
    Ref<Label> _delta;
    Ref<Node> _up;
    Ref<Node> _down;
};

/// Places and score: one board's place and score, or both boards' places.
class WidgetActiveState final : public TournamentsWidgetState {
public:
    static ui::Element Template();

    TournamentsWidgetStateId Id() const override { return TournamentsWidgetStateId::Active; }
    float PreferredHeight() const override;
    void SetEnabled(TournamentEvent* tournament, bool enabled) override;
    void UpdateState(TournamentEvent* tournament) override;
    void UpdateLayout() override;

    using IconSprite = std::shared_ptr<engine::Sprite>;
    void SetMultipleLeaderboards(int32_t place1, int32_t place2, int32_t change1, int32_t change2);
    void SetMaxLeaderboard(int32_t score, int32_t place, int32_t change, SpecialIconType icon, IconSprite sprite,
                           const std::string& customKey);
    void SetTotalLeaderboard(int32_t score, int32_t place, int32_t change, SpecialIconType icon, IconSprite sprite,
                             const std::string& customKey);
    /// Shown while the server's maintenance hides what the widget would say.
    const WidgetActiveStateMaintenanceContent* MaintenanceContent() const { return _maintenanceContent; }

    float _height = 88;
    float _emptySpaceBetweenContents = 8;

private:
    ui::Element Compose();
    void SetIconState(SpecialIconType icon, IconSprite sprite);
    void ShowRows(bool row1, bool row2, bool score);

    Ref<WidgetActiveStateMaintenanceContent> _maintenanceContent;
    Ref<Node> _row1Container;
    Ref<Label> _row1Name;
    Ref<Label> _row1Position;
    WidgetPositionIndicator _row1PositionIndicator;
    Ref<Node> _row2Container;
    Ref<Label> _row2Name;
    Ref<Label> _row2Position;
    WidgetPositionIndicator _row2PositionIndicator;
    Ref<Node> _rowScoreContainer;
    Ref<Label> _rowScoreName;
    Ref<Label> _rowScoreText;
    Ref<Node> _rowScoreIconContainer;
    Ref<Image> _rowScoreIconImage;
    bool _showsMaintenance = false;
};

/// A header and a description, as Calibration and NoInternet have them.
class WidgetTextState : public TournamentsWidgetState {
public:
    float PreferredHeight() const override;
    void UpdateLayout() override;

    float _minHeight = 66;
    float _paddingX = 16;
    float _paddingY = 11;
    float _spacingY = 4;

protected:
    ui::Element Compose();
    void SetTexts(const std::string& header, const std::string& description);
    /// At the width the texts get inside this state, which may be laid out after the texts were set.
    float TextHeight(const Label& label) const;

    Ref<Label> _header;
    Ref<Label> _description;
};

/// Calibration games left.
class WidgetCalibrationState final : public WidgetTextState {
public:
    static ui::Element Template() { return ui::View<WidgetCalibrationState>(&WidgetCalibrationState::Compose); }
    /// The text for that many games left.
    static std::string CalibrationText(int32_t gamesLeft);

    TournamentsWidgetStateId Id() const override { return TournamentsWidgetStateId::Calibration; }
    void SetEnabled(TournamentEvent* tournament, bool enabled) override;
    void UpdateState(TournamentEvent* tournament) override;
};

/// No connection: a retry button that stays locked until the connection is back.
class WidgetNoInternetState final : public WidgetTextState {
public:
    static ui::Element Template() { return ui::View<WidgetNoInternetState>(&WidgetNoInternetState::Compose); }

    TournamentsWidgetStateId Id() const override { return TournamentsWidgetStateId::NoInternet; }
    void SetEnabled(TournamentEvent* tournament, bool enabled) override;
    void UpdateState(TournamentEvent* tournament) override;

private:
    Routine ConnectionRoutine();
    void OnDestroy() override { _connectionRoutine.Stop(); }

    RoutineHandle _connectionRoutine;
};

/// Fresh data is being asked for: once, and for at most seven seconds.
class WidgetLoadingState final : public TournamentsWidgetState {
public:
    static constexpr int kWidgetProgressLoadingTimeout = constants::kWidgetProgressLoadingTimeout;

    static ui::Element Template() { return ui::View<WidgetLoadingState>(&WidgetLoadingState::Compose); }

    void Initialize(TournamentsController* controller, Action requestStateUpdate);
    TournamentsWidgetStateId Id() const override { return TournamentsWidgetStateId::Loading; }
    float PreferredHeight() const override { return _contentHeight; }
    void SetEnabled(TournamentEvent* tournament, bool enabled) override;

    float _contentHeight = 66;
    float _cycleTime = 1.2f;

private:
    ui::Element Compose();
    Routine LoadingRoutine();
    void StartLoader();
    void StopLoader();
    void OnDestroy() override;

    Ref<Node> _loader;
    Sequence _loaderSequence;
    TournamentsController* _controller = nullptr;
    Action _requestStateUpdate;
    RoutineHandle _loadingRoutine;
};

/// The gradual-launch gate is closed: the kit's locked promo look, built once.
class WidgetLockedState final : public TournamentsWidgetState {
public:
    static ui::Element Template() { return ui::View<WidgetLockedState>(&WidgetLockedState::Compose); }

    /// Without a template there is no locked view to build.
    void Initialize(ui::Element contentTemplate, std::shared_ptr<widgets::QuilPromoWidgetContentData> promoData);
    TournamentsWidgetStateId Id() const override { return TournamentsWidgetStateId::Locked; }
    float PreferredHeight() const override;
    void SetEnabled(TournamentEvent* tournament, bool enabled) override;
    widgets::QuilPromoWidgetLockedStateContent* LockedStateContent() const { return _lockedContent; }
    const std::shared_ptr<widgets::QuilPromoWidgetContentData>& PromoData() const { return _promoData; }
    /// The look's own unlock; it fades away from 0.8 s to 1.1 s. Gives the sequence.
    Sequence DoUnlockingAnimation();

private:
    ui::Element Compose();
    void OnDestroy() override { _sequence.Kill(); }

    Ref<widgets::QuilPromoWidgetLockedStateContent> _lockedContent;
    ui::Element _contentTemplate;
    Ref<Node> _standIn;
    std::shared_ptr<widgets::QuilPromoWidgetContentData> _promoData;
    Sequence _sequence;
};

}  // namespace veltrix::tournaments
