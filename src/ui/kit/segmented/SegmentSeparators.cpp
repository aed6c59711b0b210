/*
 * Draws the lines between segments: Build makes or reuses enough of them, Layout spaces the active
 * ones, and Select fades out those beside a segment. Build has to run before Select, which goes by
 * the count and alpha stored there.
 */
#include "ui/kit/segmented/SegmentSeparators.h"

#include "engine/tween/Tweens.h"
#include "ui/kit/segmented/SegmentTitle.h"

namespace veltrix::kit {

void SegmentSeparators::Build(int count, Color color) {
    _count = count;
    _alpha = color.a;
    while (std::ssize(_separators) < count) {
        _separators.push_back({ui::Build<Image>(_parent, SegmentedLook::Separator(color))});
    }
    for (int i = 0; i < std::ssize(_separators); ++i) {
        _separators[i].fade.Kill();
        _separators[i].image->SetColor(color);
        NodeAt(i).SetActive(i < count);
    }
    Layout();
}

void SegmentSeparators::Layout() const {
    std::vector<Node*> shown = _parent->Children();
    std::erase_if(shown, [](const Node* node) { return !node->IsActiveSelf(); });
    // Two lines in a parent 300 wide give a step of 100, so they sit at 100 and 200.
    const float step = _parent->Width() / (shown.size() + 1);
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->SetAnchoredPosition({step * (i + 1), 0});
}

void SegmentSeparators::Select(int segment, float duration, const Easing& ease) {
    for (int i = 0; i < _count; ++i) {
        auto& [image, fade] = _separators[i];
        const float alpha = i == segment || i + 1 == segment ? 0 : _alpha;
        fade.Kill();
        if (duration == 0) {
            image->SetAlpha(alpha);
        } else if (image->Alpha() != alpha) {
            fade = tween::Fade(image, alpha, duration).SetEase(ease);
        }
    }
}

}  // namespace veltrix::kit
