#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "sound/PlaybackController.h"

namespace veltrix::test {

/// Puts in force an output that plays nothing and keeps the name of every clip that starts, muted ones too; gives
/// that list, which the output fills for as long as it stays in force.
std::shared_ptr<std::vector<std::string>> ListenToSounds();

/// As a member of a fixture, puts the shipped sounds in force and listens to what is played.
class BuiltInSounds {
public:
    BuiltInSounds();

    /// The clips that have started since the last call. A clip starts in the frame after its `PlaySound`.
    std::vector<std::string> TakePlayed() { return std::exchange(*_played, {}); }

private:
    std::shared_ptr<std::vector<std::string>> _played = ListenToSounds();
};

}  // namespace veltrix::test
