#pragma once

#include <string_view>

#include "storage/LocalStorage.h"
#include "support/platform/PlatformFixture.h"

namespace veltrix::test {

/// A running platform with local storage in the test's data folder.
class StorageFixture : public PlatformFixture {
public:
    using PlatformFixture::PlatformFixture;

    /// This run's storage, bound in the test context on first use.
    static storage::LocalStorage& Storage();

    /// Lets queued reports go out, and takes every handled failure so far.
    std::vector<desktop::AnalyticsEvent> TakeFailures();

    /// The same, as their reasons.
    std::vector<std::string> TakeFailureReasons();

    /// The sorted names of the files in a folder, which need not exist.
    static std::vector<std::string> FileNames(const std::string& folder);

    /// Turns every byte of each copy of a record in the folder, so that none reads back; how many copies there were.
    static int GarbleCopies(const std::string& folder, std::string_view record);
};

}  // namespace veltrix::test
