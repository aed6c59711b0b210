#pragma once

#include "engine/base/Callback.h"

namespace veltrix::awards {

struct AwardsManagerSettings;

/// The awards screen's click, as the settings name it.
class AwardsSoundManager {
public:
    explicit AwardsSoundManager(const AwardsManagerSettings& settings) : _settings(settings) {}

    /// Once, at once; `onComplete` when the sound has played out.
    void PlaySoundClick(Action onComplete = {}) const;

private:
    const AwardsManagerSettings& _settings;
};

}  // namespace veltrix::awards
