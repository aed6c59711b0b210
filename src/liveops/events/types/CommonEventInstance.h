#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ids/QuilId.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/events/CommonEventsProcessorBase.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/packages/CommonEventPackagesController.h"
#include "liveops/events/packages/CommonEventPackagesInitialSelector.h"
#include "liveops/events/packages/SubControllerPackages.h"
#include "liveops/events/states/CommonEventFinishConditions.h"
#include "liveops/events/states/CommonEventTerminator.h"
#include "liveops/events/timers/EventClock.h"

namespace veltrix::events {

/// What every type's event is to the framework and to its own parts: its configuration, its metadata in the
/// module's lists, its analytics identity and widget, its terminator and the launch flags. `Derived` is the event
/// (its `PackagesController()` gives the packages, or null); `TypeController` has `GetSegment()` and the framework's
/// `Packages()`; `CommonData` is the
/// type's module record lists (`FindMeta`, `SaveCommon`), which outlive the event; `Meta` is its metadata record.
template <class Derived, class TypeController, class CommonData, class Meta>
class CommonEventInstance : public Object, public ICommonEventInstance {
public:
    uint32_t EventId() const override { return _config.meta.eventId; }
    /// The Levels package validated and valid.
    bool IsLevelsValid() const override {
        const CommonEventPackagesController* packages = static_cast<const Derived&>(*this).PackagesController();
        const ICommonEventPackageValidator* levels =
            packages ? packages->GetPackageValidator(EventPackageType::Levels) : nullptr;
        return levels && levels->IsPackageValidated() && levels->IsPackageValid();
    }
    bool IsCanShowBanner() const override { return _isCanShowBanner; }
    bool IsCanShowFullUi() const override { return _isCanShowFullUi; }
    void SetCanShowBanner(bool canShow) { _isCanShowBanner = canShow; }
    void SetCanShowFullUi() {
        _isCanShowFullUi = true;
        CanShowFullUi.Raise();
    }

    const MasterConfigEvent& Config() const { return _config; }
    /// In the module's lists; the copy last seen while it moves from one list to another.
    Meta& MetaData() {
        if (Meta* meta = _commonData.FindMeta(EventId())) {
            _detachedMeta = *meta;
            return *meta;
        }
        return _detachedMeta;
    }
    const Meta& MetaData() const { return const_cast<CommonEventInstance*>(this)->MetaData(); }
    const events::AnalyticsEventMeta& AnalyticsEventMeta() const { return _analyticsEventMeta; }
    const core::QuilId& WidgetId() const { return _widgetId; }
    TypeController& Controller() const { return _controller; }

    /// Unix seconds of `DatesClock`.
    uint32_t StartDate() const { return MetaData().startDate; }
    uint32_t FinishDate() const { return MetaData().FinishDate(); }
    EventClock DatesClock() const { return EventClock::For(_config.meta.startConditions); }
    CommonEventGeneralState GeneralState() const { return MetaData().generalState; }
    bool IsTerminated() const { return _terminator.IsTerminated(); }
    CommonEventTerminator& Terminator() { return _terminator; }

    /// Chosen once, then kept.
    uint8_t GetSegment() {
        Meta& meta = MetaData();
        if (meta.HasFlag(CommonEventFlags::SegmentSelected)) return meta.segment;
        meta.segment = _controller.GetSegment();
        meta.SetFlag(CommonEventFlags::SegmentSelected);
        SaveCommon();
        return meta.segment;
    }

    void InvokeTerminated() { EventTerminated.Raise(); }

    Event<> EventStateChanged;
    Event<> EventTerminated;

protected:
    CommonEventInstance(MasterConfigEvent config, TypeController& controller, CommonData& commonData,
                        uint32_t eventTypeId, std::string_view eventTypeName, std::string_view version)
        : _controller(controller),
          _commonData(commonData),
          _config(std::move(config)),
          _analyticsEventMeta(_config.meta, std::string(eventTypeName), std::string(version)),
          _widgetId(UiSystemId(), eventTypeId, _config.meta.eventId) {
        if (const Meta* meta = _commonData.FindMeta(EventId())) _detachedMeta = *meta;
    }

    void SaveCommon() { _commonData.SaveCommon(); }

    /// The package versions that a new event starts on, and those that wait to replace them.
    void SelectPackages() {
        SubControllerPackages* packages = _controller.Packages();
        if (!packages) return;
        Meta& meta = MetaData();
        CommonEventPackagesInitialSelector::SelectInto(meta.packagesData.current, meta.packagesData.update,
                                                       _config.packages, *packages);
        SaveCommon();
    }

    TypeController& _controller;
    CommonData& _commonData;
    MasterConfigEvent _config;
    events::AnalyticsEventMeta _analyticsEventMeta;
    core::QuilId _widgetId;
    /// The metadata as last seen, for the moment between its leaving one list and reaching another.
    Meta _detachedMeta;
    CommonEventTerminator _terminator{CommonEventTerminator::kDefaultTerminateAfter};
    bool _isCanShowBanner = false;
    bool _isCanShowFullUi = false;

private:
    /// The widget's system: the framework's banners.
    static uint32_t UiSystemId() {
        const EventsController* events = EventsController::Instance();
        return events ? events->BannerSystemId() : 0;
    }
};

}  // namespace veltrix::events
