#pragma once

#include <string>

namespace veltrix::awards {

/// The awards screen's click.
class AwardsSoundManager {
public:
    explicit AwardsSoundManager(std::string clickSoundId) : _clickSoundId(std::move(clickSoundId)) {}

    void PlaySoundClick() const;

private:
    std::string _clickSoundId;
};

}  // namespace veltrix::awards
