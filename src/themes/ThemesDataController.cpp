/*
 * Holds the current theme's id and mirrors it in a small binary file. `Load` first tries to
 * migrate an older record and otherwise reads the file; neither path calls `_onThemeChanged`,
 * which only `SetCurrentTheme` does. Exceptions from files and from the migration source are
 * caught and sent to analytics. A failed load therefore leaves the id as it was, and a failed save
 * leaves the new id in memory only.
 */
#include "themes/ThemesDataController.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/app/ApplicationUtils.h"
#include "core/data/IDataProvider.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "engine/base/TypeKey.h"
#include "platform/analytics/ModuleAnalytics.h"

namespace veltrix::themes {

namespace {

using enum platform::HandledExceptionReason;

constexpr platform::ModuleAnalytics kAnalytics{"themes", "1.3.0"};
// This and the next name form the path on disk; if either changes, themes already saved are no
// longer found.
constexpr std::string_view kSaveDirectory = "com.tolvane.themes";
constexpr std::string_view kFileSave = "themes";
constexpr const char* kLegacyKey = "ThemeManager.Data";
constexpr size_t kMaxMessageLength = 128;

void Report(std::string_view source, platform::HandledExceptionReason reason, const std::string& message,
            std::string_view object = {}) {
    kAnalytics.SendGameHandledException(source, reason, object, Truncate(message, kMaxMessageLength));
}

std::string Describe(std::string_view step, const std::exception& failure) {
    return std::string(step) + failure.what();
}

}  // namespace

// `_fileSavePath` is built from `_saveDirectoryPath`, so the directory must stay declared before
// it in the class.
ThemesDataController::ThemesDataController(Callback<int> onThemeChanged)
    : _saveDirectoryPath(core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), kSaveDirectory)),
      _fileSavePath(core::Path::Combine(_saveDirectoryPath, kFileSave)),
      _onThemeChanged(std::move(onThemeChanged)) {}

void ThemesDataController::SetCurrentTheme(int themeId) {
    // `exchange` stores the new id and returns the old one. Going from 0 to 2 saves 2 and passes
    // it on; setting 2 again does neither. The id has to be stored before `Save`, which reads it
    // through `GetBytes`.
    if (std::exchange(_currentThemeId, themeId) == themeId) return;
    Save();
    _onThemeChanged(themeId);
}

bool ThemesDataController::IsSaveFileExist() const {
    return core::File::Exists(_fileSavePath);
}

void ThemesDataController::Load(core::IDataProvider* migrationSource) {
    // A successful migration has already set the id and tried to save it, so the file is not read.
    // With neither record nor file, the id stays as it was, at first 0.
    if (TryMigrate(migrationSource) || !IsSaveFileExist()) return;
    try {
        if (const auto error = TryFromBytes(core::File::ReadAllBytes(_fileSavePath))) {
            Report(_saveDirectoryPath, converting_exception, "Load: parse from bytes error:" + *error);
        }
    } catch (const std::exception& failure) {
        Report(_saveDirectoryPath, read_exception, Describe("Load: read exception", failure));
    }
}

void ThemesDataController::Save() const {
    try {
        core::Directory::Create(_saveDirectoryPath);
    } catch (const std::exception& failure) {
        // Without its directory the file cannot be written, so the write is not tried.
        return Report(_saveDirectoryPath, write_exception, Describe("Save: Create directory exception", failure));
    }
    try {
        core::File::WriteAllBytes(_fileSavePath, GetBytes());
    } catch (const std::exception& failure) {
        Report(_fileSavePath, write_exception, Describe("Save: WriteAllBytes exception", failure));
    }
}

bool ThemesDataController::TryMigrate(core::IDataProvider* source) {
    // An existing file always wins over the old record. If the save after a migration fails and
    // leaves no file, the next `Load` given a source migrates again.
    if (!source || IsSaveFileExist()) return false;
    try {
        const Json record = source->GetValue<Json>(kLegacyKey);
        if (record.is_null()) return false;
        // A record without this field counts as theme 0 and is still migrated; one of the wrong
        // shape throws and is reported below.
        _currentThemeId = record.value("CurrentTheme", 0);
    } catch (const std::exception& failure) {
        Report(TypeKey::OfObject(*source).Name(), converting_exception, Describe("Migrate:", failure), kLegacyKey);
        return false;
    }
    Save();
    return true;
}

// Lowest byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0. `TryFromBytes` must
// use the same order.
Bytes ThemesDataController::GetBytes() const {
    const auto id = static_cast<uint32_t>(_currentThemeId);
    return {uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)};
}

std::optional<std::string> ThemesDataController::TryFromBytes(ByteView bytes) {
    // Only the first four bytes matter; any beyond them are ignored.
    if (bytes.size() < sizeof(int32_t)) return fmt::format("bytes array is too small. len: {}", bytes.size());
    // The bytes 2, 1, 0, 0 give 2 | 256, which is 258. A fourth byte of 128 or more makes the id
    // negative, and it is refused before the current one is touched.
    const int32_t id = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
    if (id < 0) return fmt::format("from bytes have wrong value: {}", id);
    _currentThemeId = id;
    return std::nullopt;
}

}  // namespace veltrix::themes
