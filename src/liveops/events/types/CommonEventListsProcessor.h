#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "liveops/events/CommonEventsProcessorBase.h"

namespace veltrix::events {

/// The processor of a type that keeps its events' metadata in a `CommonEventCommonData`: the finished, removed and
/// restored events are the lists' answers. `T` is the type's event, with `MetaData`, `EventId`, `FinishDate`,
/// `GeneralState` and `IsCanShowFullUi`; `CommonData` its common data.
template <class T, class CommonData>
class CommonEventListsProcessor : public CommonEventsProcessorBase<T> {
public:
    CommonEventListsProcessor(uint32_t eventTypeId, CommonData& commonData)
        : CommonEventsProcessorBase<T>(eventTypeId), _commonData(commonData) {}

    /// The finish popup opened.
    void QuilFinishEvent(const T& event) { _commonData.QuilFinishEvent(event.MetaData()); }
    uint32_t GetFinishedEventsCount(EventFinishFilter filter) const override {
        return _commonData.GetFinishedCount(filter == EventFinishFilter::Win);
    }

protected:
    /// An Active event whose screens may open.
    std::optional<EventPlayInfo> GetEventInfo(const T& event) const override {
        if (event.GeneralState() != decltype(event.GeneralState())::Active || !event.IsCanShowFullUi()) {
            return std::nullopt;
        }
        EventPlayInfo info;
        info.eventTypeId = this->EventTypeId();
        info.eventId = event.EventId();
        info.finishDateUnixSec = event.FinishDate();
        return info;
    }
    void MarkEventsFinishedAsRemoved() override { _commonData.SetRemovedAll(); }
    void MarkEventsFinishedAsRemoved(const std::vector<MasterConfigEvent>& presented) override {
        _commonData.SetRemoved(&presented);
    }
    bool IsEventFinished(const MasterConfigEvent& config, bool& byRemove, bool& fully) const override {
        return _commonData.IsFinished(config, byRemove, fully);
    }
    void RestoreRemovedEvent(const MasterConfigEvent& config) override { _commonData.RestoreRemoved(config); }

    CommonData& Common() const { return _commonData; }

private:
    CommonData& _commonData;
};

}  // namespace veltrix::events
