#include "engine/ui/graphics/PaintAhead.h"

#include <algorithm>

#include "engine/base/Workers.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace veltrix::engine {

void PaintAhead::Paint(const std::vector<Image*>& images, Action ready) {
    // A show played again replaces the earlier one, which never completes.
    Drop();
    _ready = std::move(ready);
    const Graphics* graphics = Graphics::Current();
    // Its routines would not start on an inactive node, and nothing would end the run.
    if (!graphics || !graphics->IsDrawing() || !GetNode()->IsActiveInHierarchy()) return End();

    const int run = ++_run;
    for (Image* image : images) {
        if (!image || !image->GetSprite() || !image->GetNode()->IsActiveSelf()) continue;
        const SpritePtr picture = image->GetSprite();
        // An image listed twice would take its own stand-in for the picture.
        if (std::ranges::any_of(_ahead, [&](const Ahead& ahead) { return ahead.image.Get() == image; })) continue;
        const size_t index = _ahead.size();
        const auto asked = [self = Ref<PaintAhead>(this), run, index](int width, int height) {
            if (self && self->_run == run) self->PaintOnWorkers(index, std::max(width, height));
            return Bitmap();
        };
        SpritePtr standIn = Sprite::CreateScalable(picture->Size(), asked,
                                                   {.name = picture->Name(),
                                                    .pivot = picture->Pivot(),
                                                    .pixelsPerUnit = picture->PixelsPerUnit(),
                                                    .border = picture->Border()});
        if (!standIn) continue;
        image->SetSprite(standIn);
        _ahead.push_back({.image = image, .picture = picture, .standIn = std::move(standIn)});
    }
    if (_ahead.empty()) return End();
    _drawn = StartRoutine(AfterTheFirstFrame());
    _longestWait = StartRoutine(LiftAfterTheLongestWait());
}

void PaintAhead::PaintOnWorkers(size_t index, int longSide) {
    Ahead& ahead = _ahead[index];
    if (std::exchange(ahead.isStarted, true)) return;
    // A package's pictures, vector or not, paint on any thread. Painting one once leaves it in the paint cache at that
    // size, where the frame that first draws it finds it.
    Workers::Run([picture = ahead.picture, longSide] { Sprite::PaintedOnce(picture, longSide); },
                 {this, [this, index, run = _run] {
                      if (run == _run) OnPainted(index);
                  }});
}

void PaintAhead::OnPainted(size_t index) {
    _ahead[index].isPainted = true;
    Place(index);
}

void PaintAhead::Place(size_t index) {
    if (_placedInFrame == Time::FrameCount()) {
        _waiting.push_back(index);
        if (!_placing.IsRunning()) _placing = StartRoutine(PlaceTheWaiting());
        return;
    }
    _placedInFrame = Time::FrameCount();
    PutInPlace(_ahead[index]);
    // Past the longest wait the cover is gone, and a still screen draws again only when asked.
    Engine::RequestFrame();
    EndIfAllPlaced();
}

Routine PaintAhead::PlaceTheWaiting() {
    while (!_waiting.empty()) {
        co_await NextFrame();
        const size_t index = _waiting.front();
        _waiting.erase(_waiting.begin());
        Place(index);
    }
}

void PaintAhead::PutInPlace(Ahead& ahead) {
    if (ahead.image && ahead.image->GetSprite() == ahead.standIn) ahead.image->SetSprite(ahead.picture);
    ahead.image = nullptr;
    ahead.isPlaced = true;
}

void PaintAhead::EndIfAllPlaced() {
    if (std::ranges::all_of(_ahead, &Ahead::isPlaced)) End();
}

Routine PaintAhead::AfterTheFirstFrame() {
    co_await EndOfFrame();
    // What that frame did not draw costs nothing yet: it goes in place as it is, and is painted if it is ever drawn.
    for (Ahead& ahead : _ahead) {
        if (!ahead.isStarted) PutInPlace(ahead);
    }
    EndIfAllPlaced();
}

Routine PaintAhead::LiftAfterTheLongestWait() {
    co_await WaitRealSeconds(kMostWaitSeconds);
    // A slow worker keeps the cover no longer: the rest goes in place as it comes.
    std::exchange(_ready, {})();
}

void PaintAhead::Finish(bool runsReady) {
    ++_run;
    _drawn.Stop();
    _longestWait.Stop();
    _placing.Stop();
    for (Ahead& ahead : _ahead) PutInPlace(ahead);
    _ahead.clear();
    _waiting.clear();
    Action ready = std::exchange(_ready, {});
    if (runsReady) ready();
}

}  // namespace veltrix::engine
