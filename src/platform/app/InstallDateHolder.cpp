#include "platform/app/InstallDateHolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/scene/Application.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/store/WrapperSaveHelper.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[app]");

namespace {

constexpr const char* kKey = "install_date";

DateTime DataFolderCreationTime() {
    struct statx status{};
    const bool isKnown = statx(AT_FDCWD, Application::PersistentDataPath().c_str(), 0, STATX_BTIME, &status) == 0 &&
                         (status.stx_mask & STATX_BTIME) != 0;
    return isKnown ? DateTime::FromUnixSeconds(status.stx_btime.tv_sec) : DateTime::UtcNow();
}

StoredDate CurrentInstallDate() {
    const auto milliseconds = AndroidInvoker::CallStatic<int64_t>(AndroidModule::QuilUtils, "GetInstallDate", kLogTag);
    if (milliseconds == -1) return {DataFolderCreationTime().ToLocalTime(), DateKind::Local};
    return {DateTime::FromUnixMilliseconds(milliseconds), DateKind::Utc};
}

}  // namespace

InstallDateHolder::InstallDateHolder() {
    const WrapperSaveHelper store(0);
    StoredDate date;
    if (!store.TryToRead(kKey, date)) {
        date = CurrentInstallDate();
        store.Save(kKey, date);
    }
    _value = date.ToUtc();
}

DateTime InstallDateHolder::Value() const {
    // A first run with the clock far ahead stored that date for good, and every "days since install" condition and
    // calendar built on it waited for the false date after the clock was put right. The present replaces it, in the
    // store too, so that the days then count from a date that was real.
    const DateTime now = DateTime::UtcNow();
    if (_value > now) {
        _value = now;
        WrapperSaveHelper(0).Save(kKey, StoredDate{now, DateKind::Utc});
    }
    return _value;
}

}  // namespace veltrix::platform
