#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ids/QuilId.h"
#include "engine/assets/Settings.h"
#include "engine/tween/Ease.h"
#include "liveops/daily_challenge/model/DailyChallengeRecords.h"
#include "net/transport/BackendAddress.h"

namespace veltrix::daily_challenge {

enum class DailyChallengeBackendPlatform : int32_t { android, ios };

/// One shipped month, as the local catalogue lists it.
struct DailyChallengeLocalMonth {
    int Year = 0;
    int Month = 0;
    uint32_t FileId = 0;
    uint32_t AwardId = 0;
    uint32_t UpdatedAt = 0;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("Year", &DailyChallengeLocalMonth::Year),
                              Setting("Month", &DailyChallengeLocalMonth::Month),
                              Setting("FileId", &DailyChallengeLocalMonth::FileId),
                              Setting("AwardId", &DailyChallengeLocalMonth::AwardId),
                              Setting("UpdatedAt", &DailyChallengeLocalMonth::UpdatedAt)};
    }
};

/// The packs shipped with the application, so that any year plays offline.
struct DailyChallengeLocalContentSettings {
    static constexpr std::string_view kSettingsType = "DailyChallengeLocalContentSettings";

    DailyChallengeBackendPlatform Platform = DailyChallengeBackendPlatform::android;
    std::string Subfolder;
    bool IsRepeatable = true;
    std::vector<DailyChallengeLocalMonth> Months;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("Platform", &DailyChallengeLocalContentSettings::Platform),
                              Setting("Subfolder", &DailyChallengeLocalContentSettings::Subfolder),
                              Setting("IsRepeatable", &DailyChallengeLocalContentSettings::IsRepeatable),
                              Setting("Months", &DailyChallengeLocalContentSettings::Months)};
    }

    /// The catalogue of the shipped packs. A pack's CRC is that of its shipped file, so that a torn copy is caught.
    DailyChallengeBackendResponseModel Response() const;

    /// The built-in asset of that name, or null when it is missing or unsound.
    static std::shared_ptr<DailyChallengeLocalContentSettings> LoadBuiltIn(std::string_view name);
};

/// The folder of the shipped packs.
struct DailyChallengeLocalPath {
    /// The built-in files joined with "Tolvane", the module's id, the platform and the subfolder when not empty.
    static std::string GetStreamingAssetsContentPath(DailyChallengeBackendPlatform platform,
                                                     std::string_view subfolder);
    static std::string GetSettingsContentPath(std::string_view basePath,
                                              const DailyChallengeLocalContentSettings& settings);
};

struct DailyChallengeBannerId {
    uint32_t SystemId = 100002;
    uint32_t SubsystemId = 1;
    uint32_t ItemId = 1;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("SystemId", &DailyChallengeBannerId::SystemId),
                              Setting("SubsystemId", &DailyChallengeBannerId::SubsystemId),
                              Setting("ItemId", &DailyChallengeBannerId::ItemId)};
    }
};

/// The module's settings asset; the member initialisers are the values that the game ships.
struct DailyChallengeSettings {
    static constexpr std::string_view kSettingsType = "DailyChallengeSettings";

    bool UseOpenFade = true;
    Ease OpenFadeEase = Ease::InOutQuad;
    float OpenFadeDuration = 0.3f;
    /// The product's number at the content service, sent as "x-quil-kaid".
    int AppId = 4107;
    bool UseStaticData = false;
    int MonthBeforeInstallDate = 3;
    int InstallDateYear = 2021;
    int InstallDateMonth = 1;
    int RequestTimeoutConfigs = 10;
    int RequestServerTimeTimeout = 5;
    /// Seconds of every content request; 0 means none.
    int RequestTimeoutContent = 15;
    std::string ApiDevUrl = "http://127.0.0.1/";
    /// The content service's base.
    std::string Url = net::BackendUrl("/");
    bool UseCustomImagesForDays = false;
    std::string TutorialPages = "DailyChallengeTutorialPages";
    /// Play from local packs: no downloads or shipped-pack copies, and content without a file is accepted.
    bool UseCustomKvr = false;
    std::string LocalContentSettingsPath = "Tolvane/com.tolvane.dailychallenge/DailyChallengeLocalContentSettings.json";
    std::string ClickSoundId = "button_click";
    std::string DcBannerTemplatePhone = "DailyChallengeBannerPhone";
    std::string DcBannerTemplateTablet = "DailyChallengeBannerTablet";
    DailyChallengeBannerId BannerIdValue;

    static constexpr std::string_view kDevSubfolder = "dev";
    static constexpr std::string_view kProdSubfolder = "release";

    core::QuilId BannerId() const { return {BannerIdValue.SystemId, BannerIdValue.SubsystemId, BannerIdValue.ItemId}; }
    /// The tablet template on tablets, else the phone one.
    const std::string& DcBannerTemplate() const;
    /// Loaded on first use; null when the asset is missing.
    std::shared_ptr<DailyChallengeLocalContentSettings> LocalContentSettings() const;
    /// Replaces what `LocalContentSettings` gives, for tools and tests.
    void SetLocalContentSettings(std::shared_ptr<DailyChallengeLocalContentSettings> settings) const {
        _localContent = std::move(settings);
        _isLocalContentLoaded = true;
    }

    static constexpr auto Schema() {
        return SettingsSchema{Setting("UseOpenFade", &DailyChallengeSettings::UseOpenFade),
                              Setting("OpenFadeEase", &DailyChallengeSettings::OpenFadeEase),
                              Setting("OpenFadeDuration", &DailyChallengeSettings::OpenFadeDuration),
                              Setting("AppId", &DailyChallengeSettings::AppId),
                              Setting("UseStaticData", &DailyChallengeSettings::UseStaticData),
                              Setting("MonthBeforeInstallDate", &DailyChallengeSettings::MonthBeforeInstallDate),
                              Setting("InstallDateYear", &DailyChallengeSettings::InstallDateYear),
                              Setting("InstallDateMonth", &DailyChallengeSettings::InstallDateMonth),
                              Setting("RequestTimeoutConfigs", &DailyChallengeSettings::RequestTimeoutConfigs),
                              Setting("RequestServerTimeTimeout", &DailyChallengeSettings::RequestServerTimeTimeout),
                              Setting("RequestTimeoutContent", &DailyChallengeSettings::RequestTimeoutContent),
                              Setting("ApiDevUrl", &DailyChallengeSettings::ApiDevUrl),
                              Setting("Url", &DailyChallengeSettings::Url),
                              Setting("UseCustomImagesForDays", &DailyChallengeSettings::UseCustomImagesForDays),
                              Setting("TutorialPages", &DailyChallengeSettings::TutorialPages),
                              Setting("UseCustomKvr", &DailyChallengeSettings::UseCustomKvr),
                              Setting("LocalContentSettings", &DailyChallengeSettings::LocalContentSettingsPath),
                              Setting("ClickSoundId", &DailyChallengeSettings::ClickSoundId),
                              Setting("DcBannerTemplatePhone", &DailyChallengeSettings::DcBannerTemplatePhone),
                              Setting("DcBannerTemplateTablet", &DailyChallengeSettings::DcBannerTemplateTablet),
                              Setting("BannerId", &DailyChallengeSettings::BannerIdValue)};
    }

private:
    mutable std::shared_ptr<DailyChallengeLocalContentSettings> _localContent;
    mutable bool _isLocalContentLoaded = false;
};

/// Three layout values from the game to the calendar.
struct DailyChallengeCalendarUiSettings {
    float TopContentSizeInPercents = 0.34f;
    float TabBarHeightPhone = 56;
    float TabBarHeightTablet = 50;
};

}  // namespace veltrix::daily_challenge
