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

/// The world corners of the result screen's star, from which it flies into the calendar.
using StarCorners = std::array<Vec2, 4>;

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

/// What the result screen of a day is opened with.
struct DailyChallengeGameResultScreenSettings {
    struct UiData {
        float progress = 0;
        bool needParticles = false;
        bool needHideAnimation = false;
        bool needFadeOnStart = false;
        bool needShowRays = false;
        bool overrideSorting = false;
        int32_t sortingIndex = 0;
        bool overrideWidgetSorting = false;
    };

    UiData ui;
    DateTime month;
    std::function<std::vector<DailyChallengeWidgetPair>()> widgets;
    /// Asked once, at the first show.
    std::function<std::vector<DailyChallengeWidgetPairLegacy>()> widgetsLegacy;
    Callback<std::optional<StarCorners>> openDailyChallengeCalendar;
    widgets::WidgetTerminationRequestAccessor internalSubscribe;
    widgets::WidgetTerminationRequestAccessor internalUnsubscribe;
    Action widgetAnimationComplete;
    bool subscribeOnWidgetAnimationComplete = false;
};

}  // namespace veltrix::daily_challenge
