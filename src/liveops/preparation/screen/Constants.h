/*
 * Gathers the module's compile-time values in nested structs that serve as namespaces: they hold
 * no instance data, and a value is named by its path, such as
 * `Constants::Themes::PromoPopup::GradientTop`. Numbers and strings are `static constexpr`, so
 * they need no definition elsewhere and can feed other constants, as they do in `Themes::All`. The
 * easing curves are the exception: they are declared here as functions and built at run time in
 * the source file. The strings are views of literals, valid for the whole run, and some are
 * patterns whose `{0}` or `{1}` must be filled before use.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/tween/Curve.h"

namespace veltrix::preparation {

/// The preparation module's fixed values: identity, asset names, storage paths, shaders, every timing and ease of
/// its screens, theme keys and text keys.
struct Constants {
    // These strings tie the code to data outside it: a constant can be renamed freely, but its
    // value has to change together with whatever carries the same name.
    struct Common {
        static constexpr uint32_t EventTypeId = 101;
        // The type's name is not the module's own word, `preparation`, which `DeepLink` uses. The
        // text keys in `Localization` follow this one and start with `um_holiday`, so the two
        // words are not interchangeable.
        static constexpr std::string_view EventTypeName = "holiday";
        // Versions are kept as text. Comparing the views directly goes character by character,
        // where a part `12` sorts before `9`, so a check of their order has to split out the
        // numbers first.
        static constexpr std::string_view Version = "2.12.7";
        static constexpr std::string_view Version_1_0_0 = "1.0.0";
        // 2880 / 60 = 48 hours, two full days. The unit is stated in the name alone, so code that
        // counts in seconds has to multiply by 60, which gives 172800.
        static constexpr int SkipFinishPopUpAfterMinutes = 2880;
        static constexpr std::string_view DeepLink = "preparation";
        static constexpr std::string_view ResourcesDataName = "EventPreparationData";
        static constexpr std::string_view BannerDataName = "EventPreparationBannerData";
        static constexpr std::string_view FieldSettingsName = "EventPreparationFieldSettings";
        static constexpr std::string_view FieldTabletSettingsName = "EventPreparationFieldTabletSettings";
        static constexpr std::string_view ItemsSettingsName = "EventPreparationItemsSettings";
        static constexpr std::string_view ItemsSpritesGroupsSettings = "EventPreparationItemsSpritesGroupsSettings";
        // From here on the asset names have an underscore after `EventPreparation`, unlike those
        // above. Building the names from one shared prefix would therefore get some of them wrong.
        static constexpr std::string_view ThemesProviderName = "EventPreparation_ThemesProvider";
        static constexpr std::string_view SoundEngineSettingsName = "EventPreparation_SoundEngineSettingsScriptable";
        static constexpr std::string_view LocalizationFilesName = "EventPreparation_LocalizationFiles";
    };

    // An integer switch with its two states. A number other than 0 or 1 matches neither constant,
    // so code that tests against `EnabledValue` and code that tests against `DisabledValue` would
    // treat it differently.
    struct Config {
        static constexpr std::string_view EnableKey = "events_preparation_enabled";
        static constexpr int EnabledValue = 1;
        static constexpr int DisabledValue = 0;
    };

    // Parts of paths, without a slash at either end, so the code that joins them has to supply the
    // separators.
    struct Path {
        static constexpr std::string_view ModuleDirectory = "com.tolvane.event.preparation";
        static constexpr std::string_view CommonDataPath = "common_data";
        static constexpr std::string_view EventsDataPath = "events";
        static constexpr std::string_view PackagesDataPath = "event_packages";
        static constexpr std::string_view EventConfigPath = "event_configs";
        static constexpr std::string_view Balance = "balance";
        // A prefix rather than a pattern: the variant is appended, so a variant `b` gives
        // `balance_b`. The underscore is already in the value and must not be added again.
        static constexpr std::string_view BalanceVariant = "balance_";
        static constexpr std::string_view Segment = "segment";
        // Takes two values in order: 2 and 5 give `segment_2_5`. Swapping them names a different
        // segment.
        static constexpr std::string_view SegmentVariantFormat = "segment_{0}_{1}";
    };

    // The slashes belong to the shaders' names; these are not file paths to be joined with the
    // parts in `Path`.
    struct Shaders {
        static constexpr std::string_view UIDefaultMultiplyThenOverlay = "UI/DefaultMultiplyThenOverlay";
        static constexpr std::string_view MobileParticlesAdditive = "Mobile/Particles/Additive";
    };

    /// Seconds, factors and UI units.
    struct Animation {
        // Where a delay and a duration share a name, the effect ends at their sum, so changing
        // either one also moves the end that later steps may be timed to.
        static constexpr float ScreenAppearDuration = 0.3f;
        static constexpr float ButtonChangeStateDuration = 0.3f;
        static constexpr float ScrollingDuration1 = 0.6f;
        static constexpr float ScrollingDuration2 = 0.4f;
        static constexpr float UpdateStepItemDuration = 0.4f;
        static constexpr float ShowLevelProgressDuration = 0.4f;
        static constexpr float ShowGiftDuration = 0.3f;
        static constexpr float ShowCheckmarkDelay = 0.45f;
        static constexpr float StepsPanelHideDuration = 0.2f;

        static constexpr float ShowItemShineDuration = 0.4f;
        // Delay and duration end at 0.5 + 0.4 = 0.9 s. Counted from the same moment, that is 0.1 s
        // before `LightingAppearDelay`, so a longer appearance would run into the lighting.
        static constexpr float ItemAppearDelay = 0.5f;
        static constexpr float ItemAppearDuration = 0.4f;
        // Amounts to add, not factors: on an item of 100 units, 8 gives 108 and the negative
        // second value gives 97, one above the plain size and one below it.
        static constexpr float ItemAdditionalSize1 = 8.0f;
        static constexpr float ItemAdditionalSize2 = -3.0f;
        // A factor, unlike the two additional sizes: an item of 100 units shrinks to 80 and does
        // not reach zero, so scale alone will not make it disappear.
        static constexpr float ItemHideScale = 0.8f;
        static constexpr float LightingAppearDelay = 1.0f;
        // Twice `LightingAppearDuration`. The two are independent values, so retiming one leaves
        // every use of the other as it was.
        static constexpr float LightingAppearDurationOld = 1.0f;
        static constexpr float LightingAppearDuration = 0.5f;

        static constexpr float WidgetProgressBarFillingDuration = 0.3f;
        // The move spans 0.1 to 0.55 s, the sum of this delay and the 0.45 s duration.
        static constexpr float WidgetGiftMovingDelay = 0.1f;
        static constexpr float WidgetGiftMovingDuration = 0.45f;
        // The fade spans 0.25 to 0.45 s. When both delays count from the same moment, it is over
        // 0.1 s before the move ends, so a longer fade could leave the gift visible at its stop.
        static constexpr float WidgetGiftFadeDelay = 0.25f;
        static constexpr float WidgetGiftFadeDuration = 0.2f;
        // Multiplies a length, so the arc grows with it: a length of 200 units gives a radius of
        // 177.6. If that length is the distance flown, the factor cannot go below 0.5, since no
        // smaller circle passes through both ends.
        static constexpr float WidgetGiftFlightCircleRadiusFactor = 0.888f;
        static constexpr float WidgetGiftEndScale = 0.25f;
        // Above 1, so the button grows by 15 percent. With the delay and duration below, the
        // change runs from 0.3 to 0.6 s.
        static constexpr float WidgetButtonScale = 1.15f;
        static constexpr float WidgetScaleButtonDelay = 0.3f;
        static constexpr float WidgetScaleButtonDuration = 0.3f;
        static constexpr float WidgetBadgeButtonFadeDuration = 0.2f;
        static constexpr float WidgetResetDelay = 0.25f;
        static constexpr float WidgetResetItemDuration = 0.3f;
        static constexpr float WidgetHideProgressDuration = 0.25f;
        static constexpr float WidgetShowCompletedDuration = 0.3f;
        static constexpr float WidgetHideStageDuration = 0.2f;

        static constexpr float GameScreenWidgetShowContentDelay = 0.2f;
        static constexpr float GameScreenWidgetShowContentDuration = 0.5f;
        // Distance and duration set the pace together: 130 units in 0.5 s is 260 units a second on
        // average. Change both in proportion to keep the same speed.
        static constexpr float GameScreenWidgetShowContentDistance = 130.0f;
        static constexpr float GameScreenWidgetHideContentDelay = 0.6f;
        // The numbers pair durations with scales: 0.15 s goes with 0.97 and 0.1 s with 1.0, which
        // makes 0.25 s in all. The last scale has to be 1, or the content would be left at a
        // changed size.
        static constexpr float GameScreenWidgetScaleContentDuration1 = 0.15f;
        static constexpr float GameScreenWidgetScaleContentDuration2 = 0.1f;
        static constexpr float GameScreenWidgetContentScale1 = 0.97f;
        static constexpr float GameScreenWidgetContentScale2 = 1.0f;
        static constexpr float GameScreenWidgetMessageShowDuration = 0.3f;
        static constexpr float GameScreenWidgetParticlesDelay = 0.1f;
        static constexpr float GameScreenWidgetMessageHideDelay = 0.1f;
        static constexpr float GameScreenWidgetMessageHideDuration = 0.3f;
        // Half size and full size. Unlike the content scales, this pair has a single show duration
        // of 0.3 s rather than one for each number.
        static constexpr float GameScreenWidgetMessageScale1 = 0.5f;
        static constexpr float GameScreenWidgetMessageScale2 = 1.0f;
        // The progress ends at 0.1 + 1.0 = 1.1 s after the moment the delay counts from, so
        // whatever must follow the filled bar has to wait that long.
        static constexpr float GameScreenWidgetMessageProgressDelay = 0.1f;
        static constexpr float GameScreenWidgetMessageProgressDuration = 1.0f;
        static constexpr float GameScreenWidgetMessageIconMoveDuration = 0.45f;
        static constexpr float GameScreenWidgetMessageCheckmarkDelay = 0.2f;
        static constexpr float GameScreenWidgetMessageProgressHideDuration = 0.2f;
        static constexpr float GameScreenWidgetShineDelay = 0.2f;
        static constexpr float GameScreenWidgetShineDuration = 0.7f;
        static constexpr float GameScreenWidgetShowProgressDelay = 0.25f;
        // The bar starts to leave at 0.05 s and the text at 0.1 s. With the shared duration of 0.3
        // s they finish at 0.35 and 0.4 s, so the text's end is the one to wait for.
        static constexpr float GameScreenWidgetHideProgressBarDelay = 0.05f;
        static constexpr float GameScreenWidgetHideTextDelay = 0.1f;
        static constexpr float GameScreenWidgetHideProgressDuration = 0.3f;
        static constexpr float GameScreenWidgetHideProgressDistance = 8.0f;

        static constexpr float TooltipShowDuration = 0.3f;
        // The starting point matters: counted from the start of the 0.3 s show, the tooltip stands
        // fully open for 2.7 s; counted from its end, for the whole 3 s.
        static constexpr float TooltipHideDelay = 3.0f;
        static constexpr float TooltipMoveDistance = 8.0f;

        /// `DurationN` is N frames at 60 a second.
        static constexpr float Duration60 = 60 / 60.0f;
        // The divisor is a float on purpose: 55 / 60 in integers would be 0, while 55 / 60.0f is
        // about 0.917. Keep the suffix in each of these lines.
        static constexpr float Duration55 = 55 / 60.0f;
        static constexpr float Duration50 = 50 / 60.0f;
        static constexpr float Duration40 = 40 / 60.0f;
        static constexpr float Duration35 = 35 / 60.0f;
        static constexpr float Duration30 = 30 / 60.0f;
        static constexpr float Duration28 = 28 / 60.0f;
        static constexpr float Duration25 = 25 / 60.0f;
        static constexpr float Duration20 = 20 / 60.0f;
        static constexpr float Duration15 = 15 / 60.0f;
        static constexpr float Duration10 = 10 / 60.0f;
        // About 0.083 s. This is time, not a count of drawn frames: at 30 frames a second it
        // covers only two or three of them.
        static constexpr float Duration5 = 5 / 60.0f;

        static constexpr float SliderProgressDuration = 0.5f;

        // The change of the locked state spans 1.15 to 1.45 s, and 1.45 is also
        // `BannerStateChangeLockedStateDestroyDelay`. A longer duration needs a later destroy, or
        // the object would go while still animating.
        static constexpr float BannerStateChangeLockedStateDelay = 1.15f;
        static constexpr float BannerStateChangeLockedStateDuration = 0.3f;
        // Comes 0.05 s before the destroy delay, and coincides with
        // `BannerStateChangeActiveStateDelay`. Keep disabling ahead of destroying, since
        // afterwards there is nothing left to disable.
        static constexpr float BannerStateChangeLockedStateDisableDelay = 1.4f;
        static constexpr float BannerStateChangeLockedStateDestroyDelay = 1.45f;
        // The five phases run back to back from a common start: each delay is the previous delay
        // plus the previous duration, as in 1.15 + 0.2 = 1.35 and 1.35 + 0.3 = 1.65. Changing one
        // duration means shifting all the delays after it, or the phases overlap or leave a gap.
        static constexpr float BannerStateChangeScaleRootPhase1Delay = 1.15f;
        static constexpr float BannerStateChangeScaleRootPhase2Delay = 1.35f;
        static constexpr float BannerStateChangeScaleRootPhase3Delay = 1.65f;
        static constexpr float BannerStateChangeScaleRootPhase4Delay = 1.75f;
        static constexpr float BannerStateChangeScaleRootPhase5Delay = 1.82f;
        static constexpr float BannerStateChangeScaleRootPhase1Duration = 0.2f;
        static constexpr float BannerStateChangeScaleRootPhase2Duration = 0.3f;
        static constexpr float BannerStateChangeScaleRootPhase3Duration = 0.1f;
        static constexpr float BannerStateChangeScaleRootPhase4Duration = 0.07f;
        // The last phase ends at 1.82 + 0.07 = 1.89 s, the latest end among the banner's values
        // here.
        static constexpr float BannerStateChangeScaleRootPhase5Duration = 0.07f;
        // Spans 1.4 to 1.7 s, so it overlaps the last 0.05 s of the locked state's change and ends
        // during the third scale phase, which runs from 1.65 to 1.75 s.
        static constexpr float BannerStateChangeActiveStateDelay = 1.4f;
        static constexpr float BannerStateChangeActiveStateDuration = 0.3f;

        static constexpr float WidgetStateChangePromoStateStartShowDelay = 1.05f;
        static constexpr float WidgetStateChangeHideAnimationDuration = 0.3f;
        static constexpr float WidgetStateChangePromoStateStartScale = 0.85f;
        // The same five lengths as the banner's phases, 0.74 s in all, but without a delay for
        // each phase. The starts have to be summed: 0, 0.2, 0.5, 0.6 and 0.67 s after the first
        // phase begins.
        static constexpr float WidgetStateChangeScaleDurationPhase1 = 0.2f;
        static constexpr float WidgetStateChangeScaleDurationPhase2 = 0.3f;
        static constexpr float WidgetStateChangeScaleDurationPhase3 = 0.1f;
        static constexpr float WidgetStateChangeScaleDurationPhase4 = 0.07f;
        static constexpr float WidgetStateChangeScaleDurationPhase5 = 0.07f;
        static constexpr float WidgetStateChangeLockedStateAlphaDelay = 0.8f;
        // The layout change ends at 1.61 + 0.2 = 1.81 s from the moment the delay counts from.
        static constexpr float WidgetStateChangeLayoutDelay = 1.61f;
        static constexpr float WidgetStateChangeLayoutDuration = 0.2f;

        /// The named eases, built on first use and shared for the whole run.
        static const Curve& DefaultCurve();
        // Both jump curves have a y above 1, so the value passes its target before it settles.
        // Avoid them where overshooting does harm, such as for an opacity.
        static const Curve& JumpCurve1();
        static const Curve& JumpCurve2();
        // Its first y is -0.38, so the value dips below its start before it rises;
        // `CustomFlyCurve` does the same with -0.5.
        static const Curve& CustomCurve1();
        static const Curve& CustomCurve2();
        static const Curve& CustomCurve3();
        static const Curve& CustomCurve4();
        static const Curve& CustomCurve5();
        static const Curve& QuilOutCurve();
        // The mirror image of `QuilOutCurve`: turning (0, 0, 0.58, 1) about the centre gives
        // (0.42, 0, 1, 1). This one starts slowly, the other ends slowly.
        static const Curve& QuilInCurve();
        static const Curve& CustomFlyCurve();
    };

    // Keys of colours, not the colours themselves. A new key that a theme must hold also has to be
    // added to `All` by hand, since nothing collects the keys automatically.
    struct Themes {
        static constexpr std::string_view WinScreenGradientTop = "um_event_preparation_win_screen_gradient_top";
        static constexpr std::string_view WinScreenGradientCenter = "um_event_preparation_win_screen_gradient_center";
        static constexpr std::string_view WinScreenGradientBottom = "um_event_preparation_win_screen_gradient_bottom";
        static constexpr std::string_view WinScreenOverlayTop = "um_event_preparation_win_screen_overlay_top";
        static constexpr std::string_view WinScreenOverlayBottom = "um_event_preparation_win_screen_overlay_bottom";
        static constexpr std::string_view WinScreenButton = "um_event_preparation_win_screen_button";
        static constexpr std::string_view WinScreenShadow = "um_event_preparation_win_screen_shadow";
        static constexpr std::string_view ActionSheetTextDefault = "um_event_preparation_action_sheet_text";
        static constexpr std::string_view ActionSheetTextDisabled = "um_event_preparation_action_sheet_text_disabled";
        static constexpr std::string_view ActionSheetBackground = "um_event_preparation_action_sheet_background";
        static constexpr std::string_view ActionSheetBackgroundPressed = "um_event_preparation_action_sheet_pressed";
        static constexpr std::string_view ActionSheetSeparator = "um_event_preparation_action_sheet_separator";
        // The key speaks of level progress, not of a step item, so a theme author who changes that
        // colour changes the enabled steps with it.
        static constexpr std::string_view StepItemEnabledColor = "um_event_preparation_level_progress";
        static constexpr std::string_view StepItemDisabledColor = "um_event_preparation_step_icon_locked";

        // Has to stay above `All`, as does `GradualLaunch`: the array's initializer can name only
        // members that are already declared.
        struct PromoPopup {
            static constexpr std::string_view GradientTop = "um_event_preparation_promopopup_gradient_top";
            static constexpr std::string_view GradientBottom = "um_event_preparation_promopopup_gradient_bottom";
            static constexpr std::string_view ButtonShadow = "um_event_preparation_promopopup_button_shadow";
        };

        struct GradualLaunch {
            static constexpr std::string_view LockedPopupButtonShadow =
                "um_event_preparation_locked_popup_button_shadow";
            static constexpr std::string_view LockedWidgetLockerBg = "um_event_preparation_widget_locked_locker_bg";
            static constexpr std::string_view LockedWidgetLockerIcon = "um_event_preparation_widget_locked_locker_icon";
            static constexpr std::string_view LockedWidgetSliderFill = "um_event_preparation_widget_locked_slider_fill";
            static constexpr std::string_view LockedWidgetSliderBack = "um_event_preparation_widget_locked_slider_back";
        };

        /// The screen's and the widgets' own colours; a theme that lacks one leaves the template's.
        struct Screen {
            static constexpr std::string_view Title = "um_event_preparation_screen_title";
            static constexpr std::string_view TimerBackground = "um_event_preparation_screen_timer_background";
            static constexpr std::string_view TimerText = "um_event_preparation_screen_timer_text";
            static constexpr std::string_view Panel = "um_event_preparation_screen_panel";
            static constexpr std::string_view PlayButtonText = "um_event_preparation_play_button_text";
        };

        // Not listed in `All`, so a check that walks that array will not notice when one of these
        // keys is missing.
        struct Widget {
            static constexpr std::string_view ProgressFill = "um_event_preparation_widget_progress_fill";
            static constexpr std::string_view Text = "um_event_preparation_widget_text";
        };

        /// Every colour above but the screen's and the widgets' own: what a scene's themes must hold.
        static constexpr std::string_view All[] = {WinScreenGradientTop,
                                                   WinScreenGradientCenter,
                                                   WinScreenGradientBottom,
                                                   WinScreenOverlayTop,
                                                   WinScreenOverlayBottom,
                                                   WinScreenButton,
                                                   WinScreenShadow,
                                                   ActionSheetTextDefault,
                                                   ActionSheetTextDisabled,
                                                   ActionSheetBackground,
                                                   ActionSheetBackgroundPressed,
                                                   ActionSheetSeparator,
                                                   StepItemEnabledColor,
                                                   StepItemDisabledColor,
                                                   PromoPopup::GradientTop,
                                                   PromoPopup::GradientBottom,
                                                   PromoPopup::ButtonShadow,
                                                   GradualLaunch::LockedPopupButtonShadow,
                                                   GradualLaunch::LockedWidgetLockerBg,
                                                   GradualLaunch::LockedWidgetLockerIcon,
                                                   GradualLaunch::LockedWidgetSliderFill,
                                                   GradualLaunch::LockedWidgetSliderBack};
    };

    // Keys of texts, not texts to show. An edited value no longer finds its translations until the
    // localization files carry the new key too.
    struct Localization {
        static constexpr std::string_view UmHolidayTutorialTitle = "um_holiday_tutorial_title";
        static constexpr std::string_view UmHolidayTutorialContinue = "um_holiday_tutorial_continue";
        static constexpr std::string_view UmHolidayOk = "um_holiday_ok";
        // `GradualLaunch::PopupTitle` holds the same key, so a new wording for it changes both
        // places.
        static constexpr std::string_view UmHolidayTitle = "um_holiday_title";
        static constexpr std::string_view UmHolidayPlay = "um_holiday_play";
        static constexpr std::string_view UmHolidayMain = "um_holiday_main";
        static constexpr std::string_view UmHolidayFinishTitle = "um_holiday_finish_title";
        static constexpr std::string_view UmHolidayFinishText = "um_holiday_finish_text";
        static constexpr std::string_view UmHolidayCompletedTimeIsUp = "um_holiday_completed_time_is_up";
        static constexpr std::string_view UmHolidayCompletedTitle = "um_holiday_completed_title";
        static constexpr std::string_view UmHolidayWidgetSubtitle = "um_holiday_widget_subtitle";
        // Score points have a key of their own here and for the description below, so a change of
        // wording has to be made in both variants.
        static constexpr std::string_view UmHolidayWidgetSubtitleScorePoints =
            "um_holiday_widget_subtitle_score_points";
        static constexpr std::string_view UmHolidayWidgetMessageText = "um_holiday_widget_message_text";
        static constexpr std::string_view UmHolidayWidgetDescription = "um_holiday_widget_description";
        static constexpr std::string_view UmHolidayWidgetDescriptionScorePoints =
            "um_holiday_widget_description_score_points";
        static constexpr std::string_view UmHolidayWidgetButtonText = "um_holiday_widget_button_text";
        // The `_2` is part of the key, not a place to fill; without it the string is a different
        // key.
        static constexpr std::string_view UmHolidayPromoWidgetDescription = "um_holiday_promo_widget_description_2";
        static constexpr std::string_view UmHolidayWidgetCurrencyTitle = "um_holiday_widget_currency_title";
        static constexpr std::string_view UmHolidayWidgetCurrencyText = "um_holiday_widget_currency_description";
        static constexpr std::string_view UmHolidayTimerD = "um_holiday_timer_d";
        static constexpr std::string_view UmHolidayTimerH = "um_holiday_timer_h";
        static constexpr std::string_view UmHolidayTimerM = "um_holiday_timer_m";
        static constexpr std::string_view UmHolidayTimerS = "um_holiday_timer_s";
        static constexpr std::string_view UmHolidayAvatarPromoTitle = "um_holiday_avatar_promo_title";
        static constexpr std::string_view UmHolidayAvatarPromoText = "um_holiday_avatar_promo_text";
        static constexpr std::string_view UmHolidayAvatarPromoButtonOk = "um_holiday_avatar_promo_button_ok";
        static constexpr std::string_view UmHolidayAvatarRewardTitle = "um_holiday_avatar_reward_title";
        static constexpr std::string_view UmHolidayAvatarRewardText = "um_holiday_avatar_reward_text";
        static constexpr std::string_view UmHolidayAvatarRewardButtonApply = "um_holiday_avatar_reward_button_apply";
        static constexpr std::string_view UmHolidayAvatarRewardButtonLater = "um_holiday_avatar_reward_button_later";
        static constexpr std::string_view UmHolidayPromoPopupText = "um_holiday_promo_popup_text";
        static constexpr std::string_view UmHolidayPlayNow = "um_holiday_play_now";

        /// The reminders' titles and texts, by the day they go off.
        struct Notifications {
            // The keys count from two ends: `1day` and `2day` from the start, `1left`, `3left` and
            // `5left` towards the finish. Title and text come in pairs and should be picked
            // together.
            static constexpr std::string_view StartTitle = "um_holiday_notiffication_1day_title";
            static constexpr std::string_view StartText = "um_holiday_notiffication_1day_body";
            static constexpr std::string_view DayLastTitle = "um_holiday_notiffication_1left_title";
            static constexpr std::string_view DayLastText = "um_holiday_notiffication_1left_body";
            static constexpr std::string_view Day2Title = "um_holiday_notiffication_2day_title";
            static constexpr std::string_view Day2Text = "um_holiday_notiffication_2day_body";
            static constexpr std::string_view DayUntil3Title = "um_holiday_notiffication_3left_title";
            static constexpr std::string_view DayUntil3Text = "um_holiday_notiffication_3left_body";
            static constexpr std::string_view DayUntil5Title = "um_holiday_notiffication_5left_title";
            static constexpr std::string_view DayUntil5Text = "um_holiday_notiffication_5left_body";
        };

        /// {0} is a gradual-launch condition id.
        struct GradualLaunch {
            // For a condition id of 3 this becomes `um_holiday_gradual_3_banner_text`, so a new
            // condition needs texts under its own id before it can be shown.
            static constexpr std::string_view BannerText = "um_holiday_gradual_{0}_banner_text";
            // A single key for all conditions: it has no `{0}`, so the id is not put into it. The
            // same holds for the popup's title and mask and for the widget's mask.
            static constexpr std::string_view BannerMask = "um_holiday_gradual_banner_criterion_mask";
            static constexpr std::string_view PopupTitle = "um_holiday_title";
            static constexpr std::string_view PopupText = "um_holiday_gradual_{0}_popup_text";
            // The wording for a target of 1, where the usual text would speak of several.
            // Condition 3 gives `um_holiday_gradual_3_popup_text_1lvl`, so a condition that can
            // have such a target needs both texts.
            static constexpr std::string_view PopupTextForOnce = "um_holiday_gradual_{0}_popup_text_1lvl";
            static constexpr std::string_view PopupMask = "um_holiday_gradual_popup_criterion_mask";
            static constexpr std::string_view WidgetTitle = "um_holiday_gradual_{0}_widget_text";
            // The same key as `UmHolidayWidgetDescription`, so the widget's ordinary description
            // and this mask share one translation.
            static constexpr std::string_view WidgetMask = "um_holiday_widget_description";
        };
    };

    // Numbers that reports may be grouped by: giving an existing number a new meaning would mix
    // old and new records, so a new part should take an unused one.
    struct Analytics {
        struct Onboarding {
            // Equal to `BannerPart` in value but not in meaning: this one names the whole
            // onboarding, while the three `Part` values number the pieces within it. Do not merge
            // the two.
            static constexpr uint16_t BannerWidgetPromoPopup = 1;
            static constexpr uint16_t BannerPart = 1;
            static constexpr uint16_t WidgetPart = 2;
            static constexpr uint16_t PromoPopupPart = 3;
        };
    };
};

}  // namespace veltrix::preparation
