/*
 * Plays queued clips on the node, announcing cues and completions as time passes them. The front
 * of the queue is the clip being played, and _time counts from its start. Handlers may stop or
 * start clips while Update runs, so it checks for that after raising events.
 */
#include "engine/tween/ClipPlayer.h"

#include "engine/base/Problems.h"
#include "engine/scene/Time.h"

namespace veltrix::engine {

const Clip* ClipPlayer::Find(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &Clip::name);
    return found == _clips.end() ? nullptr : &*found;
}

void ClipPlayer::Play(std::string_view name, bool loop) {
    Stop();
    Queue(name, loop);
}

void ClipPlayer::Queue(std::string_view name, bool loop) {
    const Clip* clip = Require(name);
    if (!clip) return;
    _queue.push_back({clip, loop});
    // Only a clip that starts at once poses the tree and resets the time; later ones wait their
    // turn.
    if (_queue.size() == 1) clip->Sample(*GetNode(), _time = 0);
}

void ClipPlayer::Stop() {
    _queue.clear();
    // Below zero, so that a cue at time 0 still counts as passed.
    _announcedUpTo = -1;
    ++_stopCount;
}

void ClipPlayer::Sample(std::string_view name, float time) {
    if (const Clip* clip = Require(name)) clip->Sample(*GetNode(), time);
}

void ClipPlayer::Update() {
    _time += Time::Delta() * _speed;
    while (IsPlaying()) {
        const auto [clip, loop] = _queue.front();
        const float length = clip->Length();
        clip->Sample(*GetNode(), std::min(_time, length));
        if (!AnnounceCues(*clip, _time) || _time < length) return;

        // Time left over carries on: at 2.5 in a clip of length 2, the next round starts at 0.5.
        _time -= length;
        _announcedUpTo = -1;
        // A loop gives way to a queued clip. One of zero length must go too, as it would use up no
        // time and never end.
        if (!loop || _queue.size() > 1 || length == 0) _queue.pop_front();
        Completed.Raise(clip->name);
        // Also ends the round when a Completed handler has started a clip, which sets the time to
        // 0.
        if (_time == 0) return;
    }
}

const Clip* ClipPlayer::Require(std::string_view name) const {
    const Clip* clip = Find(name);
    if (!clip) Problems::ReportMissing("clip", name);
    return clip;
}

bool ClipPlayer::AnnounceCues(const Clip& clip, float upTo) {
    // Stored before any event is raised, so that a Stop from a handler can reset it and have that
    // last.
    const float after = std::exchange(_announcedUpTo, upTo);
    const int stopCount = _stopCount;
    for (const Clip::Cue& cue : clip.cues) {
        if (cue.time > after && cue.time <= upTo) CueReached.Raise(cue.name);
        if (stopCount != _stopCount) return false;
    }
    return true;
}

}  // namespace veltrix::engine
