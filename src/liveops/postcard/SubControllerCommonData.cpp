#include "liveops/postcard/SubControllerCommonData.h"

#include "liveops/events/types/EventModuleVersion.h"
#include "liveops/postcard/Constants.h"
#include "liveops/postcard/PostcardAnalytics.h"

namespace veltrix::postcard {

SubControllerCommonData::SubControllerCommonData(PostcardStorage& storage)
    : _storage(storage),
      _lists(
          [this] {
              return decltype(_lists)::Lists{&Common().cachedEvents, &Common().preRemovedEvents,
                                             &Finish().finishedEvents};
          },
          [this] { SaveCommon(); }, [this] { SaveFinished(); },
          [](const PostcardEventMetaData& meta) { PostcardAnalytics::StateRemoved(meta); }) {}

bool SubControllerCommonData::Initialize() {
    PostcardCommonDataProvider& common = _storage.Common();
    Finish();
    const bool isNew = common.IsNew();
    const std::string stored = common.Version();
    const bool clear =
        events::NeedClearPackages(isNew, stored, Constants::Common::Version, Constants::Common::MinCompatibleVersion);
    common.SetVersion(std::string(Constants::Common::Version));
    return clear;
}

void SubControllerCommonData::SetFlag(uint64_t flags, bool withSave) {
    Common().flags |= flags;
    if (withSave) SaveCommon();
}

void SubControllerCommonData::SetMigratedState(bool complete) {
    Common().migrationComplete = complete;
    SaveCommon();
}

PostcardEventMetaData& SubControllerCommonData::GetMetaData(const events::MasterConfigEvent& config, bool& isNew) {
    if (PostcardEventMetaData* cached = TryGetMetaData(config)) {
        isNew = false;
        // Came from another device: its configuration brings what the sync could not.
        if (cached->analyticsId.empty()) {
            cached->analyticsId = config.meta.analyticsId;
            cached->packagesData.current = config.packages;
            cached->avatars = config.avatars;
        }
        return *cached;
    }
    isNew = true;
    PostcardEventMetaData meta;
    meta.eventId = config.meta.eventId;
    meta.analyticsId = config.meta.analyticsId;
    meta.avatars = config.avatars;
    meta.generalState = PostcardGeneralState::Idle;
    meta.packagesData.current = config.packages;
    GetCachedEvents().push_back(std::move(meta));
    return GetCachedEvents().back();
}

}  // namespace veltrix::postcard
