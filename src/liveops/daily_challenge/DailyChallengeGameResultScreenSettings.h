#pragma once

#include <any>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "ui/framework/windows/UiTemplate.h"
#include "ui/widgets/WidgetTypes.h"

namespace veltrix::daily_challenge {

/// The result screen's star by its bottom-left and top-right corners, as fractions of the screen (0 to 1 across), from
/// which it flies into the calendar.
using StarCorners = std::array<Vec2, 2>;

struct DailyChallengeWidgetPair {
    /// Smaller comes first.
    int32_t priority = 0;
    std::shared_ptr<widgets::QuilWidgetDataPair> widget;
};

/// A widget of the kit's older family, whose data is anything.
struct DailyChallengeWidgetPairLegacy {
    int32_t priority = 0;
    ui::UiTemplate widgetTemplate;
    std::any data;
};

/// What the result screen of a day is opened with: built by the caller and only read by the screen.
struct DailyChallengeGameResultScreenSettings {
    struct UiData {
        float Progress = 0;
        bool NeedParticles = false;
        bool NeedHideAnimation = false;
        bool NeedFadeOnStart = false;
        bool NeedShowRays = false;
        bool OverrideSorting = false;
        int32_t SortingIndex = 0;
        bool OverrideWidgetSorting = false;
    };

    UiData Ui;
    DateTime Month;
    /// Asked once, at the first show.
    std::function<std::vector<DailyChallengeWidgetPairLegacy>()> WidgetsLegacy;
    /// Asked at the first show and again at every later one.
    std::function<std::vector<DailyChallengeWidgetPair>()> Widgets;
    Callback<std::optional<StarCorners>> OpenDailyChallengeCalendar;
    widgets::WidgetTerminationRequestAccessor InternalSubscribe;
    widgets::WidgetTerminationRequestAccessor InternalUnsubscribe;
    Action WidgetAnimationComplete;
    bool SubscribeOnWidgetAnimationComplete = false;
};

}  // namespace veltrix::daily_challenge
