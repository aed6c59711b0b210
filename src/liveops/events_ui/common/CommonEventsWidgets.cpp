/*
 * Builds small parts for the events' popups: a wobbling gift box, a loader and page dots. The gift
 * box's template hands its picture to the component, which starts one looping sequence when
 * enabled and kills it when disabled or destroyed.
 */
#include "liveops/events_ui/common/CommonEventsWidgets.h"

#include "engine/tween/Tweens.h"
#include "liveops/events_ui/core/EventsCoreTheme.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/kit/builders/Art.h"
#include "ui/kit/loading/LoadingPage.h"
#include "ui/kit/paging/QuilPaginator.h"

namespace veltrix::events_ui {

ui::Element CommonEventsGiftBox::Template(float size, Settings settings) {
    return ui::Box(ui::Picture(kit::art::kGift).Size(size).Name("Box"))
        .Size(size)
        .With<CommonEventsGiftBox>(settings)
        .Set<CommonEventsGiftBox>([](CommonEventsGiftBox& gift) { gift.SetBox(gift.GetNode()->Find("Box")); });
}

ui::Element CommonEventsSpinner(float diameter, ui::Ink color) {
    return kit::Loader(diameter, std::move(color), kSpinnerCycleTime, true);
}

ui::Element CommonPaginator() {
    using enum EventsCoreThemeColorKey;
    return kit::QuilPaginator::Template({.activeColorKey = um_ev_core_popup_dots_on,
                                         .inactiveColorKey = um_ev_core_popup_dots_off,
                                         .hidesForOnePage = true});
}

void CommonEventsGiftBox::SetStartAngle(float angle) {
    _settings.startAngle = angle;
    // While the box is idle the new angle is only stored, and the next OnEnable starts from it.
    if (!_sequence.IsActive()) return;
    _sequence.Kill();
    StartAnimation();
}

void CommonEventsGiftBox::OnEnable() {
    // The easing is built once, on the first enable, and must exist before StartAnimation
    // dereferences it.
    if (!_curve)
        _curve = Easing(ui::AnimationUtils::CreateCurve(_settings.curve.point1.x, _settings.curve.point1.y,
                                                        _settings.curve.point2.x, _settings.curve.point2.y));
    StartAnimation();
}

void CommonEventsGiftBox::OnDisable() {
    _sequence.Kill();
    if (_box) _box->SetLocalRotation(_settings.startAngle);
}

void CommonEventsGiftBox::StartAnimation() {
    if (!_box) return;
    _box->SetLocalRotation(_settings.startAngle);
    _sequence = Sequence::Create(this).AppendInterval(_settings.delay);
    // The first swing goes to the side away from the start. With the default settings the box
    // rests 3 s at 9, swings to -12, 12, -12, 12, -12 and 12 in 0.1 s each, then returns to 9, so
    // one loop lasts 3.7 s.
    float sign = _settings.startAngle >= 0 ? -1 : 1;
    for (int i = 0; i < _settings.cycles; ++i, sign = -sign) {
        _sequence.Append(tween::Rotate(_box, sign * _settings.targetAngle, _settings.duration).SetEase(*_curve));
    }
    _sequence.Append(tween::Rotate(_box, _settings.startAngle, _settings.duration).SetEase(*_curve));
    _sequence.SetLoops(-1, LoopType::Restart);
    _sequence.Play();
}

}  // namespace veltrix::events_ui
