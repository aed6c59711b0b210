/*
 * Gathers the timings, scales, curves, theme keys and log tag that the widgets have in common. The
 * numbers are compile-time constants, while the curves are functions because they are built at run
 * time, on first use.
 */
#pragma once

#include "engine/tween/Curve.h"

namespace veltrix::widgets {

/// What all widgets share.
struct Constants {
    /// An ease with these two Bézier control points, either of which may lie on its end.
    static Curve CreateCurve(float x1, float y1, float x2, float y2);

    /// Times are in seconds.
    struct Animations {
        static const Curve& DefaultCurve();
        // Its second handle lies at y = 1.59, so the curve climbs to about 1.13 before it comes
        // back to 1: what it scales is briefly larger than its final size.
        static const Curve& AdBadgeScaleCurve();
        // Leaves at full speed and slows into the end; `QuilInCurve` is the reverse, with a slow
        // start and an abrupt end.
        static const Curve& QuilOutCurve();
        static const Curve& QuilInCurve();
        static const Curve& CustomCurve1();
        static const Curve& CustomCurve2();
        // The first handle lies at y = -1, so the value dips below 0 before it rises, and whatever
        // it drives first moves backwards.
        static const Curve& CustomCurve3();
        static const Curve& CustomCurve4();
        static const Curve& SpringCurve1();
        static const Curve& SpringCurve2();

        // Both spring curves are built with this value, so a change here reaches the curves
        // themselves as well as the tweens timed by it.
        static constexpr float kSpringCurveDuration = 2;
        static constexpr float kWidgetProgressDuration = 0.5f;
        static constexpr float kWidgetDefaultStartAnimationDelay = 0.3f;

        static constexpr float kWidgetStateChangeProgressDuration = 0.2f;
        static constexpr float kWidgetStateChangeLockedStateStartHideDelay = 0.3f;
        static constexpr float kWidgetStateChangeHideAnimationDuration = 0.3f;
        static constexpr float kWidgetStateChangePromoStateStartScale = 0.85f;
        static constexpr float kWidgetStateChangePromoStateLockerScale = 0.75f;
        /// By phase.
        static constexpr float kWidgetStateChangeScaleDuration[] = {0.2f, 0.3f, 0.1f, 0.07f, 0.07f};
        // Four scales here and four for the button stand against five durations, so the last index
        // of the durations is out of range in both.
        static constexpr float kWidgetStateChangeScaleRect[] = {0.96f, 1.04f, 1, 0.99f};
        static constexpr float kWidgetStateChangeScaleButton[] = {0.75f, 1.1f, 1, 0.97f};
        static constexpr float kWidgetStateChangeLayoutDelay = 1.61f;
        static constexpr float kWidgetStateChangeLayoutDuration = 0.2f;

        static constexpr float kWidgetHideScale[] = {1.06f, 0.5f};
        static constexpr float kWidgetHideDelay[] = {1, 1.42f, 1.56f};
        static constexpr float kWidgetHideChangeLayoutDuration = 0.4f;
    };
};

using Animations = Constants::Animations;

/// The library's theme setting, assets/themes/light/widgets.json.
struct ThemeSettingsWidgets {
    static constexpr const char* kSettingName = "Ui.Widgets";
};

/// Spelt as the keys of the setting's colours.
enum class WidgetsThemeColorKey {
    // The compiler cannot check these names against the theme, so a rename here needs the same
    // rename in its JSON.
    WidgetsBaseButton,
    WidgetsBaseButtonText,
    WidgetsWalletBackground,
    WidgetsWalletBackgroundShadow,
    WidgetsWalletText,
    WidgetsRewardedBadgeBackground,
    WidgetsRewardedBadgeBackgroundInternal,
    WidgetsRewardedBadgeAmountBackground,
    WidgetsRewardedBadgeAmountText,
    WidgetsRewardedBadgeAdsBackground,
    WidgetsRewardedBadgeAmountBackgroundShadow,
    WidgetsRewardedBadgeAdsBackgroundShadow,
    WidgetsRewardedBadgeBackgroundShadow,
    WidgetsCollectScreenButtonEmpty,
    WidgetsCollectScreenButtonEmptyText,
    WidgetsCollectScreenButtonEmptyPressed,
    WidgetsCollectScreenButtonEmptyTextPressed,
    WidgetsCollectScreenButtonEmptyDisabled,
    WidgetsCollectScreenButtonEmptyTextDisabled,
    WidgetsCollectScreenRewardedMultiplierSelectorShadow,
};

/// The widgets have no themed sprites.
enum class WidgetsThemeSpriteKey {};

struct Logs {
    static constexpr const char* kTag = "[Ui.Widgets]";
    // Asks `KLog` on each call; the answer is not cached here.
    static bool IsLog();
};

}  // namespace veltrix::widgets
