/*
 * Picks the server addresses for the current target, gives the UI settings their default widget
 * templates and finds built-in development packages. Both address getters go through the virtual
 * `Target()`, so a derived class that overrides it switches the two together.
 */
#include "liveops/events/EventsSettings.h"

#include "ui/widgets/framework/QuilBaseWidgetController.h"
#include "ui/widgets/promo/QuilPromoWidgetContent.h"
#include "ui/widgets/promo/QuilPromoWidgetLockedStateContent.h"
#include "ui/widgets/wallet/QuilRewardBadgeBehaviour.h"
#include "ui/widgets/wallet/QuilWalletChipsBehaviour.h"

namespace veltrix::events {

namespace {

// One search serves both package kinds, which share only the two key fields. Type and id must both
// match: a Banner with id 7 is not found when Levels with id 7 is asked for. The result points
// into `packages`, so it must not outlive that vector's elements.
template <class Package>
const Package* FindPackage(const std::vector<Package>& packages, EventPackageType type, uint32_t id) {
    for (const Package& package : packages) {
        if (package.packageType == type && package.packageId == id) return &package;
    }
    return nullptr;
}

}  // namespace

EventCoreSettingsUi::EventCoreSettingsUi()
    : baseWidgetTemplate(ui::UiTemplate::Of<widgets::QuilBaseWidgetController>()),
      promoWidgetContentTemplate(ui::UiTemplate::Of<widgets::QuilPromoWidgetContent>()),
      lockedWidgetContentTemplate(ui::UiTemplate::Of<widgets::QuilPromoWidgetLockedStateContent>()),
      walletChipsTemplate(ui::UiTemplate::Of<widgets::QuilWalletChipsBehaviour>()),
      rewardBadgeTemplate(ui::UiTemplate::Of<widgets::QuilRewardBadgeBehaviour>()) {}

// Any target other than Stage or Develop, including a value outside the enum, falls back to the
// release address.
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
