#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/assets/Settings.h"
#include "engine/ui/builder/Element.h"
#include "liveops/events_ui/core/SubControllerThemes.h"
#include "localization/files/LocalizationFiles.h"
#include "storage/SerializerFacade.h"

namespace veltrix::events_ui {

/// "<Name>.asset" of an event type's Banner package: the asset names of its view, texts and themes.
template <storage::FacadeName Name>
struct CommonEventBannerData {
    static constexpr std::string_view kSettingsType{Name.text};

    std::string uiBannerPhonePath;
    std::string uiBannerTabletPath;
    std::string localizationsPath;
    std::string themesPath;
    /// Carried for the content's authors; the game does not read them.
    std::string bannerPhonePath;
    std::string bannerTabletPath;

    /// The tablet view where the package has one.
    const std::string& GetBannerPath(bool isTablet) const {
        return isTablet && !uiBannerTabletPath.empty() ? uiBannerTabletPath : uiBannerPhonePath;
    }

    static constexpr auto Schema() {
        using S = CommonEventBannerData;
        return engine::SettingsSchema{engine::Setting("UiBannerPhonePath", &S::uiBannerPhonePath),
                                      engine::Setting("UiBannerTabletPath", &S::uiBannerTabletPath),
                                      engine::Setting("LocalizationsPath", &S::localizationsPath),
                                      engine::Setting("ThemesPath", &S::themesPath),
                                      engine::Setting("BannerPhonePath", &S::bannerPhonePath),
                                      engine::Setting("BannerTabletPath", &S::bannerTabletPath)};
    }
};

/// What an event's Banner package brings: the carousel's view, the banner's texts and its themes.
struct EventBannerContent {
    std::shared_ptr<const BundleTemplate> view;
    localization::LocalizationFilesPtr texts;
    EventThemesProviderPtr themes;

    /// Loads them by the paths that the package's banner data names, and gives the first failure's text ("Has no
    /// BannerView path", "Has no BannerView", "Has no Localization", "Has no Themes"), or empty. A view that the game
    /// cannot build is no view: it would only show as a problem in the carousel.
    std::string Load(const Bundle& bundle, const std::string& viewPath, const std::string& localizationsPath,
                     const std::string& themesPath);
    /// The same by the bundle's banner data, the view for this device's class; "Has no BannerData" without it.
    template <storage::FacadeName Name>
    std::string Load(const Bundle& bundle, std::string_view dataName, bool isTablet) {
        const auto data = bundle.LoadSettings<CommonEventBannerData<Name>>(dataName);
        if (!data) return "Has no BannerData";
        return Load(bundle, data->GetBannerPath(isTablet), data->localizationsPath, data->themesPath);
    }
};

}  // namespace veltrix::events_ui
