/*
 * Works out the standard folders and hands app-wide requests on to the engine, with version and
 * checksum helpers beside them. The two root folders are computed on each call, while the four
 * below them go through `CachedFolder`, which keeps its results in `sFolders` under one mutex.
 * `SetDataFolderName` must therefore come before the first request for a content folder, because a
 * cached path does not follow a later change.
 */
#include "core/app/ApplicationUtils.h"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <thread>

#include "core/files/Directory.h"
#include "core/files/Path.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"

namespace veltrix::core {

namespace {

constexpr std::string_view kTolvaneData = "TolvaneData";
constexpr std::chrono::milliseconds kTestHang{7000};

/// Not engine state, because workers read it.
struct CachedFolders {
    std::string dataFolderName{kTolvaneData};
    /// The persistent folder that the four below were worked out for.
    std::string persistent;
    std::string saveDirectory;
    std::string opsSaveDirectory;
    std::string gameResources;
    std::string opsResources;
};

// Recursive, because `CachedFolder` calls `root` with the lock held and `AssetsDirectory` takes it
// again in `DataFolderName`. A plain mutex would deadlock there.
std::recursive_mutex sMutex;
CachedFolders sFolders;

/// Kept from its first use, so a later `DataFolderName` moves nothing; worked out again only for another persistent
/// folder, which a run never has, so that each test's files stay in its own.
std::string CachedFolder(std::string CachedFolders::* folder, std::string (*root)(), std::string_view name) {
    const std::scoped_lock lock(sMutex);
    if (std::string persistent = ApplicationUtils::PersistentDirectory(); persistent != sFolders.persistent) {
        // Replacing the whole record empties the four cached paths, so each is worked out anew on
        // its next request. Only the data folder name is carried over.
        sFolders = {.dataFolderName = sFolders.dataFolderName, .persistent = std::move(persistent)};
    }
    if ((sFolders.*folder).empty()) sFolders.*folder = Path::Combine(root(), name);
    return sFolders.*folder;
}

// A component past the end counts as 0, so "1.2" equals "1.2.0". One that cannot be read as a
// number gives nothing.
std::optional<int32_t> VersionComponent(const std::vector<std::string>& components, size_t index) {
    return index < components.size() ? ParseInt(components[index]) : 0;
}

}  // namespace

std::string ApplicationUtils::PersistentDirectory() {
    return Application::PersistentDataPath().string();
}

std::string ApplicationUtils::AssetsDirectory() {
    // With a persistent folder of /data/app/files and the default name, this gives
    // /data/app/TolvaneData.
    return Path::Combine(Path::GetDirectoryName(Path::GetFullPath(PersistentDirectory())), DataFolderName());
}

std::string ApplicationUtils::SaveDirectory() {
    return CachedFolder(&CachedFolders::saveDirectory, &PersistentDirectory, "save");
}

std::string ApplicationUtils::OpsSaveDirectory() {
    return CachedFolder(&CachedFolders::opsSaveDirectory, &PersistentDirectory, "save/ops");
}

std::string ApplicationUtils::GameResources() {
    return CachedFolder(&CachedFolders::gameResources, &AssetsDirectory, "resources/game");
}

std::string ApplicationUtils::OpsResources() {
    return CachedFolder(&CachedFolders::opsResources, &AssetsDirectory, "resources/ops");
}

std::string ApplicationUtils::DataFolderName() {
    const std::scoped_lock lock(sMutex);
    return sFolders.dataFolderName;
}

void ApplicationUtils::SetDataFolderName(std::string name) {
    const std::scoped_lock lock(sMutex);
    sFolders.dataFolderName = std::move(name);
    // Brings back the default name and an empty cache, so that a later engine run in the same
    // process does not inherit this run's folders.
    Engine::AtShutdown([] {
        const std::scoped_lock shutdownLock(sMutex);
        sFolders = {};
    });
}

bool ApplicationUtils::CreateDirectory(const std::string& path, std::string* error) {
    try {
        Directory::Create(path);
        return true;
    } catch (const std::exception& failure) {
        if (error) *error = failure.what();
        return false;
    }
}

int ApplicationUtils::CompareVersions(std::string_view first, std::string_view second) {
    // An empty version ranks below any other, even below "0".
    if (first.empty()) return second.empty() ? 0 : 1;
    if (second.empty()) return -1;

    const std::vector<std::string> firstComponents = Split(first, '.');
    const std::vector<std::string> secondComponents = Split(second, '.');
    for (size_t index = 0; index < std::max(firstComponents.size(), secondComponents.size()); ++index) {
        const std::optional<int32_t> ofFirst = VersionComponent(firstComponents, index);
        const std::optional<int32_t> ofSecond = VersionComponent(secondComponents, index);
        // An unreadable component ranks below every number. Two of them in the same place end the
        // comparison as equal, whatever follows.
        if (!ofFirst) return ofSecond ? 1 : 0;
        if (!ofSecond) return -1;
        // Components compare as numbers, not as text: for "1.9" and "1.10" the second pair is 9
        // and 10, so the result is 1.
        if (*ofFirst != *ofSecond) return *ofSecond > *ofFirst ? 1 : -1;
    }
    return 0;
}

int ApplicationUtils::CalculateChecksum(ByteView bytes) {
    // The unsigned sum may wrap, which leaves the remainder intact because 256 divides the
    // wrapping point. Bytes 200 and 100 add up to 300 and give 44.
    return static_cast<int>(std::accumulate(bytes.begin(), bytes.end(), 0u) % 256);
}

int ApplicationUtils::CalculateChecksum(std::string_view text) {
    const std::u32string wide = ToUtf32(text);
    // Each code point adds its four bytes, whose order does not matter to a sum: U+20AC adds 0x20
    // + 0xAC = 204.
    return CalculateChecksum(ByteView(reinterpret_cast<const uint8_t*>(wide.data()), wide.size() * sizeof(char32_t)));
}

bool ApplicationUtils::IsInternetConnection() {
    return Application::IsOnline();
}

void ApplicationUtils::GoToBackground() {
    Application::Minimize();
}

void ApplicationUtils::Quit() {
    Application::Quit();
}

void ApplicationUtils::OpenURL(const std::string& /*appUrl*/, const std::string& webUrl) {
    Application::OpenUrl(webUrl);
}

void ApplicationUtils::TestNonfatal() {
    throw std::runtime_error("TestNonfatal");
}

void ApplicationUtils::TestAnr() {
    std::this_thread::sleep_for(kTestHang);
}

void ApplicationUtils::TestCrash() {
    // The terminate handler sees the exception, as it would one that nobody caught.
    try {
        throw std::runtime_error("This is a test crash, ignore.");
    } catch (...) {
        std::terminate();
    }
}

}  // namespace veltrix::core
