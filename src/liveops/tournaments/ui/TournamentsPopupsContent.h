#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Settings.h"
#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::engine {
class BundleTemplate;
class Sprite;
}  // namespace veltrix::engine

namespace veltrix::tournaments {

class TournamentsController;

/// A picture page of a slider popup.
struct TournamentsPopupPageData {
    float ContentHeight = 160;
    Vec2 SubContentSize{140, 140};
    /// A sprite of the bundle.
    std::string Icon;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("ContentHeight", &TournamentsPopupPageData::ContentHeight),
                              Setting("SubContentSize", &TournamentsPopupPageData::SubContentSize),
                              Setting("Icon", &TournamentsPopupPageData::Icon)};
    }
};

struct TournamentsPopupsPagesScriptable {
    static constexpr std::string_view kSettingsType = "TournamentsPopupsPagesScriptable";

    TournamentsPopupPageData CalibrationPage;
    /// The template of the medal card.
    std::string AwardPage;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("CalibrationPage", &TournamentsPopupsPagesScriptable::CalibrationPage),
                              Setting("AwardPage", &TournamentsPopupsPagesScriptable::AwardPage)};
    }
};

struct NextTimePopupContentSettings {
    std::string TitleKey;
    std::string DescriptionKey;
    std::string ContentSprite;
    Vec2 ContentSize{140, 140};
    float PopupHeight = 420;
    float QuilContentHeight = 160;

    static constexpr auto Schema() {
        using S = NextTimePopupContentSettings;
        return SettingsSchema{
            Setting("TitleKey", &S::TitleKey),           Setting("DescriptionKey", &S::DescriptionKey),
            Setting("ContentSprite", &S::ContentSprite), Setting("ContentSize", &S::ContentSize),
            Setting("PopupHeight", &S::PopupHeight),     Setting("QuilContentHeight", &S::QuilContentHeight)};
    }
};

struct TournamentsNextTimePopupScriptable {
    static constexpr std::string_view kSettingsType = "TournamentsNextTimePopupScriptable";

    NextTimePopupContentSettings NextTimeSettings;
    std::optional<NextTimePopupContentSettings> TournamentEnded;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("NextTimeSettings", &TournamentsNextTimePopupScriptable::NextTimeSettings),
                              Setting("TournamentEnded", &TournamentsNextTimePopupScriptable::TournamentEnded)};
    }
};

struct TournamentsTutorialPageData {
    /// Into the settings' list of tutorial texts.
    int32_t Index = 0;
    Vec2 SubContentSize{140, 140};
    std::string Icon;

    static constexpr auto Schema() {
        return SettingsSchema{Setting("Index", &TournamentsTutorialPageData::Index),
                              Setting("SubContentSize", &TournamentsTutorialPageData::SubContentSize),
                              Setting("Icon", &TournamentsTutorialPageData::Icon)};
    }
};

struct TournamentsTutorialPagesScriptable {
    static constexpr std::string_view kSettingsType = "TournamentsTutorialPagesScriptable";

    float ContentHeight = 200;
    std::vector<TournamentsTutorialPageData> TutorialPagesCup;
    std::vector<TournamentsTutorialPageData> TutorialPagesStars;

    static constexpr auto Schema() {
        using S = TournamentsTutorialPagesScriptable;
        return SettingsSchema{Setting("ContentHeight", &S::ContentHeight),
                              Setting("TutorialPagesCup", &S::TutorialPagesCup),
                              Setting("TutorialPagesStars", &S::TutorialPagesStars)};
    }
};

/// The assets of the current tournament's bundle that the popups load when they open; each is none without a bundle
/// or when the bundle lacks it.
struct TournamentsUiAssets {
    static std::shared_ptr<TournamentsPopupsPagesScriptable> PopupsPages(const TournamentsController& controller);
    static std::shared_ptr<TournamentsNextTimePopupScriptable> NextTime(const TournamentsController& controller);
    static std::shared_ptr<TournamentsTutorialPagesScriptable> TutorialPages(const TournamentsController& controller);
    static std::shared_ptr<engine::Sprite> Sprite(const TournamentsController& controller, const std::string& path);
    /// A template of the bundle that makes a `T`.
    template <class T>
    static ui::UiTemplate Template(const TournamentsController& controller, const std::string& path) {
        return ui::UiTemplate::FromBundle<T>(LoadTemplate(controller, path));
    }
    /// The bundle's page of one won award in the finish windows: `AwardPageTemplateAvatar` or `AwardPageTemplate`.
    static ui::UiTemplate AwardPage(const TournamentsController& controller, bool avatar);
    /// The bundle's maintenance popup block.
    static ui::UiTemplate MaintenanceContent(const TournamentsController& controller);

    /// The bundle's builders for its templates; each call after the first does nothing.
    static void RegisterTemplates();

private:
    static std::shared_ptr<const engine::BundleTemplate> LoadTemplate(const TournamentsController& controller,
                                                                      const std::string& path);
};

}  // namespace veltrix::tournaments
