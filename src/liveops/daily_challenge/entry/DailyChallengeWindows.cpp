#include "liveops/daily_challenge/entry/DailyChallengeWindows.h"

#include "liveops/daily_challenge/result/DailyChallengeResultScreens.h"

namespace veltrix::daily_challenge {

std::vector<ui::UiTemplate> DailyChallengeWindows() {
    return {ui::UiTemplate::Of<DailyChallengeWinScreen>(), ui::UiTemplate::Of<DailyChallengeLoseScreen>()};
}

}  // namespace veltrix::daily_challenge
