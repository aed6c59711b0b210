#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/data/TournamentsRecords.h"
#include "net/http/BaseServerLink.h"
#include "net/transport/BackendAddress.h"
#include "ui/framework/windows/UiTemplate.h"
#include "ui/widgets/framework/WidgetData.h"

namespace veltrix::platform {
class IConfigController;
}

namespace veltrix::tournaments {

/// An extra award description: the picture of a trophy on one type of board.
struct AwardInfo {
    std::string resourceId;
    TrophyType type = TrophyType::None;
    LeaderboardType leaderboardType = LeaderboardType::None;
};

/// The widget templates that the win screen builds the tournament's widgets from.
struct TournamentsWidgetTemplates {
    ui::UiTemplate BaseWidgetTemplate;
    ui::UiTemplate PromoWidgetContentTemplate;
    ui::UiTemplate ProgressWidgetTemplate;
    ui::UiTemplate ProgressWidgetContentTemplate;
    ui::UiTemplate WalletChipsTemplate;
    ui::UiTemplate RewardBadgeTemplate;
    /// The locked look: the locked widget's whole content, and the progress widget's face before its unlock.
    ui::Element LockedWidgetContent;
    /// The progress widget's content for a widget id.
    std::function<widgets::WidgetContentDataPtr(const widgets::QuilWidgetId&)> CreateProgressContentData;

    /// The widget kit's frame, promo card, locked look, chips and badge.
    static TournamentsWidgetTemplates Standard();
    /// The slider kit's configurable page.
    static ui::UiTemplate StandardSliderPageContent();
};

/// The module's settings asset: the switch's default, fonts, templates, texts and display options, with the values
/// the editor would give it as defaults. The game sets it before `Initialize`; the controller keeps its own copy and
/// hands it out only as const, so it stays read-only while the module runs.
struct TournamentsSettings {
    bool IsTournamentsEnabled = true;
    /// The leaderboard nickname's fonts, bold and regular; a missing one leaves the label's own.
    engine::FontPtr MediumEngineFont;
    engine::FontPtr DefaultEngineFont;
    bool UseStars = true;
    bool UseSwipeForLeaderboards = true;
    /// The asset-service id downloaded when a tournament names none.
    std::string DefaultBundleDataName = "liveops/tournaments/tournaments_default.bundle";
    std::string CalibrationFinishKey = "tournaments_calibration_finish_description_points";
    std::string CalibrationOneLevelLeftKey = "tournaments_calibration_description_1";
    std::string CalibrationManyLevelsLeftKey = "tournaments_calibration_description";
    std::string BannerDescKey = "tournaments_banner_score";
    std::string WidgetCalibrationSingleLevelKey = "tournaments_widget_calibration_1";
    std::string WidgetCalibrationLevelKey = "tournaments_widget_calibration";
    /// The score row's names on the win-screen widget; empty ones leave the widget's own.
    std::string WidgetSecondRowMaxCustomKey;
    std::string WidgetSecondRowTotalCustomKey;
    std::string PromoPopupDescriptionKey = "tournaments_promo_popup_text_points";
    std::array<std::string, 3> TutorialDescKey = {"tournaments_tutorial_description_1",
                                                  "tournaments_tutorial_description_2",
                                                  "tournaments_tutorial_description_3"};
    /// The avatars promotion popup's text in place of its own for the avatar's give type; empty leaves its own.
    std::string AvatarsPromotionPopupCustomKey;
    int32_t PopUpSortingOrder = -1;
    int32_t ScreenSortingOrder = -1;
    /// The leaderboards' climb burst draws with it; none keeps the burst's own.
    engine::MaterialPtr ParticlesMaterial;
    std::vector<AwardInfo> CustomAwards;
    /// The content of the tutorial's and the popups' slider pages.
    ui::UiTemplate SliderPageContent = TournamentsWidgetTemplates::StandardSliderPageContent();
    /// What the win screen builds the tournament's widgets from.
    TournamentsWidgetTemplates WidgetTemplates = TournamentsWidgetTemplates::Standard();

    /// Each is on only at exactly 1.
    bool GetTournamentsEnabled(const platform::IConfigController& config) const;
    bool GetIsRankOnBannerEnabled(const platform::IConfigController& config) const;
    bool GetTournamentsNicknameChangeEnabled(const platform::IConfigController& config) const;
};

class TournamentsBundleData;

/// A developer's overrides asset; the module reads none of it, and a debug tool may.
struct TournamentsDebugSettings {
    std::shared_ptr<TournamentsBundleData> DebugBundleData;
    std::string DebugKaid = "100100";
    std::optional<std::string> DebugKuid;
    int32_t NextTimePopUpSkipInMinutes = 60;
};

enum class TournamentsServerTarget : int32_t { Develop = 0, Release = 1, Test = 2 };

/// Where the tournaments server is. Only the release address is used.
class TournamentsServerLink final : public net::BaseServerLink {
public:
    /// The path of the server's base on the back end.
    static constexpr std::string_view kBasePath = "/tournaments";

    std::string releaseUrl = net::BackendUrl(kBasePath);
    std::string developUrl = net::BackendUrl(kBasePath);
    std::string testUrl = net::BackendUrl(kBasePath);
    TournamentsServerTarget target = TournamentsServerTarget::Release;
    int timeoutSeconds = 5;

    std::string ModuleName() const override { return std::string(constants::kModuleName); }
    std::string GetLink() const override { return releaseUrl; }
    int GetTimeout() const override { return timeoutSeconds; }
    std::vector<int> GetRequestDelays() const override { return {}; }
};

}  // namespace veltrix::tournaments
