#include "core/screen/SafeAreaAnchors.h"

#include "core/screen/ScreenUtils.h"
#include "engine/scene/Node.h"

namespace veltrix::core {

void SafeAreaAnchors::Start() {
    Fit();
    // Not only on turns: a window that is resized without turning would keep a stale fit.
    Screen::Changed().Subscribe(this, &SafeAreaAnchors::Fit);
}

void SafeAreaAnchors::Fit() {
    const Rect area = ScreenUtils::SafeArea();
    const float height = Screen::Size().y;
    GetNode()->SetAnchoredPosition({0, 0});
    GetNode()->SetSizeDelta({0, 0});
    GetNode()->SetAnchors({0, area.Min().y / height}, {1, area.Max().y / height});
}

}  // namespace veltrix::core
