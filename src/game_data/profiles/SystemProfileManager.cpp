/*
 * Settles at initialisation when the game was installed, as which version, and whether this run is
 * the first after an update. `ValidateInstallData` fills and saves the stored record, and the
 * members that the getters serve are set from it. When user data is removed, the record is deleted
 * and the install facts in memory are emptied too.
 */
#include "game_data/profiles/SystemProfileManager.h"

#include "core/app/ApplicationUtils.h"
#include "core/container/ProjectContext.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "game_data/profiles/SystemProfileData.h"
#include "platform/app/IQuilAppController.h"
#include "storage/LazyDataWrapper.h"
#include "storage/LocalStorage.h"

namespace veltrix::game_data {

class SystemProfileDataWrapper final : public storage::LazyDataWrapper<SystemProfileData> {};

namespace {

/// The two top bits of a stored date give its kind.
constexpr int64_t kUtcKindFlag = 0x4000'0000'0000'0000;
constexpr int64_t kTicksMask = kUtcKindFlag - 1;

// Masks off the two kind bits and keeps the ticks. Text that does not parse counts as 0, and a
// value beyond the largest date also gives the zero date.
DateTime ParseInstallDate(const std::string& text) {
    const DateTime date{ParseInt64(text).value_or(0) & kTicksMask};
    return date <= DateTime::MaxValue() ? date : DateTime::MinValue();
}

}  // namespace

SystemProfileManager::SystemProfileManager(storage::LocalStorage& localStorage)
    : _wrapper(localStorage.CreateDataWrapper<SystemProfileDataWrapper>(core::ApplicationUtils::SaveDirectory(),
                                                                        "SystemProfileData")) {
    DependsOn<platform::IQuilAppController>();
}

SystemProfileManager::~SystemProfileManager() = default;

void SystemProfileManager::OnInitialize() {
    // Has to run before the two reads below: on a fresh install it is what fills in the date and
    // version they take.
    ValidateInstallData();
    _firstLaunchDate = ParseInstallDate(_wrapper->Data().installData);
    _installVersion = _wrapper->Data().installVersion;
    core::ProjectContext::Require<platform::IQuilAppController>().RemoveUserData.Subscribe(
        this, &SystemProfileManager::ClearAllUserData);
    SetInitialized();
}

void SystemProfileManager::ValidateInstallData() {
    SystemProfileData& data = _wrapper->Data();
    const std::string version = Application::Version();
    if (data.installData.empty()) data.installData = std::to_string(DateTime::UtcNow().ticks | kUtcKindFlag);
    // Compares before the lines below overwrite the stored versions. With "1.2" stored as last run
    // and "1.3" running, the previous version becomes "1.2" and the run counts as the first after
    // an update; the next start of "1.3" finds them equal and skips this.
    if (data.lastRunVersion != version) {
        // Early versions kept no last-run version. On a fresh install both are still empty.
        _previousVersion = data.lastRunVersion.empty() ? data.installVersion : data.lastRunVersion;
        _isFirstRunAfterUpdate = !_previousVersion.empty();
    }
    if (data.installVersion.empty()) data.installVersion = version;
    data.lastRunVersion = version;
    SaveData();
}

void SystemProfileManager::SaveData() {
    _wrapper->WriteAsync();
}

void SystemProfileManager::ClearAllUserData(Action onDone) {
    _wrapper->Delete();
    _installVersion.clear();
    _firstLaunchDate = DateTime::MinValue();
    onDone();
}

}  // namespace veltrix::game_data
