#pragma once

#include <functional>
#include <string>
#include <vector>

#include "liveops/banners/views/QuilBannerViewBase.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "ui/widgets/framework/AbstractWidgetController.h"

namespace veltrix::localization {
class LocalizedRichFont;
}

// The bases of the event types' carousel banners, their state views and their win-screen widgets.
namespace veltrix::events_ui {

class CommonEventBannerStateBase;
class CommonEventMultipleStateUiBannerBase;
class CommonEventsLocalizedRichText;

/// One state view's template, under the name that the banner asks for.
struct CommonEventBannerStateTemplate {
    std::string stateName;
    /// Its root carries a `CommonEventBannerStateBase`.
    ui::Element view;
};

/// A carousel banner whose look is one of several state views, themed by its event.
class EventUiBannerBase : public banners::QuilBannerViewBase {
public:
    /// Set by the banner's template.
    struct Parts {
        Ref<Node> stateParent;
        std::vector<CommonEventBannerStateTemplate> stateTemplates;
        Ref<CommonEventsThemedColorList> themedColors;
        Ref<CommonEventsThemedStateList> themedStates;
    };

    explicit EventUiBannerBase(Parts parts) : _parts(std::move(parts)) {}

    CommonEventBannerStateBase* CurrentState() const { return _currentState.Get(); }
    bool IsInternalSubscribed() const { return _isInternalSubscribed; }
    void OnScreenShown() override { InternalSubscribe(); }
    void OnScreenHidden() override { InternalUnsubscribe(); }

protected:
    virtual std::string GetCurrentStateName() const = 0;
    /// Adds the current state's view; a banner that changes state destroys the old view first.
    virtual void SetState();
    /// The first template of that name, or null.
    const CommonEventBannerStateTemplate* GetStateTemplate(std::string_view stateName) const;
    /// Banners extend these with their subscriptions to their event.
    virtual void InternalSubscribe() { _isInternalSubscribed = true; }
    virtual void InternalUnsubscribe() { _isInternalSubscribed = false; }

    void OnInitialize(banners::BannerData& data) override;
    void OnShow() override { InternalSubscribe(); }
    void OnDestroy() override;

    Parts _parts;
    Ref<CommonEventBannerStateBase> _currentState;

private:
    bool _isInternalSubscribed = false;
};

class CommonEventMultipleStateUiBannerBase : public EventUiBannerBase {
public:
    using EventUiBannerBase::EventUiBannerBase;

protected:
    void SetState() override;
};

/// One state view of an event banner. Its localized labels, fonts and themed lists are found under it when it wakes.
class CommonEventBannerStateBase : public Component {
public:
    explicit CommonEventBannerStateBase(std::string stateName) : _stateName(std::move(stateName)) {}

    const std::string& StateName() const { return _stateName; }
    Node* Root() const { return GetNode(); }
    EventUiBannerBase* BannerController() const { return _bannerController.Get(); }
    const banners::QuilBannerId& BannerId() const { return _bannerId; }
    uint32_t TypeId() const { return _typeId; }
    uint32_t EventId() const { return _eventId; }

    /// What the banner's button tints; none by default.
    virtual Graphic* ButtonTargetGraphic() const { return nullptr; }
    virtual void Configure(CommonEventMultipleStateUiBannerBase& /*banner*/, uint32_t /*typeId*/,
                           uint32_t /*eventId*/) {}
    /// Binds its parts to the event.
    virtual void Configure(EventUiBannerBase& banner, const banners::QuilBannerId& bannerId);

protected:
    void Awake() override { FindParts(); }
    /// Adds what the view puts on its own root before its parts are found.
    virtual void AddOwnParts() {}

private:
    /// Once, on waking or on the first configure, whichever comes first: a view configured while its carousel is
    /// hidden has not woken yet, and its texts and colours would never be bound.
    void FindParts();

    std::string _stateName;
    bool _partsFound = false;
    std::vector<Ref<localization::LocalizedRichFont>> _localizedFonts;
    std::vector<Ref<CommonEventsLocalizedRichText>> _localizedTexts;
    Ref<CommonEventsThemedColorList> _themedColors;
    Ref<CommonEventsThemedSpriteList> _themedSprites;
    Ref<CommonEventsThemedStateList> _themedStates;
    Ref<EventUiBannerBase> _bannerController;
    banners::QuilBannerId _bannerId;
    uint32_t _typeId = 0;
    uint32_t _eventId = 0;
};

/// An event's widget on the game's win screen.
class EventWinScreenWidgetBase : public widgets::AbstractWidgetController {
public:
    virtual bool IsWallet() const { return false; }
};

/// One "lo_show_banner" per session and focus gain of one event's banner.
class CommonEventBannerAnalytics {
public:
    CommonEventBannerAnalytics(events::AnalyticsEventMeta meta, std::function<uint32_t()> getSegment,
                               std::function<platform::AnalyticsParams()> getAdditional = {})
        : _meta(std::move(meta)), _getSegment(std::move(getSegment)), _getAdditional(std::move(getAdditional)) {}
    virtual ~CommonEventBannerAnalytics() = default;

    /// At a new session: sends now when in focus, else re-arms for the next focus.
    virtual void ResetSessionFlag();
    virtual void OnFocusChanged(bool isFocus);
    virtual void SetBannerState(std::string state) { _state = std::move(state); }
    virtual void SetBannerType(std::string bannerType) { _bannerType = std::move(bannerType); }
    virtual void SendBannerShow();

    const events::AnalyticsEventMeta& Meta() const { return _meta; }
    /// "ready" or "loading", as the banner view last set it; a tap reports the same.
    const std::string& BannerState() const { return _state; }

protected:
    /// As the banner view last set it.
    const std::string& BannerType() const { return _bannerType; }

private:
    events::AnalyticsEventMeta _meta;
    std::function<uint32_t()> _getSegment;
    std::function<platform::AnalyticsParams()> _getAdditional;
    bool _isSendBannerFocusOnCurrentSession = false;
    bool _isFocus = false;
    std::string _state;
    std::string _bannerType;
};

}  // namespace veltrix::events_ui
