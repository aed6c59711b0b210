/*
 * Puts the rate-us module together and offers it to the rest of the game through the container.
 * The constructor names the services to wait for. InitContainer then collects them into one
 * bundle, builds the controller around it with the game's window adapter, initializes it and binds
 * it.
 */
#include "app/context/modules/ModuleContexts.h"
#include "app/context/modules/RateUsUIAdapter.h"
#include "core/container/ProjectContext.h"
#include "core/data/IDataProvider.h"
#include "core/json/JsonProvider.h"
#include "net/asset_service/ResourcesProvider.h"
#include "platform/config/IConfigController.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "screens/win/rate_us/RateUsController.h"
#include "storage/LocalStorage.h"

namespace veltrix::app {

using namespace localization;
using namespace platform;
using namespace screens;
using core::ProjectContext;

// The localization, fonts and culture types are listed because InitContainer needs them for the
// texts part of the bundle.
RateUsContext::RateUsContext() {
    DependsOn<core::IDataProvider, core::IJsonProvider, IConfigController, IQuilUtils, net::ResourcesProvider,
              ILanguageDetector, LocalizationControllerBase, RichFontsControllerBase, CultureInfoConfig,
              storage::LocalStorage>();
}

void RateUsContext::InitContainer() {
    const RateUsServices services{
        .preferences = ProjectContext::Require<core::IDataProvider>(),
        .jsonProvider = ProjectContext::Require<core::IJsonProvider>(),
        .remoteConfig = ProjectContext::Require<IConfigController>(),
        .utils = ProjectContext::Require<IQuilUtils>(),
        .zendesk = ProjectContext::Require<IQuilZendesk>(),
        .storage = ProjectContext::Require<storage::LocalStorage>(),
        .texts = {ProjectContext::Require<net::ResourcesProvider>(), ProjectContext::Require<ILanguageDetector>(),
                  ProjectContext::Require<LocalizationControllerBase>(),
                  ProjectContext::Require<RichFontsControllerBase>(), ProjectContext::Require<CultureInfoConfig>()}};
    // The config and font settings are value-initialized, so the module runs with the defaults of
    // those types.
    const auto controller =
        std::make_shared<RateUsController>(RateUsConfig{}, RateUsUIAdapter{}, services, RateUsFontsSettings{});
    // Initialized before it is bound, so whoever obtains IRateUs from the container gets a
    // controller that has been through Initialize.
    controller->Initialize();
    BindWithImplementation<game_services::IRateUs>(controller);
    // The inner controller is bound by plain pointer under its own type, beside the interface.
    Bind(&controller->Controller());
}

}  // namespace veltrix::app
