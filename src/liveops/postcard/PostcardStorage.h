#pragma once

#include <memory>
#include <string>

#include "liveops/events/types/EventRecordWrapper.h"
#include "liveops/postcard/PostcardRecords.h"

namespace veltrix::postcard {

events::EventTypeIdentity PostcardIdentity();

/// The module record: kept as rotating copies, read on first use.
class PostcardCommonDataProvider final : public events::EventRecordWrapper<PostcardCommonData> {
public:
    using EventRecordWrapper::EventRecordWrapper;

    /// True when no stored copy gave the record in this run.
    bool IsNew() {
        Record();
        return _isNew;
    }
    /// An empty stored version reads as "0.0.0", which is then written.
    std::string Version();
    /// Writes only a change.
    void SetVersion(const std::string& version);

protected:
    PostcardCommonData Create() override {
        _isNew = true;
        return EventRecordWrapper::Create();
    }

private:
    bool _isNew = false;
};

class PostcardFinishDataProvider final : public events::EventRecordWrapper<PostcardFinishData> {
public:
    using EventRecordWrapper::EventRecordWrapper;
};

/// One event's progress record, in "progresses/<event id>".
class PostcardEventDataProvider final : public events::EventRecordWrapper<PostcardEventData> {
public:
    using EventRecordWrapper::EventRecordWrapper;

    /// Stores the packed onboarding steps and writes them at once.
    void SetOnboarding(uint32_t value) {
        Record().onboarding = value;
        Save();
    }
};

/// The module's files under "<ops root>/com.tolvane.events.postcard".
class PostcardStorage {
public:
    PostcardStorage(storage::LocalStorage& storage, const std::string& opsRoot);

    PostcardCommonDataProvider& Common() { return *_common; }
    PostcardFinishDataProvider& Finish() { return *_finish; }
    /// The one provider of that event for the whole run; the file stays after the event ends.
    PostcardEventDataProvider& Event(uint32_t eventId) { return _events.GetOrCreate(eventId); }
    const std::string& ModuleFolder() const { return _moduleFolder; }

    /// Every record read in this run, for a session that may end now.
    void SaveAll();

private:
    std::string _moduleFolder;
    std::unique_ptr<PostcardCommonDataProvider> _common;
    std::unique_ptr<PostcardFinishDataProvider> _finish;
    events::EventRecordRegistry<PostcardEventDataProvider> _events;
};

}  // namespace veltrix::postcard
