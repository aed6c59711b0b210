#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/events/EventsRecords.h"
#include "liveops/preparation/PreparationRecords.h"
#include "liveops/preparation/settings/EventPreparationFieldSettings.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "localization/files/LocalizationFiles.h"

namespace veltrix::preparation {

/// The cross-checks of the objects loaded from an event's packages. Each gives true when valid; otherwise it reports
/// a handled exception with the package as its source and gives false.
class PackagesValidator {
public:
    /// The banner view and the three settings that it is shown with.
    static bool IsDataValid(bool hasBanner, bool hasThemes, bool hasLocalization, bool hasSounds, uint32_t eventId,
                            const events::MasterConfigEventPackage& package);
    /// The balance's items and lighting against the field's.
    static bool IsDataValid(const SegmentBalance* segment, const EventPreparationItemsSettings& items,
                            const std::vector<EventPreparationLightingSettings>& lighting, uint32_t eventId,
                            const events::MasterConfigEventPackage& package);
    /// The scene settings name the screen's view.
    static bool IsDataValid(bool hasScreenView, uint32_t eventId, const events::MasterConfigEventPackage& package);
    /// Every item of the field lies in a sprite group.
    static bool IsDataValid(const EventPreparationItemsSettings& items,
                            const EventPreparationSpritesGroupsSettings* groups, uint32_t eventId,
                            const events::MasterConfigEventPackage& package);
    /// The module's keys that a package's texts must hold, in a fixed order: those read with the game's texts not
    /// behind them, whose absence would leave a label or a reminder empty. None for another package type.
    static std::span<const std::string_view> RequiredTexts(events::EventPackageType source);
    /// Texts that lack any of them are refused as a whole: "Has no texts for" the missing keys, also a problem.
    static bool IsTextsValid(const localization::LocalizationTextFiles& texts, events::EventPackageType source,
                             uint32_t eventId, const events::MasterConfigEventPackage& package);
    /// The names of the groups of the ids; false when some id has none.
    static bool IsDataValidAndGetGroupsNames(const std::vector<uint32_t>& itemIds,
                                             const EventPreparationSpritesGroupsSettings& groups, uint32_t eventId,
                                             const events::MasterConfigEventPackage& package,
                                             std::vector<std::string>& groupsNames);
};

}  // namespace veltrix::preparation
