#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/EventWinScreenData.h"
#include "ui/framework/windows/UiTemplate.h"
#include "ui/widgets/framework/WidgetData.h"
#include "ui/widgets/framework/WidgetSelectionHelper.h"
#include "ui/widgets/wallet/QuilWalletData.h"

/// What an event type offers the framework beyond its events: its banners, screens and levels, and the optional
/// features that the game's public operations look for.
namespace veltrix::events {

struct EventDeeplink;
struct EventNotificationIntent;

/// Booster name to text, as a level's result reports them; analytics list them in the order they were put in.
using EventBoosters = engine::OrderedMap<std::string, std::string>;

/// A banner that an event type wants in the carousel. The view is the event's banner component, which the banners
/// bridge of the events UI knows.
struct BannerRequestMeta {
    uint32_t eventType = 0;
    uint32_t eventId = 0;
    Ref<Component> view;
    uint32_t startDate = 0;
};

class IEventTypeProviderBanner {
public:
    virtual ~IEventTypeProviderBanner() = default;

    // The events' signatures stand for the banner show and hide request delegate types: a named delegate would only
    // repeat them.
    /// (event type id, event id, start date, the banner's view).
    Event<uint32_t, uint32_t, uint32_t, Ref<Component>> BannerRequestShow;
    /// (event type id, event id).
    Event<uint32_t, uint32_t> BannerRequestHide;
    virtual std::vector<BannerRequestMeta> GetVisibleBanners() const = 0;
};

/// The colours that an event gives the game's action sheet.
struct EventActionSheetData {
    Color textDefault;
    Color textDisabled;
    Color sheetBackground;
    Color backgroundPressed;
    Color separator;
};

class IEventTypeProviderUi {
public:
    virtual ~IEventTypeProviderUi() = default;

    virtual std::string GetEventTitle(uint32_t eventId) const = 0;
    /// None when the event lacks a colour.
    virtual std::optional<EventWinScreenData> GetWinScreenData(uint32_t eventId) const = 0;
    virtual std::optional<EventActionSheetData> GetActionSheetData(uint32_t eventId) const = 0;
    virtual bool TryShowPopup(Action onClosed) = 0;
    virtual bool TryShowPopupOnWinScreen(Action) { return false; }
    virtual bool OpenEventScreen(uint32_t eventId, const std::string& placement) = 0;
    virtual bool OpenEventScreen(uint32_t eventId, const std::string& placement, bool /*isBackToWinScreen*/) {
        return OpenEventScreen(eventId, placement);
    }
};

/// An event type's levels. `additionalData` is the type's own extra data of the game, or empty.
class IEventTypeProviderLevels {
public:
    virtual ~IEventTypeProviderLevels() = default;

    /// The type asks the game to start one of its levels.
    Event<const EventPlayRequest&> RequestLevelStart;

    virtual std::optional<Bytes> GetBytesFromLevelPack(uint32_t eventId, uint32_t fileHash) const = 0;
    virtual void EventLevelStarted(const EventPlayRequest& request) = 0;
    virtual void EventLevelCompleted(const EventPlayRequest& request, uint32_t timeSec,
                                     const EventBoosters& boosters) = 0;
    virtual void EventLevelLose(const EventPlayRequest& request, uint32_t timeSec) = 0;
    virtual void EventLevelProgressChanged(const EventPlayRequest& request, float progress) = 0;

    virtual void EventLevelCompleted(const EventPlayRequest& request, uint32_t timeSec, const EventBoosters& boosters,
                                     const std::any&) {
        EventLevelCompleted(request, timeSec, boosters);
    }
    virtual void EventLevelLose(const EventPlayRequest& request, uint32_t timeSec, const EventBoosters*,
                                const std::any& additionalData) {
        EventLevelLose(request, timeSec, additionalData);
    }
    virtual void EventLevelLose(const EventPlayRequest& request, uint32_t timeSec, const std::any&) {
        EventLevelLose(request, timeSec);
    }
    virtual void ClearEventsLevelsProgress(bool /*onlyLevelsInProgress*/) {}
    virtual void EventLevelPreLose(const EventPlayRequest&, uint32_t, const EventBoosters*, const std::any&) {}
    virtual void EventLevelPreLose(const EventPlayRequest& request, uint32_t timeSec, const std::any& additionalData) {
        EventLevelPreLose(request, timeSec, nullptr, additionalData);
    }
};

/// Every game level, not only the type's own. `mode` and `difficulty` are the game's.
class IEventTypeFeatureAnyLevels {
public:
    virtual ~IEventTypeFeatureAnyLevels() = default;
    virtual void AnyLevelStarted(const std::string&, int32_t, int32_t) {}
    virtual void AnyLevelCompleted(const std::string&, int32_t, int32_t) {}
    virtual void AnyLevelLose(const std::string&, int32_t, int32_t) {}
    virtual void AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty, const std::any&) {
        AnyLevelCompleted(id, mode, difficulty);
    }
    virtual void AnyLevelPreLose(const std::string&, int32_t, int32_t, const std::any&) {}
    virtual void AnyLevelLose(const std::string& id, int32_t mode, int32_t difficulty, const std::any&) {
        AnyLevelLose(id, mode, difficulty);
    }
};

class IEventTypeFeatureDeeplink {
public:
    virtual ~IEventTypeFeatureDeeplink() = default;
    virtual bool TryOpenByDeeplink(const EventDeeplink&) { return false; }
};

/// A local notification that an event asks the game to schedule.
struct EventNotificationData {
    std::string notificationId;
    uint32_t timeUnixSec = 0;
    std::string title;
    std::string text;
    /// None for a notification that opens nothing in particular.
    std::optional<std::string> intent;
    uint32_t eventType = 0;
    uint32_t eventId = 0;
};

class IEventTypeFeatureNotifications {
public:
    virtual ~IEventTypeFeatureNotifications() = default;
    virtual std::vector<EventNotificationData> GetNotifications() const { return {}; }
    virtual bool TryOpenFromNotification(const EventNotificationIntent&) { return false; }
};

class IEventTypeFeaturePreWinScreenAnimation {
public:
    virtual ~IEventTypeFeaturePreWinScreenAnimation() = default;
    virtual bool TryShowPreWinScreenAnimation(Action onDone) = 0;
};

class IEventTypeFeatureScorePoints {
public:
    virtual ~IEventTypeFeatureScorePoints() = default;
    virtual void LevelScorePointsAchieved(const std::string&, int32_t, int32_t, uint32_t, const std::any&) {}
};

/// The type's win-screen widgets; the game hands over its widget set-up right after the type's initialisation.
class IEventTypeFeatureWinScreenWidgets {
public:
    struct WinScreenWidgetPair {
        /// Of the type that gave the pair; the public operations stamp it.
        uint32_t eventTypeId = 0;
        ui::UiTemplate widgetTemplate;
        /// The template's view answers `IsWallet`, but a template is only a recipe here: the view exists once it is
        /// built, so the giver of the pair states the view's answer beside the template.
        bool isWalletTemplate = false;
        std::any data;

        bool IsWallet() const { return widgetTemplate && isWalletTemplate; }
    };

    virtual ~IEventTypeFeatureWinScreenWidgets() = default;
    virtual void SetupWidgetLogic(const std::vector<widgets::QuilWidgetSetup>&) {}
    virtual std::vector<widgets::QuilWidgetDataPair> GetWidgetsList(int32_t) const { return {}; }
    virtual std::vector<std::shared_ptr<widgets::QuilWalletDataPair>> GetWalletsList(int32_t) const { return {}; }
    virtual std::vector<WinScreenWidgetPair> GetWidgets(int32_t gameMode) const = 0;
};

}  // namespace veltrix::events
