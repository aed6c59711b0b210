/*
 * These values set how the daily challenge screens move and fade. A Preset holds a tween's length
 * and its easing, and WithEase puts that easing on a tween, taking either the shared default curve
 * or the named ease. WithEase leaves Duration alone, so whoever builds the tween has to pass the
 * duration itself. Delays, offsets and speeds stand beside the presets as plain floats, because a
 * Preset has no place for them.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/tween/AnimationUtils.h"

/// The daily challenge screens' tween presets: a duration, a named ease and whether the default curve replaces it.
namespace veltrix::daily_challenge::animation {

// The defaults make an empty Preset a linear one of zero length. Members are filled by position in
// the constants below, so reordering them would change what those initializers mean.
struct Preset {
    float Duration = 0;
    Ease EaseType = Ease::Linear;
    bool UseAnimationCurve = false;
};

/// The cubic Bézier ease (0.25, 0.1) (0.25, 1.0).
inline Curve DefaultCurve() {
    // The four arguments are the two control points in the order x1, y1, x2, y2.
    return ui::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1.0f);
}

/// The tween with the preset's curve when it uses one, else with its ease.
inline Tween WithEase(const Tween& tween, const Preset& preset) {
    // When the flag is set, EaseType is not read: kPopoverShow names Ease::Linear but runs on the
    // default curve.
    return preset.UseAnimationCurve ? tween.SetEase(Easing(DefaultCurve())) : tween.SetEase(Easing(preset.EaseType));
}

// Declared before the presets because kCupShowFlareFade takes its duration from it. The 0.4 in
// kCupShowBackFade is a separate literal and does not follow a change here.
inline constexpr float kCupShowAnimationDuration = 0.4f;

inline constexpr Preset kCupShowBackFade{0.4f, Ease::InOutCubic};
inline constexpr Preset kCupShowCupMoving{0.6f, Ease::InOutCubic};
inline constexpr Preset kCupShowScreenElementsMoving{0.6f, Ease::InOutCubic};
inline constexpr float kCupShowScreenElementsMovingDelay = 0.4f;
inline constexpr Preset kCupShowFlareFade{kCupShowAnimationDuration, Ease::Linear, true};
inline constexpr Preset kStarFlyAnimation{0.3f, Ease::InSine};
inline constexpr Preset kStarFlyMiddleAnimation{0.2f, Ease::OutCubic};
inline constexpr Preset kStarFlyBackResize{0.6f, Ease::Linear, true};
inline constexpr Preset kStarFlyBackHide{0.6f, Ease::Linear};
inline constexpr Preset kPopoverShow{0.3f, Ease::Linear, true};
inline constexpr float kPopoverShowDelay = 0.6f;
inline constexpr float kPopoverPositionOffset = 16;
inline constexpr Preset kDayShowAnimation{0.8f, Ease::InOutCubic};
inline constexpr float kDayShowAnimationDelay = 0.005f;
inline constexpr Preset kDaySelectedDayFade{0.2f, Ease::OutQuad};
inline constexpr Preset kWinScreenHide{0.31f, Ease::OutQuad};
inline constexpr Preset kWinScreenHidePause{0.37f, Ease::OutQuad};
inline constexpr Preset kWinScreenShowFade{0.6f, Ease::OutQuad};
inline constexpr Preset kWinScreenWidgetsFade{0.6f, Ease::OutQuad};
inline constexpr float kWinScreenWidgetsShowDelay = 0.3f;
inline constexpr Ease kWinScreenWidgetsShowEase = Ease::Linear;
inline constexpr float kWinScreenWidgetsShowOffset = 24;
inline constexpr float kWinScreenWidgetsShowSpeed = 100;
inline constexpr float kWinScreenWidgetsShowPause = 0.2f;
inline constexpr Ease kWinScreenWidgetsHideEase = Ease::Linear;
inline constexpr float kWinScreenWidgetsHideSpeed = 2000;
inline constexpr Preset kWinScreenScrollToWidget{0.3f, Ease::OutQuad};
inline constexpr Preset kCalendarPagesMovingTween{0.2f, Ease::Linear};
// Equal to the duration inside kCalendarPagesMovingTween but not derived from it, so a new page
// speed has to be set in both.
inline constexpr float kCalendarPagesMovingDuration = 0.2f;
inline constexpr Ease kCalendarFlaresEase = Ease::InOutSine;
inline constexpr float kCalendarFlaresForLockedMonths = 0.5f;
inline constexpr float kCalendarFlaresForUnlockedMonths = 1.0f;
inline constexpr float kWinScreenIsolatedAnimationsSubscribeDelay = 0.5f;

}  // namespace veltrix::daily_challenge::animation
