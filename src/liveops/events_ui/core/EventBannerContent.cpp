/*
 * Fills a banner's content from a bundle in a fixed order, view, texts, themes, and stops at the
 * first one that fails.
 */
#include "liveops/events_ui/core/EventBannerContent.h"

#include "themes/BundleThemesProvider.h"

namespace veltrix::events_ui {

std::string EventBannerContent::Load(const Bundle& bundle, const std::string& viewPath,
                                     const std::string& localizationsPath, const std::string& themesPath) {
    if (viewPath.empty()) return "Has no BannerView path";
    // Each member is set as soon as it is loaded, so after a failure the earlier ones stay filled:
    // only an empty result means all three are there.
    view = bundle.LoadTemplate(viewPath);
    if (!view || !BundleTemplate::HasBuilder(view->BuilderName())) return "Has no BannerView";
    texts = localization::LocalizationTextFiles::Load(bundle, localizationsPath);
    if (!texts) return "Has no Localization";
    themes = themes::BundleThemesProvider::Load(bundle, themesPath);
    if (!themes) return "Has no Themes";
    return {};
}

}  // namespace veltrix::events_ui
