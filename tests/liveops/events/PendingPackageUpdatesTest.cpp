/*
 * Walks a table of cases through DecidePendingPackageUpdate, which compares the offered package
 * with the current and the waiting one and answers whether the waiting update stays, goes or is
 * replaced.
 */
#include <gmock/gmock.h>

#include "liveops/events/packages/PendingPackageUpdates.h"

namespace veltrix::events {
namespace {

TEST(PendingPackageUpdatesTest, AnOfferedPackageDropsKeepsOrReplacesTheWaitingUpdate) {
    // The three versions share type and id, so the update time alone tells them apart.
    const MasterConfigEventPackage v1{.packageType = EventPackageType::Levels, .packageId = 7, .updatedAtUnix = 1};
    const MasterConfigEventPackage v2{.packageType = EventPackageType::Levels, .packageId = 7, .updatedAtUnix = 2};
    const MasterConfigEventPackage v3{.packageType = EventPackageType::Levels, .packageId = 7, .updatedAtUnix = 3};
    struct Case {
        const char* name;
        // A null pointer in any of these three places means there is no such package.
        const MasterConfigEventPackage* offered;
        const MasterConfigEventPackage* current;
        const MasterConfigEventPackage* pending;
        PendingPackageUpdate expected;
    };
    // An offer equal to the current package gives None when nothing waits but Drop when v2 does.
    // Offering nothing while v1 runs and v2 waits counts as Replace, not Drop.
    const Case cases[] = {
        {"the current one again", &v1, &v1, nullptr, PendingPackageUpdate::None},
        {"nothing, as before", nullptr, nullptr, nullptr, PendingPackageUpdate::None},
        {"the current one, over a newer wait", &v1, &v1, &v2, PendingPackageUpdate::Drop},
        {"the one that waits", &v2, &v1, &v2, PendingPackageUpdate::Keep},
        {"a newer one", &v2, &v1, nullptr, PendingPackageUpdate::Replace},
        {"a newer one than waits", &v3, &v1, &v2, PendingPackageUpdate::Replace},
        {"one for a type without a current one", &v1, nullptr, nullptr, PendingPackageUpdate::Replace},
        {"none, where one runs and one waits", nullptr, &v1, &v2, PendingPackageUpdate::Replace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecidePendingPackageUpdate(c.offered, c.current, c.pending), c.expected);
    }
}

}  // namespace
}  // namespace veltrix::events
