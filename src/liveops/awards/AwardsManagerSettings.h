#pragma once

#include <string>

#include "liveops/awards/ActiveOptions.h"
#include "liveops/awards/icons/AwardIconSettings.h"

namespace veltrix::awards {

/// What a game sets for its awards.
struct AwardsManagerSettings {
    /// The tabs offered on a first run.
    ActiveOptions options = ActiveOptions::None;
    /// Tabs can be swiped on the awards screen.
    bool enabledSwipes = false;
    /// The cups show their progress also at zero.
    bool showProgressOnZero = true;
    bool showNewAwardsBadges = false;
    AwardIconSettingsPtr awardIconSettings;
    /// The awards screen's click cue.
    std::string clickSoundId = "ButtonClick";
    /// Not read: the delayed catalog check waits a fixed 10 s.
    uint32_t cacheRequestDelay = 10;

    ActiveOptions GetOptions() const { return options; }
    bool EnabledSwipes() const { return enabledSwipes; }
    bool ShowProgressOnZero() const { return showProgressOnZero; }
    bool ShowNewAwardsBadges() const { return showNewAwardsBadges; }
    const AwardIconSettingsPtr& AwardIconSettings() const { return awardIconSettings; }
};

}  // namespace veltrix::awards
