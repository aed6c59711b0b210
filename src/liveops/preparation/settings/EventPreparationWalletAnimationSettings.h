/*
 * Settings records for the wallet's currency animation, for a promo gradient, and for the pictures
 * and colours of small widgets. They hold values and defaults only; the one method with a body
 * besides the schemas accepts whatever it is given. Each Schema() ties a text name to a member
 * pointer, so the settings code can reach the fields without knowing the struct. Records nest
 * through their fields: the wallet settings may hold a screen layout, and a gradient holds its
 * list of stops.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/preparation/settings/EventPreparationFieldSettings.h"

namespace veltrix::preparation {

/// Where the wallet's animation area sits on the event screen: the free height is split above and below it.
struct EventPreparationScreenDynamicConfiguratorSettings {
    // By default phone and tablet differ only at the bottom: 146 against 172, with 88 on top for
    // both. AnimationObjectSize and the two dynamic shares have no tablet twin, so a change to
    // them touches both layouts.
    float PhoneConstTopOffset = 88;
    float PhoneConstBottomOffset = 146;
    float AnimationObjectSize = 118;
    // The top and bottom shares start equal at 1, so by default neither side is favoured.
    float DynamicTopSpacePercent = 1;
    float DynamicBottomSpacePercent = 1;
    float TabletConstTopOffset = 88;
    float TabletConstBottomOffset = 172;

    using S = EventPreparationScreenDynamicConfiguratorSettings;
    static constexpr auto Schema() {
        // The text name stands apart from the member pointer. Renaming a member in C++ leaves the
        // settings name as it was, while editing the text changes the name that the data must use.
        return engine::SettingsSchema{engine::Setting("PhoneConstTopOffset", &S::PhoneConstTopOffset),
                                      engine::Setting("PhoneConstBottomOffset", &S::PhoneConstBottomOffset),
                                      engine::Setting("AnimationObjectSize", &S::AnimationObjectSize),
                                      engine::Setting("DynamicTopSpacePercent", &S::DynamicTopSpacePercent),
                                      engine::Setting("DynamicBottomSpacePercent", &S::DynamicBottomSpacePercent),
                                      engine::Setting("TabletConstTopOffset", &S::TabletConstTopOffset),
                                      engine::Setting("TabletConstBottomOffset", &S::TabletConstBottomOffset)};
    }
};

/// The timings of the currency spend and of the step icons in currency mode; seconds, factors and degrees.
struct EventPreparationWalletAnimationSettings : IPreparationEventValidation {
    // A literal, not derived from the struct's name, so renaming the struct does not change it.
    // The nested layout record has no such name because it is held here as a plain field.
    static constexpr std::string_view kSettingsType = "EventPreparationWalletAnimationSettings";

    int32_t AdditionalSortingOrder = 1;
    float CreationDelay = 0.05f;
    float CreationFlyDuration = 0.5f;
    float CurrencyScale = 1.5f;
    // By default the delay and duration pairs add up to nearly the same value: 0.1 + 0.8 = 0.9 for
    // the flight, 0.35 + 0.5 = 0.85 for the scaling and 0.75 + 0.15 = 0.9 for the fade. Retuning
    // one pair alone changes how they line up.
    float FlyDelay = 0.1f;
    float FlyDuration = 0.8f;
    float FlyScaleDelay = 0.35f;
    float FlyScaleDuration = 0.5f;
    float FlyTargetScale = 0.3f;
    float FlyFadeDelay = 0.75f;
    float FlyFadeDuration = 0.15f;
    float FlyAdditionalFadeDuration = 0.6f;
    float TimerDelay = 0.4f;
    // One setting of four numbers for a single easing curve, so their order is part of the value.
    Vec4 FlyStepEaseParams{0.6f, -0.5f, 0.85f, 1};
    /// A sprite of the package; empty for none.
    std::string CurrencyFlyIcon;
    float CounterChangeStartDelay = 1;
    float CounterChangeDelay = 0.1f;
    float ActivateButtonDelay = 2;
    float CounterAnimationDuration = 0.4f;
    float StepFillIconDuration = 0.4f;
    // The four angles alternate in sign and shrink, 17, -9, 6, and the last is 0, so an icon
    // turned through them in order swings less each time and ends upright. A last angle other than
    // 0 would leave it tilted.
    float StepIconRotationAngle1 = 17;
    float StepIconRotationAngle2 = -9;
    float StepIconRotationAngle3 = 6;
    float StepIconRotationAngle4 = 0;
    float StepIconRotationDuration = 0.1f;
    // Empty by default, which is different from a record with default numbers: the 88 and 146
    // above exist only once a record is present. Test it before reading through it.
    std::optional<EventPreparationScreenDynamicConfiguratorSettings> DynamicConfiguratorSettings;

    /// Every value is usable, so the settings are always valid.
    bool IsDataValid(std::string& error) const override {
        // The caller may pass a string that still holds an earlier check's text. Clearing it keeps
        // the rule of the other validators here, that a true result goes with an empty error.
        error.clear();
        return true;
    }

    using S = EventPreparationWalletAnimationSettings;
    static constexpr auto Schema() {
        // A new field needs an entry here as well as its declaration; without one the schema does
        // not know it. DynamicConfiguratorSettings takes a single entry, since its own Schema()
        // describes what is inside.
        return engine::SettingsSchema{engine::Setting("AdditionalSortingOrder", &S::AdditionalSortingOrder),
                                      engine::Setting("CreationDelay", &S::CreationDelay),
                                      engine::Setting("CreationFlyDuration", &S::CreationFlyDuration),
                                      engine::Setting("CurrencyScale", &S::CurrencyScale),
                                      engine::Setting("FlyDelay", &S::FlyDelay),
                                      engine::Setting("FlyDuration", &S::FlyDuration),
                                      engine::Setting("FlyScaleDelay", &S::FlyScaleDelay),
                                      engine::Setting("FlyScaleDuration", &S::FlyScaleDuration),
                                      engine::Setting("FlyTargetScale", &S::FlyTargetScale),
                                      engine::Setting("FlyFadeDelay", &S::FlyFadeDelay),
                                      engine::Setting("FlyFadeDuration", &S::FlyFadeDuration),
                                      engine::Setting("FlyAdditionalFadeDuration", &S::FlyAdditionalFadeDuration),
                                      engine::Setting("TimerDelay", &S::TimerDelay),
                                      engine::Setting("FlyStepEaseParams", &S::FlyStepEaseParams),
                                      engine::Setting("CurrencyFlyIcon", &S::CurrencyFlyIcon),
                                      engine::Setting("CounterChangeStartDelay", &S::CounterChangeStartDelay),
                                      engine::Setting("CounterChangeDelay", &S::CounterChangeDelay),
                                      engine::Setting("ActivateButtonDelay", &S::ActivateButtonDelay),
                                      engine::Setting("CounterAnimationDuration", &S::CounterAnimationDuration),
                                      engine::Setting("StepFillIconDuration", &S::StepFillIconDuration),
                                      engine::Setting("StepIconRotationAngle1", &S::StepIconRotationAngle1),
                                      engine::Setting("StepIconRotationAngle2", &S::StepIconRotationAngle2),
                                      engine::Setting("StepIconRotationAngle3", &S::StepIconRotationAngle3),
                                      engine::Setting("StepIconRotationAngle4", &S::StepIconRotationAngle4),
                                      engine::Setting("StepIconRotationDuration", &S::StepIconRotationDuration),
                                      engine::Setting("DynamicConfiguratorSettings", &S::DynamicConfiguratorSettings)};
    }
};

/// One stop of a promo gradient: a place along it and the theme colour shown there.
struct EventPreparationGradientPoint {
    // Stops left at the default all share place 0, so a gradient of several stops needs explicit
    // positions.
    float Position = 0;
    // A key into the theme's colours, not a colour value, unlike TitleColor and TextColor of the
    // promo widget below.
    std::string ColorKey;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("Position", &EventPreparationGradientPoint::Position),
                                      engine::Setting("ColorKey", &EventPreparationGradientPoint::ColorKey)};
    }
};

// A whole gradient: its stops and one angle shared by them. The list starts empty and keeps the
// order it is given; nothing here sorts it by Position.
struct EventPreparationGradientSettings {
    std::vector<EventPreparationGradientPoint> GradientPoints;
    float Angle = 0;

    static constexpr auto Schema() {
        return engine::SettingsSchema{
            engine::Setting("GradientPoints", &EventPreparationGradientSettings::GradientPoints),
            engine::Setting("Angle", &EventPreparationGradientSettings::Angle)};
    }
};

/// The look of the win-screen promo widget.
struct EventPreparationPromoWidgetScriptable {
    // Has a settings type name of its own, but does not derive from IPreparationEventValidation as
    // the wallet settings do, so it brings no IsDataValid.
    static constexpr std::string_view kSettingsType = "EventPreparationPromoWidgetScriptable";

    std::string Sprite;
    std::string Background;
    Color TitleColor = Color(1, 1, 1, 1);
    // The same as the title's colour except for the last component, 0.8 against 1.
    Color TextColor = Color(1, 1, 1, 0.8f);

    using S = EventPreparationPromoWidgetScriptable;
    static constexpr auto Schema() {
        return engine::SettingsSchema{
            engine::Setting("Sprite", &S::Sprite), engine::Setting("Background", &S::Background),
            engine::Setting("TitleColor", &S::TitleColor), engine::Setting("TextColor", &S::TextColor)};
    }
};

/// A holder of one picture: the app icon and the widget icon.
struct EventPreparationSpriteScriptable {
    // One type serves both pictures, so the type name alone does not tell an app icon from a
    // widget icon.
    static constexpr std::string_view kSettingsType = "EventPreparationSpriteScriptable";

    std::string Sprite;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("Sprite", &EventPreparationSpriteScriptable::Sprite)};
    }
};

}  // namespace veltrix::preparation
