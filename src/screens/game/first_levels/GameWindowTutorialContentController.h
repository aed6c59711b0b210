#pragma once

#include "screens/game/content/WindowContentController.h"
#include "screens/game/first_levels/GameWindowTutorialContentView.h"

namespace veltrix::game_data {
class GameProfileManager;
}

namespace veltrix::game_services {
class GameAnalyticsController;
}

namespace veltrix::screens {

class BoostersContentView;

struct TutorialContentData {
    /// Levels completed in the actual game mode when the window opened.
    uint32_t levelIndex = 0;
    bool isNewGame = false;
};

/// Teaches tapping on the first core level, with the interface stripped down, and zooming on the sixth.
class GameWindowTutorialContentController final
    : public AbstractWindowContentController<GameWindowTutorialContentView, TutorialContentData> {
public:
    explicit GameWindowTutorialContentController(GameWindowTutorialContentView* view);

    bool IsEnabled() const { return _lesson != Lesson::None; }
    bool IsUiBlocked() const { return _lesson == Lesson::Tap; }

    void OnInit(Data data) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic() override;

private:
    enum class Lesson { None, Tap, Zoom };

    Lesson ChooseLesson() const;
    void StartTapLesson();
    void OnFirstArrowSolved();
    void OnLevelsCompletedCountChanged(uint32_t total);
    void StartZoomLesson();
    void CompleteZoomLesson();
    /// Stops following the player, and takes the fingers and the tooltip away.
    void EndHint();
    /// Null when the lesson lies in no game window.
    BoostersContentView* Boosters() const;

    Ref<game_services::GameAnalyticsController> _analytics;
    Ref<game_data::GameProfileManager> _profile;
    Lesson _lesson = Lesson::None;
    /// What a booster's tap calls while the zoom lesson runs.
    Action _boosterClick;
};

}  // namespace veltrix::screens
