#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/graphics/Image.h"

namespace veltrix::engine {

/// Paints the pictures of a screen that appears under a cover on the workers, so that the frame in which it opens
/// waits for none of them. Each picture gives way to a blank stand-in of its size and settings, which the layout and
/// the drawing treat as the picture: the size at which the next frame asks for the stand-in is the size at which the
/// picture will be asked for, and that size is painted into the paint cache, where the frame that first draws the
/// picture finds it.
class PaintAhead final : public Component {
public:
    /// The longest that a cover waits for the workers: after it the cover lifts, and each picture still being painted
    /// goes in place when it is.
    static constexpr double kMostWaitSeconds = 0.3;

    /// Starts painting the images' pictures; once all are in place, or at most `kMostWaitSeconds` later, `ready` runs.
    /// What the next frame does not draw, such as an image beyond the screen's edge, goes in place unpainted. Where
    /// frames are not drawn, or this node is inactive, everything is in place at once, as when it goes inactive
    /// meanwhile. One under way is ended without running its `ready`.
    void Paint(const std::vector<Image*>& images, Action ready);
    /// Puts every picture in place now, painted or not, and runs what still waited for them.
    void End() { Finish(true); }
    /// The same for a screen that goes away meanwhile: what waited no longer runs.
    void Drop() { Finish(false); }
    /// Some picture still shows its stand-in.
    bool IsPainting() const { return !_ahead.empty(); }

protected:
    /// Its work comes back with the workers' results and its waits are routines.
    bool NeedsEveryFrame() const override { return false; }
    /// Its routines end with the node's activity, so the pictures go back then and what waited runs: a screen hidden
    /// by another and shown again paints nothing anew, and would keep its cover or spinner. An owner that goes away
    /// drops the run first.
    void OnDisable() override { End(); }

private:
    /// A picture painted ahead, and how far it is.
    struct Ahead {
        Ref<Image> image;
        SpritePtr picture;
        SpritePtr standIn;
        bool isStarted = false;
        bool isPainted = false;
        bool isPlaced = false;
    };

    void PaintOnWorkers(size_t index, int longSide);
    void OnPainted(size_t index);
    /// A painted picture goes in place at most one a frame, each frame then uploading one large texture at most.
    void Place(size_t index);
    /// The picture goes on its image, unless something else has taken the stand-in's place meanwhile.
    static void PutInPlace(Ahead& ahead);
    /// Once every picture is in place, the run ends and `ready` runs if it has not.
    void EndIfAllPlaced();
    void Finish(bool runsReady);
    Routine AfterTheFirstFrame();
    Routine LiftAfterTheLongestWait();
    Routine PlaceTheWaiting();

    std::vector<Ahead> _ahead;
    /// Painted, to go in place in the frames to come.
    std::vector<size_t> _waiting;
    Action _ready;
    int64_t _placedInFrame = -1;
    /// Results of an earlier run that ended meanwhile are dropped.
    int _run = 0;
    RoutineHandle _drawn;
    RoutineHandle _longestWait;
    RoutineHandle _placing;
};

}  // namespace veltrix::engine
