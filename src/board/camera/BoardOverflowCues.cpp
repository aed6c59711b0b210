#include "board/camera/BoardOverflowCues.h"

#include <algorithm>

#include "board/camera/CameraMoveController.h"
#include "engine/scene/Time.h"
#include "engine/ui/builder/Containers.h"
#include "engine/ui/builder/Leaves.h"
#include "engine/ui/builder/Styles.h"

namespace veltrix::board {
namespace {

constexpr float kIconSize = 22;
constexpr float kBadgeSize = 30;
constexpr float kInset = 4;
/// Less than this much of the field beyond an edge is no reason to look.
constexpr float kHiddenPart = 0.5f;
constexpr float kShownAlpha = 0.9f;
constexpr float kFadeTime = 0.25f;
const Color kBlue = Color::Hex(0x2E87ED);

}  // namespace

ui::Element BoardOverflowCues::Template() {
    return ui::View<BoardOverflowCues>(&BoardOverflowCues::Compose).Apply([](Node& node) { node.Stretch(); });
}

ui::Element BoardOverflowCues::Compose() {
    // Each stands inside its side: its pivot is the point of the side it sits on.
    const auto cue = [this](Side side, const char* icon, Align align, Vec2 pivot, const char* name) {
        // A white badge, so that the chevron reads over a dense board as well as over an empty one.
        return ui::Box(ui::Icon(icon, kIconSize, kBlue))
            .Background({.color = Color::White(), .radius = Corners::kFull, .shadow = ui::kSoftShadow})
            .Size(kBadgeSize)
            .At(align)
            .Pivot(pivot)
            .Into(_cues[side])
            .IgnoreInput()
            .Name(name);
    };
    return ui::Box(ui::Box(cue(Left, "chevron_left", Align::Left, {0, 0.5f}, "MoreLeft"),
                           cue(Right, "chevron_right", Align::Right, {1, 0.5f}, "MoreRight"),
                           cue(Top, "expand_less", Align::Top, {0.5f, 1}, "MoreAbove"),
                           cue(Bottom, "expand_more", Align::Bottom, {0.5f, 0}, "MoreBelow"))
                       .Apply([](Node& node) {
                           node.Stretch();
                           node.SetOffsets({kInset, kInset}, {-kInset, -kInset});
                       })
                       .Into(_frame)
                       .IgnoreInput())
        .IgnoreInput()
        .Finish([this](Node&) {
            for (const Ref<CanvasGroup>& cue : _cues) cue->SetAlpha(0);
        });
}

float BoardOverflowCues::Visibility(Side side) const {
    return _visibility[side];
}

void BoardOverflowCues::LateUpdate() {
    if (!_frame) return;
    _frame->SetLocalScale({GetNode()->LossyScale().x < 0 ? -1.0f : 1.0f, 1});
    // Until a level has appeared and set the limits, the camera's field is no level's.
    const bool active = _camera && _camera->IsEnabled();
    std::array<bool, 4> beyond{};
    if (active) {
        const Rect view = _camera->GetViewportRect();
        const Vec2 half = _camera->FieldSize() / 2.0f;
        const float part = kHiddenPart * _camera->CellSize();
        beyond = {-half.x<view.x - part, half.x> view.Max().x + part, half.y > view.Max().y + part,
                  -half.y < view.y - part};
    }
    const float step = Time::Delta() / kFadeTime;
    for (int side = 0; side < 4; ++side) {
        const float target = beyond[side] ? 1.0f : 0.0f;
        float& visibility = _visibility[side];
        visibility = target > visibility ? std::min(target, visibility + step) : std::max(target, visibility - step);
        _cues[side]->SetAlpha(kShownAlpha * visibility);
    }
}

}  // namespace veltrix::board
