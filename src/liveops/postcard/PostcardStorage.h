/*
 * Ties the shared event storage to the module's three record types: common data, finish data and
 * one record per event. The class adds only a constructor, so reading and writing come from the
 * base template.
 */
#pragma once

#include <string>

#include "liveops/events/types/CommonEventStorage.h"
#include "liveops/postcard/PostcardRecords.h"

namespace veltrix::postcard {

// Builds the identity from the module's type name and version constants.
events::EventTypeIdentity PostcardIdentity();

using PostcardCommonDataProvider = events::CommonEventCommonDataProvider<PostcardCommonData>;
using PostcardFinishDataProvider = events::EventRecordWrapper<PostcardFinishData>;
/// One event's progress record, in "progresses/<event id>".
using PostcardEventDataProvider = events::CommonEventDataProvider<PostcardEventData>;

/// The module's files under "<ops root>/com.tolvane.events.postcard".
class PostcardStorage final
    : public events::CommonEventStorage<PostcardCommonData, PostcardFinishData, PostcardEventData> {
public:
    PostcardStorage(storage::LocalStorage& storage, const std::string& opsRoot);
};

}  // namespace veltrix::postcard
