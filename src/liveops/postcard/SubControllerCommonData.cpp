/*
 * Connects the shared metadata lists to this module. The base receives a callback that reports
 * removed metadata to analytics, and initialisation passes it the current and oldest compatible
 * versions.
 */
#include "liveops/postcard/SubControllerCommonData.h"

#include "liveops/postcard/Constants.h"
#include "liveops/postcard/PostcardAnalytics.h"

namespace veltrix::postcard {

SubControllerCommonData::SubControllerCommonData(PostcardStorage& storage)
    : CommonEventCommonData(storage, [](const PostcardEventMetaData& meta) { PostcardAnalytics::StateRemoved(meta); }) {
}

bool SubControllerCommonData::Initialize() {
    return CommonEventCommonData::Initialize(
        {.current = Constants::Common::Version, .minCompatible = Constants::Common::MinCompatibleVersion});
}

}  // namespace veltrix::postcard
