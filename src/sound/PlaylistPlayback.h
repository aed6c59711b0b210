#pragma once

#include <queue>

#include "sound/SoundModels.h"

namespace veltrix::sound {

/// The endless order of a playlist's clips, of which there must be at least one.
class IPlaylistPlayback {
public:
    virtual ~IPlaylistPlayback() = default;
    virtual AudioClipModel Next() = 0;
};

/// In the playlist's own order.
class DefaultPlaylistPlayback final : public IPlaylistPlayback {
public:
    explicit DefaultPlaylistPlayback(std::vector<AudioClipModel> models) : _models(std::move(models)) {}

    AudioClipModel Next() override;

private:
    std::vector<AudioClipModel> _models;
    size_t _currentIndex = 0;
};

/// Each pass is a shuffle of the one before.
class ShufflePlaylistPlayback final : public IPlaylistPlayback {
public:
    explicit ShufflePlaylistPlayback(std::vector<AudioClipModel> models);

    AudioClipModel Next() override;

private:
    void ResetQueue();

    std::vector<AudioClipModel> _models;
    std::queue<AudioClipModel> _currentQueue;
};

}  // namespace veltrix::sound
