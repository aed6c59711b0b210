#include "liveops/events/EventsSettings.h"

namespace veltrix::events {

namespace {

template <class Package>
const Package* FindPackage(const std::vector<Package>& packages, EventPackageType type, uint32_t id) {
    for (const Package& package : packages) {
        if (package.packageType == type && package.packageId == id) return &package;
    }
    return nullptr;
}

}  // namespace

std::string EventCoreSettingsNetwork::ConfigUrl() const {
    switch (Target()) {
        case EventsCoreTarget::Stage: return configUrlStage;
        case EventsCoreTarget::Develop: return configUrlDevelop;
        default: return configUrlRelease;
    }
}

std::string EventCoreSettingsNetwork::CdnUrl() const {
    switch (Target()) {
        case EventsCoreTarget::Stage: return cdnUrlStage;
        case EventsCoreTarget::Develop: return cdnUrlDevelop;
        default: return cdnUrlRelease;
    }
}

const InternalBundlePackageDev* InternalBundlePackageDev::GetPackage(
    const std::vector<InternalBundlePackageDev>& packages, EventPackageType type, uint32_t id) {
    return FindPackage(packages, type, id);
}

const InternalKvrPackageDev* InternalKvrPackageDev::GetPackage(const std::vector<InternalKvrPackageDev>& packages,
                                                               EventPackageType type, uint32_t id) {
    return FindPackage(packages, type, id);
}

}  // namespace veltrix::events
