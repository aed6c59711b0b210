#pragma once

#include "engine/audio/AudioOutput.h"
#include "sound/PlaybackController.h"

namespace veltrix::test {

/// As a member of a fixture, puts the shipped sounds in force and listens to what is played.
class BuiltInSounds {
public:
    BuiltInSounds();

    /// The clips that have started since the last call, muted ones too. A clip starts in the frame after its
    /// `PlaySound`.
    std::vector<std::string> TakePlayed() { return std::exchange(*_played, {}); }

private:
    std::shared_ptr<std::vector<std::string>> _played = std::make_shared<std::vector<std::string>>();
};

}  // namespace veltrix::test
