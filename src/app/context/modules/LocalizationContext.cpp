/*
 * Sets up the strings as soon as the native utilities are ready, and the fonts later, in a
 * callback on the resources provider. Both stages read the settings held as members of the
 * context.
 */
#include "app/context/modules/ModuleContexts.h"
#include "core/container/ProjectContext.h"
#include "localization/BuiltInLocalization.h"
#include "localization/controller/LocalizationController.h"
#include "localization/controller/LocalizationListener.h"
#include "localization/files/LocalizationTextFileProvider.h"
#include "localization/fonts/RichFontsController.h"
#include "net/asset_service/ResourcesProvider.h"
#include "platform/utils/IQuilUtils.h"
#include "ui/kit/text/RichMaterials.h"

namespace veltrix::app {

using namespace localization;
using core::ProjectContext;

LocalizationContext::LocalizationContext() {
    DependsOn<platform::IQuilUtils>();
}

void LocalizationContext::InitContainer() {
    kit::LocalizedRichMaterialSettings::SetInstance(_materialSettings);
    const CultureInfoConfig* const cultures = BindNew<CultureInfoConfig>(_cultureInfoConfig);
    LanguageDetector* const detector =
        Bind<ILanguageDetector>(std::make_shared<LanguageDetector>(ProjectContext::Require<platform::IQuilUtils>()));

    const auto provider = std::make_shared<LocalizationTextFileProvider>(
        detector, _localizationRichFiles, *cultures,
        LocalizationSettingsChecker(_localizationRichFiles, _richFontsControllerSettings));
    const auto controller = std::make_shared<LocalizationController>(provider);
    // The controller is built on the provider, so the provider is initialized first, and both are
    // ready before anyone can find them in the container.
    provider->Initialize();
    controller->Initialize();
    Bind(controller);
    Bind<LocalizationControllerBase>(controller);
    Bind<ILocalizationController>(controller);
    Bind<core::ILocalizationListener>(std::make_shared<LocalizationListener>(controller.get()));

    // The fonts cannot simply add the resources provider to DependsOn: KgasContext, which binds
    // it, waits for the listener bound just above, so each context would wait for the other and
    // neither would start.
    ProjectContext::AddCallback<net::ResourcesProvider>({this, &LocalizationContext::BindFonts});
}

void LocalizationContext::BindFonts(net::ResourcesProvider& resources) {
    const auto fonts =
        std::make_shared<RichFontsController>(*LocalizationController::Instance(), _richFontsControllerSettings,
                                              RichFontsControllerSetup{&resources, _dynamicMaterials});
    fonts->Initialize();
    Bind<RichFontsControllerBase>(fonts);
}

}  // namespace veltrix::app
