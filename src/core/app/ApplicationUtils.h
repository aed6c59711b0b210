#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace veltrix::core {

/// The standard folders, and small operations on the application as a whole.
class ApplicationUtils {
public:
    // Any thread may ask for a folder. Asking creates nothing.

    static std::string PersistentDirectory();
    /// The content folder, beside the persistent one.
    static std::string AssetsDirectory();
    /// These four stay where they were first asked for; the content ones whatever `DataFolderName` becomes.
    static std::string SaveDirectory();
    static std::string OpsSaveDirectory();
    /// Downloaded content.
    static std::string GameResources();
    static std::string OpsResources();

    static std::string DataFolderName();
    static void SetDataFolderName(std::string name);

    /// Never throws; `error` receives what prevented it.
    static bool CreateDirectory(const std::string& path, std::string* error = nullptr);

    /// 1 when `second` is the newer version, -1 when `first` is, 0 when they are equal.
    static int CompareVersions(std::string_view first, std::string_view second);

    /// The sum of the bytes modulo 256; of a text, over its UTF-32 bytes.
    static int CalculateChecksum(ByteView bytes);
    static int CalculateChecksum(std::string_view text);

    static bool IsInternetConnection();
    static void GoToBackground();
    static void Quit();
    /// Always opens the web link.
    static void OpenURL(const std::string& appUrl, const std::string& webUrl);
    static bool IsCanOpenAppUrl(std::string_view /*appUrl*/) { return true; }
    static bool IsBuildOrSimulator() { return true; }

    // These exercise error, hang and crash reporting in test builds.

    [[noreturn]] static void TestNonfatal();
    static void TestAnr();
    [[noreturn]] static void TestCrash();
};

}  // namespace veltrix::core
