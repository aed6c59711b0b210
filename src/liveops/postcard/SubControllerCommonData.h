#pragma once

#include <cstdint>
#include <vector>

#include "liveops/events/EventsRecords.h"
#include "liveops/events/types/CommonEventCommonData.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/PostcardStorage.h"

namespace veltrix::postcard {

struct PostcardMetaTraits {
    static constexpr uint64_t kRemovedFromConfig = PostcardEventFlags::RemovedFromConfig;
    static constexpr uint64_t kAppearedFromSync = PostcardEventFlags::AppearedFromSync;
    static constexpr bool kAdoptedIsNew = false;
    static bool IsFinished(const PostcardEventMetaData& meta) { return postcard::IsFinished(meta.generalState); }
    static bool IsWon(const PostcardEventMetaData& meta) { return meta.finishReason == PostcardFinishReason::Complete; }
    static void Adopt(PostcardEventMetaData& meta, const events::MasterConfigEvent& config) {
        meta.avatars = config.avatars;
    }
};

/// The metadata of every event the module was given, in three lists: cached (live, or waiting for the finish popup)
/// and pre-removed (finished or gone from the configuration, terminated at the next start) in the module record, and
/// finished (terminated, kept for good) in the finish record.
class SubControllerCommonData final
    : public events::CommonEventCommonData<PostcardStorage, PostcardEventMetaData, PostcardMetaTraits> {
public:
    static constexpr std::string_view kTag = "[common]";

    explicit SubControllerCommonData(PostcardStorage& storage);

    /// Reads both records and stamps the module version. Gives whether the type's cached configuration must go: the
    /// stored data is older than the oldest version still compatible.
    bool Initialize();

    std::vector<PostcardEventMetaBase> GetFinishedEventsData() {
        return {FinishedEvents().begin(), FinishedEvents().end()};
    }
};

}  // namespace veltrix::postcard
