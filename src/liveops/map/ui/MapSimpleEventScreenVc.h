#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/events_ui/common/CommonEventCountdown.h"
#include "liveops/events_ui/common/CommonEventScreenDebugPanel.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/map/common/MapCommonUi.h"
#include "liveops/map/common/MapScrollPooled.h"
#include "liveops/map/ui/MapSimpleEventScreenSettings.h"
#include "ui/framework/windows/AbstractWindowViewController.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"

namespace veltrix::map {

class MapSimpleController;
class MapSimpleEvent;
class MapSimpleEventProgressController;
class SubControllerUi;

/// The screen's countdown to the event's finish: hidden at a time-out, kept for a completed map.
class MapSimpleEventScreenTimer final : public engine::Component {
public:
    static ui::Element Template();

    void Initialize(MapSimpleEvent& event, MapSimpleController& controller);
    void OnShow();
    void InternalSubscribe();
    void ConfigureTimers();
    void OnHide();
    void ManualHide();

    events_ui::CommonEventCountdown* Countdown() const { return _timer; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEventStateChanged();
    void Unsubscribe();
    MapSimpleEvent* Event() const;

    Ref<events_ui::CommonEventCountdown> _timer;
    uint32_t _eventId = 0;
    bool _subscribed = false;
};

/// The map event's screen: the event's road of levels from the first stage at the bottom to the goal at the top,
/// the player's place on it, the countdown, Back and the tutorial. On opening after a won level it plays the step
/// that the player has not watched yet, then the rewards popup.
class MapSimpleEventScreenVc final : public ui::AbstractWindowViewController,
                                     public ui::IOpen<MapSimpleEventScreenSettings> {
public:
    static constexpr std::string_view kScreenId = "map_simple_event_screen";
    static constexpr double kTutorialDelay = 0.3;

    static ui::Element Template();

    MapSimpleEventScreenVc() { _isOneOff = true; }

    std::string ScreenId() const override { return std::string(kScreenId); }
    void Open(MapSimpleEventScreenSettings settings) override;

    // The controls, public for the driver and the tests, as a tap would call them.
    void OnBack();
    void OnInfo();
    void OnPlayRequest(uint32_t global, uint32_t stage, uint32_t local, Node* pressed);

    /// The developer panel over its rect: "+1" wins the current level, "+all-1" all but the last.
    void CreateDebugPanel();
    events_ui::CommonEventScreenDebugPanel* DebugPanel() const { return _debug.get(); }

    bool IsWaitTutorial() const { return _isWaitTutorial; }
    bool IsInputWired() const { return _isInputWired; }
    /// Whether a step animation is still to end.
    bool IsStepAnimationPlaying() const { return _isStepPlaying; }
    MapScrollContentPooled* ScrollContent() const { return _scrollContent; }
    MapSimpleEventScreenTimer* Timer() const { return _timer; }
    events_ui::CommonEventScreenFader* Fader() const { return _fader; }
    Button* BackButton() const { return _backButton; }
    Button* InfoButton() const { return _infoButton; }
    events_ui::CommonEventsThemedColorList* ThemedColors() const { return _themedColors; }
    events_ui::CommonEventsThemedSpriteList* ThemedSprites() const { return _themedSprites; }
    events_ui::CommonEventsThemedStateList* ThemedStates() const { return _themedStates; }
    const MapSimpleEventScreenSettings& Settings() const { return _settings; }

protected:
    void OnInit() override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    MapSimpleEvent* Event() const;
    static MapSimpleController* Controller();
    SubControllerUi* Ui() const;
    void PlayClick() const;
    void BuildMap();
    /// Each medal's badge shows the picture of the award its level grants, as the popups and the awards do.
    void ShowMedalPictures(MapSimpleEvent& event);
    void ReleaseMedalPictures();
    void ShowPreview(Action onComplete);
    void FitMapUnderCover();
    /// Marks a step with nothing to show watched.
    static MapSimpleScreenProgress ReadProgress(MapSimpleEventProgressController& progress);
    void PlayPendingStep();
    void StartTutorial();
    Routine TutorialRoutine();
    Routine RotationRoutine();
    void MarkScreenOpen(bool open);
    /// The debug actions: win `count` levels of the current stage run, then show the step as after real wins.
    void DebugWin(uint32_t count);

    MapSimpleEventScreenSettings _settings;
    uint32_t _eventId = 0;
    bool _isWaitTutorial = false;
    bool _isInputWired = false;
    bool _isStepPlaying = false;
    uint32_t _stepPlay = 0;
    bool _isOpenMarked = false;
    bool _isDestroyed = false;
    bool _isMapBuilt = false;

    Ref<Button> _backButton;
    Ref<Button> _infoButton;
    Ref<events_ui::CommonEventsLocalizedRichText> _titleLoc;
    Ref<engine::Label> _titleText;
    Ref<MapSimpleEventScreenTimer> _timer;
    Ref<events_ui::CommonEventScreenFader> _fader;
    /// The event's look of the screen, bound on `Open`.
    Ref<events_ui::CommonEventsThemedColorList> _themedColors;
    Ref<events_ui::CommonEventsThemedSpriteList> _themedSprites;
    Ref<events_ui::CommonEventsThemedStateList> _themedStates;
    /// Gathered while the template builds, for the colour list.
    std::vector<themes::ThemedColorData> _colorElements;
    Ref<MapEventScreenTopCover> _topCover;
    Ref<MapScrollContentPooled> _scrollContent;
    Ref<ui::SafeAreaContent> _safeContent;
    Ref<Node> _mapRoot;
    Ref<Node> _coverNode;
    Ref<Node> _rectTransformForDebug;
    std::unique_ptr<events_ui::CommonEventScreenDebugPanel> _debug;
    /// Award pictures taken from the awards, given back when the screen goes.
    std::vector<SpritePtr> _medalPictures;

    RoutineHandle _tutorialDelayedCo;
    RoutineHandle _delayedRotationCo;
};

}  // namespace veltrix::map
