#pragma once

#include <deque>

#include "engine/base/Event.h"
#include "engine/tween/Clip.h"

namespace veltrix::engine {

/// Plays its clips on its node's tree, one at a time, in game time. It stands still while disabled.
class ClipPlayer : public Component {
public:
    explicit ClipPlayer(std::vector<Clip> clips = {}) : _clips(std::move(clips)) {}

    const Clip* Find(std::string_view name) const;

    /// Drops whatever is playing or queued and shows the clip's first pose. An unknown name is reported.
    void Play(std::string_view name, bool loop = false);
    /// Plays after what is playing or queued; a looping clip gives way at the end of its round.
    void Queue(std::string_view name, bool loop = false);
    /// Leaves the pose as it is.
    void Stop();
    void Sample(std::string_view name, float time);

    bool IsPlaying() const { return !_queue.empty(); }
    bool IsPlaying(std::string_view name) const { return IsPlaying() && _queue.front().clip->name == name; }
    void SetSpeed(float speed) { _speed = speed; }

    /// With the clip's name, at the end of each round.
    Event<const std::string&> Completed;
    Event<const std::string&> CueReached;

private:
    struct Turn {
        const Clip* clip;
        bool loop;
    };

    void Update() override;
    const Clip* Require(std::string_view name) const;
    bool AnnounceCues(const Clip& clip, float upTo);

    const std::vector<Clip> _clips;
    std::deque<Turn> _queue;
    float _time = 0;
    float _announcedUpTo = -1;
    float _speed = 1;
    /// Tells the update that a handler has taken over.
    int _stopCount = 0;
};

}  // namespace veltrix::engine
