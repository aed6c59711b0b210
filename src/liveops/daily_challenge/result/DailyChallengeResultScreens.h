#pragma once

#include <functional>

#include "liveops/daily_challenge/result/DailyChallengeGameResultScreen.h"
#include "ui/kit/device/DeviceSpecificValue.h"

namespace veltrix::daily_challenge {

/// The lose screen's settings: how to restart the level, and whether it may.
struct DailyChallengeLoseScreenSettings : DailyChallengeGameResultScreenSettings {
    DailyChallengeLoseScreenSettings(DailyChallengeGameResultScreenSettings base,
                                     std::function<bool()> onCheckForRestart, Action onRestart = {})
        : DailyChallengeGameResultScreenSettings(std::move(base)),
          OnCheckForRestart(std::move(onCheckForRestart)),
          OnRestart(std::move(onRestart)) {
        SubscribeOnWidgetAnimationComplete = true;
    }

    std::function<bool()> OnCheckForRestart;
    Action OnRestart;
};

/// "dc_win_screen": the day is done. Leaving it opens the calendar, which flies the star into the day.
class DailyChallengeWinScreen final : public DailyChallengeGameResultScreen {
public:
    static constexpr const char* kScreenId = "dc_win_screen";

    static ui::Element Template();

    std::string ScreenId() const override { return kScreenId; }
    void Open(DailyChallengeGameResultScreenSettings settings) override;
    /// The completion text of the settings' day.
    std::string DescriptionText() const;

protected:
    void ShowLogic(Action onComplete) override;
    void OnHidden() override;

private:
    ui::Element Compose();

    Ref<Label> _description;
};

/// "dc_lose_screen": how far the player got, with a restart, the calendar (its main button) and back.
class DailyChallengeLoseScreen final : public DailyChallengeGameResultScreen,
                                       public ui::IOpen<DailyChallengeLoseScreenSettings> {
public:
    static constexpr const char* kScreenId = "dc_lose_screen";

    static ui::Element Template();

    std::string ScreenId() const override { return kScreenId; }
    void Open(DailyChallengeGameResultScreenSettings settings) override;
    void Open(DailyChallengeLoseScreenSettings settings) override;
    void NextLevel() override;
    void OnBack() override;
    void OnRestart();
    /// From 0 to 100, as the title and the analytics show it.
    static int Percentage(float progress);

protected:
    void OnInit() override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void ShowLogic(Action onComplete) override;
    void OnHidden() override;

private:
    ui::Element Compose();
    void UpdateFlaresScale();

    Ref<Label> _title;
    Ref<Button> _restartButton;
    Ref<Node> _flares;
    kit::DeviceSpecificFloat _flaresScale{1.0f, 1.4f};
    std::optional<DailyChallengeLoseScreenSettings> _loseSettings;
    bool _backing = false;
    bool _navigatingToCalendar = false;
};

}  // namespace veltrix::daily_challenge
