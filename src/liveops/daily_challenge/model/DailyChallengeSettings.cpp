/*
 * Turns the settings for shipped content into a catalogue of the same form as the backend's, and
 * supplies the folder paths of those packs. The local settings are parsed from a built-in asset on
 * first request and then kept. Catalogue and path builder share one folder rule, so the files
 * whose CRCs are computed are those the path leads to.
 */
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"

#include "core/hashing/CrcCalculator.h"
#include "core/screen/ScreenUtils.h"
#include "engine/assets/BuiltInAssets.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"

namespace veltrix::daily_challenge {

namespace {

// The result is relative to the root of the built-in files; an empty subfolder adds no trailing
// slash.
std::string RelativePackFolder(DailyChallengeBackendPlatform platform, std::string_view subfolder) {
    std::string folder =
        fmt::format("{}/{}/{}", constants::kStreamingPacksFolder, constants::kPackageId, EnumName(platform));
    if (!subfolder.empty()) folder += "/" + std::string(subfolder);
    return folder;
}

}  // namespace

DailyChallengeBackendResponseModel DailyChallengeLocalContentSettings::Response() const {
    DailyChallengeBackendResponseModel response{.IsRepeatable = IsRepeatable};
    const std::string folder = RelativePackFolder(Platform, Subfolder);
    for (const DailyChallengeLocalMonth& month : Months) {
        // A pack's file is named by its id in decimal, so id 12 is read from "12" in the folder
        // and listed with that as its Url.
        const std::string url = std::to_string(month.FileId);
        const auto bytes = BuiltInAssets::ReadBytes(folder + "/" + url);
        response.Content.push_back(
            {.Date = DateTimeExtensions::ToUnixTimestamp(DateTime::From(month.Year, month.Month, 1)),
             .FileId = month.FileId,
             .AwardId = month.AwardId,
             .UpdatedAt = month.UpdatedAt});
        // An unreadable file still gets its entry, with CRC 0, so contents and files stay paired.
        // Every call reads all the packs again.
        response.Files.push_back({.FileId = month.FileId,
                                  .Url = url,
                                  .Crc = bytes ? core::CrcCalculator::GetCrc(*bytes) : 0,
                                  .UpdatedAt = month.UpdatedAt});
    }
    return response;
}

std::shared_ptr<DailyChallengeLocalContentSettings> DailyChallengeLocalContentSettings::LoadBuiltIn(
    std::string_view name) {
    const std::optional<std::string> text = BuiltInAssets::ReadText(name);
    if (!text) return nullptr;
    // A malformed asset is logged and treated like a missing one, so callers only have to handle
    // null.
    try {
        return SettingsTypes::Parse<DailyChallengeLocalContentSettings>(*text);
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("[dc] {}: {}", name, error.what()));
        return nullptr;
    }
}

std::string DailyChallengeLocalPath::GetStreamingAssetsContentPath(DailyChallengeBackendPlatform platform,
                                                                   std::string_view subfolder) {
    return (BuiltInAssets::Root() / RelativePackFolder(platform, subfolder)).string();
}

std::string DailyChallengeLocalPath::GetSettingsContentPath(std::string_view basePath,
                                                            const DailyChallengeLocalContentSettings& settings) {
    // The base path stands in for everything before the platform, so no package id is added:
    // "packs", android and "dev" give "packs/android/dev".
    std::string path = fmt::format("{}/{}", basePath, EnumName(settings.Platform));
    if (!settings.Subfolder.empty()) path += "/" + settings.Subfolder;
    return path;
}

const std::string& DailyChallengeSettings::DcBannerTemplate() const {
    return core::ScreenUtils::IsTablet() ? DcBannerTemplateTablet : DcBannerTemplatePhone;
}

std::shared_ptr<DailyChallengeLocalContentSettings> DailyChallengeSettings::LocalContentSettings() const {
    // A separate flag marks the load as done, because null is a valid outcome: a failed load is
    // not repeated on each call.
    if (!_isLocalContentLoaded) {
        _localContent = DailyChallengeLocalContentSettings::LoadBuiltIn(LocalContentSettingsPath);
        _isLocalContentLoaded = true;
    }
    return _localContent;
}

}  // namespace veltrix::daily_challenge
