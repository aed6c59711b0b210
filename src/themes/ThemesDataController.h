#pragma once

#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"

namespace veltrix::core {
class IDataProvider;
}

namespace veltrix::themes {

/// Keeps the current theme's id, in a file of four bytes. Failures are reported, never thrown.
class ThemesDataController {
public:
    explicit ThemesDataController(Callback<int> onThemeChanged);

    int CurrentTheme() const { return _currentThemeId; }
    /// A change is saved before anybody is told.
    void SetCurrentTheme(int themeId);

    bool IsSaveFileExist() const;
    /// Until there is a file, the id may come from the record that older versions kept in `migrationSource`.
    void Load(core::IDataProvider* migrationSource);
    void Save() const;

private:
    bool TryMigrate(core::IDataProvider* source);
    Bytes GetBytes() const;
    /// What is wrong with the bytes, if anything.
    std::optional<std::string> TryFromBytes(ByteView bytes);

    std::string _saveDirectoryPath;
    std::string _fileSavePath;
    int32_t _currentThemeId = 0;
    Callback<int> _onThemeChanged;
};

}  // namespace veltrix::themes
