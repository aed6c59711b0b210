#include "sound/PlaylistPlayback.h"

#include "sound/Shuffle.h"

namespace veltrix::sound {

AudioClipModel DefaultPlaylistPlayback::Next() {
    return _models[std::exchange(_currentIndex, (_currentIndex + 1) % _models.size())];
}

ShufflePlaylistPlayback::ShufflePlaylistPlayback(std::vector<AudioClipModel> models) : _models(std::move(models)) {
    ResetQueue();
}

AudioClipModel ShufflePlaylistPlayback::Next() {
    if (_played == _models.size()) ResetQueue();
    return _models[_played++];
}

void ShufflePlaylistPlayback::ResetQueue() {
    Shuffle(_models);
    _played = 0;
}

}  // namespace veltrix::sound
