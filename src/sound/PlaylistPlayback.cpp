#include "sound/PlaylistPlayback.h"

#include "sound/Shuffle.h"

namespace veltrix::sound {

AudioClipModel DefaultPlaylistPlayback::Next() {
    return _models[std::exchange(_currentIndex, (_currentIndex + 1) % _models.size())];
}

// The copy's shuffle fills the first pass, so that a list of two always plays its second clip first.
ShufflePlaylistPlayback::ShufflePlaylistPlayback(std::vector<AudioClipModel> models) : _models(std::move(models)) {
    ResetQueue();
}

AudioClipModel ShufflePlaylistPlayback::Next() {
    if (_currentQueue.empty()) ResetQueue();
    AudioClipModel next = std::move(_currentQueue.front());
    _currentQueue.pop();
    return next;
}

void ShufflePlaylistPlayback::ResetQueue() {
    Shuffle(_models);
    for (const AudioClipModel& model : _models) _currentQueue.push(model);
}

}  // namespace veltrix::sound
