/*
 * Gives a test its run's local storage, the failures that were reported as handled, and ways to
 * list and spoil the files on disk. Failures are picked out of the recorded analytics events, so
 * taking them clears the other events too.
 */
#include "support/storage/StorageFixture.h"

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::test {

storage::LocalStorage& StorageFixture::Storage() {
    // Asked of the container each time and not kept in a static, so that the storage follows the
    // run.
    if (auto* const existing = core::ProjectContext::TryGetInstance<storage::LocalStorage>()) return *existing;
    return *TestContext::Get().BindNew<storage::LocalStorage>(storage::LocalStorageConfig(),
                                                              Service<platform::IQuilUtils>());
}

std::vector<desktop::AnalyticsEvent> StorageFixture::TakeFailures() {
    RunFrames(2);
    auto failures = HandledFailures();
    ClearEvents();
    return failures;
}

std::vector<std::string> StorageFixture::TakeFailureReasons() {
    std::vector<std::string> reasons;
    for (const auto& failure : TakeFailures()) reasons.push_back(failure.Param("reason"));
    return reasons;
}

std::vector<std::string> StorageFixture::FileNames(const std::string& folder) {
    std::vector<std::string> names;
    if (!core::Directory::Exists(folder)) return names;
    for (const std::string& file : core::Directory::GetFiles(folder)) names.push_back(core::Path::GetFileName(file));
    return names;
}

int StorageFixture::GarbleCopies(const std::string& folder, std::string_view record) {
    int garbled = 0;
    for (const std::string& name : FileNames(folder)) {
        // Matches by prefix: `save` takes in `save.bak`, but `save2` as well.
        if (!name.starts_with(record)) continue;
        const std::string path = core::Path::Combine(folder, name);
        Bytes bytes = core::File::ReadAllBytes(path);
        // Inverting changes a byte whatever its value, 0x00 to 0xFF for one. A second call would
        // restore the files.
        for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(~byte);
        core::File::WriteAllBytes(path, bytes);
        ++garbled;
    }
    return garbled;
}

}  // namespace veltrix::test
