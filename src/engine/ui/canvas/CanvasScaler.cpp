/*
 * Works out how many screen pixels a canvas unit takes by comparing the screen with a reference
 * size, and refits the canvas on the same node when a setting changes.
 */
#include "engine/ui/canvas/CanvasScaler.h"

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/ui/canvas/Canvas.h"

namespace veltrix::engine {

Vec2 CanvasScaler::ReferenceResolution() const {
    const bool isSet = _referenceResolution.x > 0 && _referenceResolution.y > 0;
    // Unless both sides are positive, this makes both ratios equal the screen's own scale.
    return isSet ? _referenceResolution : Screen::Size() / Screen::Scale();
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    RefitCanvas();
}

void CanvasScaler::SetMatch(ScreenMatch match) {
    _match = match;
    RefitCanvas();
}

float CanvasScaler::ScaleFactor() const {
    // A 1000 by 2000 screen over 500 by 800 gives 2 and 2.5. The smaller makes the canvas 500 by
    // 1000, the larger 400 by 800.
    const Vec2 ratios = Screen::Size() / ReferenceResolution();
    switch (_match) {
        case ScreenMatch::Shrink: return std::max(ratios.x, ratios.y);
        case ScreenMatch::Width: return ratios.x;
        case ScreenMatch::Height: return ratios.y;
        default: return std::min(ratios.x, ratios.y);
    }
}

void CanvasScaler::RefitCanvas() {
    if (auto* canvas = GetNode() ? GetNode()->GetComponent<Canvas>() : nullptr) canvas->FitToScreen();
}

}  // namespace veltrix::engine
