#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/container/KInitializeBase.h"
#include "engine/base/DateTime.h"

namespace veltrix::storage {
class LocalStorage;
}

namespace veltrix::game_data {

class SystemProfileDataWrapper;

/// The facts of this installation, settled when the service initialises.
class SystemProfileManager final : public core::KInitializeBase {
public:
    explicit SystemProfileManager(storage::LocalStorage& localStorage);
    ~SystemProfileManager() override;

    /// In UTC; the zero date when it is unknown.
    DateTime FirstLaunchDate() const { return _firstLaunchDate; }
    const std::string& InstallVersion() const { return _installVersion; }
    bool IsFirstRunAfterUpdate() const { return _isFirstRunAfterUpdate; }
    /// Empty unless this is the first run after an update.
    const std::string& PreviousVersion() const { return _previousVersion; }

    // These change this run's view only; the stored record keeps what the start settled.
    void SetFirstLaunchDate(DateTime date) { _firstLaunchDate = date; }
    void SetInstallVersion(std::string version) { _installVersion = std::move(version); }
    void SetIsFirstRunAfterUpdate(bool isFirstRun) { _isFirstRunAfterUpdate = isFirstRun; }
    void SetPreviousVersion(std::string version) { _previousVersion = std::move(version); }

    void SaveData();
    void ClearAllUserData(Action onDone);

private:
    void OnInitialize() override;
    void ValidateInstallData();

    std::unique_ptr<SystemProfileDataWrapper> _wrapper;
    DateTime _firstLaunchDate;
    std::string _installVersion;
    bool _isFirstRunAfterUpdate = false;
    std::string _previousVersion;
};

}  // namespace veltrix::game_data
