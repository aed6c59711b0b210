#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/Sprite.h"

namespace veltrix::engine {

/// While one is open on the main thread, the scalable pictures that a drawing resolves are painted on worker
/// threads and on this one at once, instead of one after another: a screen that shows many vector pictures for the
/// first time waits for the slowest few, not for their sum. Their places are kept but blank until `Finish`, which
/// must come before anything is drawn from them; closing runs it too. Painters run on any thread, so only those that
/// say they may are queued (`Sprite::CreateScalable`).
class SpritePaints {
public:
    /// At most this many workers help one batch; the main thread paints beside them.
    static constexpr int kMaxHelpers = 3;
    /// Helpers start once the batch holds this many pixels; below it the main thread paints alone.
    static constexpr int64_t kMinPixelsForHelpers = 256 * 256;

    /// Opens the batch, unless one is open already: then this one does nothing.
    SpritePaints();
    ~SpritePaints();
    SpritePaints(const SpritePaints&) = delete;
    SpritePaints& operator=(const SpritePaints&) = delete;

    static bool IsOpen();
    /// Queues a painting at that size; `place` gets its bitmap on the main thread, in `Finish`.
    static void Add(Sprite::Painter painter, int width, int height, std::function<void(const Bitmap&)> place);
    /// Paints what is queued, with the workers, and places each result in the order queued. A painter that threw
    /// leaves its place blank, and the first such exception is thrown again here, once all are placed.
    static void Finish();

private:
    bool _opened;
};

}  // namespace veltrix::engine
