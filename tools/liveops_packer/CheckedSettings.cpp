/*
 * Registers the settings types of several live-ops features with SettingsTypes, and ties the
 * postcard's templates to the types that hold their parameters. RegisterCheckedSettings is the way
 * in: it registers the theme, tournament and preparation types, calls the postcard's own function,
 * and ends with the map event. Plain settings need just the Register call. A postcard template
 * also needs its name passed on with the name of the registered type, so there the result of
 * Register is used at once.
 */
#include "bundle_packer/BundlePacker.h"
#include "liveops/map/packages/MapSimplePackageData.h"
#include "liveops/postcard/PostcardSettings.h"
#include "liveops/postcard/packages/PostcardEventPackages.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"
#include "liveops/postcard/ui_controller/PostcardWindows.h"
#include "liveops/preparation/PreparationResources.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"
#include "liveops/tournaments/resources/TournamentsBundleData.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops_packer/PackModule.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::liveops_packer {

namespace {

/// The postcard's package descriptors and settings files, and the parameters of the templates that its screens
/// build from their builder's settings type.
void RegisterPostcardSettings() {
    using namespace postcard;
    // These types stand for settings without a template of their own, so what Register returns is
    // not needed. A type that describes a template's parameters belongs in the second group below,
    // where it is paired with the template's name.
    SettingsTypes::Register<PostcardEventBannerData>();
    SettingsTypes::Register<PostcardEventBundleData>();
    SettingsTypes::Register<PostcardEventPostcardSpritesScriptable>();
    SettingsTypes::Register<PostcardEventPromoWidgetScriptable>();
    SettingsTypes::Register<PostcardEventWalletWidgetScriptableData>();
    SettingsTypes::Register<PostcardLocalizationSwapDictData>();
    SettingsTypes::Register<PostcardUiSceneSettingsScriptable>();
    SettingsTypes::Register<PostcardEventScreenSettingsScriptable>();
    SettingsTypes::Register<PostcardLevelViewSettings>();
    SettingsTypes::Register<PostcardEventAppIconScriptableData>();
    SettingsTypes::Register<PostcardEventRewardsSliderPagesScriptable>();
    SettingsTypes::Register<PostcardTutorialSliderPagesScriptable>();
    SettingsTypes::Register<PostcardPopupBackgroundScriptable>();

    // Register runs first, as the argument of this call, and the type it returns supplies the name
    // for the check. So a template cannot be tied here to a type that was not registered.
    const auto builder = [](std::string name, const SettingsTypes::Type& type) {
        // The link between template and type is made by two strings. The compiler checks that the
        // type exists, but not the spelling of the template's name, so a renamed template has to
        // be changed here by hand.
        bundle_packer::CheckTemplateParameters(std::move(name), type.name);
    };
    builder("PostcardEventScreen", SettingsTypes::Register<PostcardEventScreenViewSettings>());
    builder("PostcardStageView", SettingsTypes::Register<PostcardStageViewSettings>());
    // This type is not the PostcardLevelViewSettings registered above: the two names differ by one
    // word, and both registrations are needed.
    builder("PostcardLevelView", SettingsTypes::Register<PostcardLevelViewTemplateSettings>());
    builder("PostcardTileDecoration", SettingsTypes::Register<PostcardTileDecorationSettings>());
    // Two templates share one settings type. Register is called again for the second name, so this
    // relies on a repeated registration of the same type giving back a usable result. The loops
    // further down do the same with two or three names.
    for (const char* name : {"PostcardParticleMaker", "PostcardParticleMakerNew"})
        builder(name, SettingsTypes::Register<PostcardParticleMakerSettings>());
    builder("PostcardGetMorePopupContent", SettingsTypes::Register<PostcardGetMorePopupContentSettings>());
    for (const char* name : {"PostcardFinishContent", "PostcardFinishPopupContentWin", "PostcardPromoContent"})
        builder(name, SettingsTypes::Register<PostcardFinishContentSettings>());
    builder("PostcardPromoWithGradientContent", SettingsTypes::Register<PostcardPromoWithGradientContentSettings>());
    builder("PostcardGradualLaunchLockedPopupContent",
            SettingsTypes::Register<PostcardGradualLaunchLockedPopupContentSettings>());
    builder("PostcardTutorialStep1", SettingsTypes::Register<PostcardTutorialStep1Settings>());
    for (const char* name : {"PostcardTutorialPage", "PostcardTutorialPageWithAppIcon"})
        builder(name, SettingsTypes::Register<PostcardTutorialPageSettings>());
    // All three pages take their parameters from one type, so a change to it has to suit each of
    // these templates. A new variant with the same parameters needs just its name in the list.
    for (const char* name : {"PostcardEventRewardSliderPage", "PostcardEventRewardSliderPageAward",
                             "PostcardEventRewardSliderPageCounted"})
        builder(name, SettingsTypes::Register<PostcardRewardSliderPageSettings>());
    for (const char* name :
         {"PostcardEventUiBanner", "PostcardEventBannerStateActive", "PostcardEventBannerStateLocked"})
        builder(name, SettingsTypes::Register<PostcardBannerSettings>());
    builder("PostcardWinScreenWidgetContent", SettingsTypes::Register<PostcardWinScreenWidgetSettings>());
}

}  // namespace

// The calls do not use each other's results, so a new type can be added beside those of its
// feature. It has to be named here or in the postcard's function to be registered by this code.
void RegisterCheckedSettings() {
    SettingsTypes::Register<themes::ThemesProviderSettings>();
    SettingsTypes::Register<tournaments::TournamentsBundleDataSettings>();
    SettingsTypes::Register<tournaments::TournamentsPopupsPagesScriptable>();
    SettingsTypes::Register<tournaments::TournamentsNextTimePopupScriptable>();
    SettingsTypes::Register<tournaments::TournamentsTutorialPagesScriptable>();
    SettingsTypes::Register<preparation::EventPreparationFieldSettings>();
    SettingsTypes::Register<preparation::EventPreparationFieldTabletSettings>();
    SettingsTypes::Register<preparation::EventPreparationSpritesSettings>();
    SettingsTypes::Register<preparation::EventPreparationSpritesGroupsSettings>();
    SettingsTypes::Register<preparation::EventPreparationWalletAnimationSettings>();
    SettingsTypes::Register<preparation::EventPreparationData>();
    SettingsTypes::Register<preparation::EventPreparationBannerData>();
    RegisterPostcardSettings();

    // The map event's packages.
    SettingsTypes::Register<map::MapSimpleEventBannerData>();
    SettingsTypes::Register<map::MapSimpleEventBundleData>();
    SettingsTypes::Register<map::MapSimpleEventScreenSettingsScriptable>();
    SettingsTypes::Register<map::MapSimpleEventPromoWidgetScriptable>();
    SettingsTypes::Register<map::MapSimpleUiSceneSettingsScriptable>();
}

}  // namespace veltrix::liveops_packer
