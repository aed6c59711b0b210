/*
 * Binds the banner registry ahead of the library, so it starts first; no awaited types are listed.
 */
#include "app/context/modules/ModuleContexts.h"
#include "liveops/banners/BannersSystemsLibrary.h"
#include "liveops/banners/IBannersProvider.h"

namespace veltrix::app {

void LiveOpsContext::InitContainer() {
    BindNew<banners::BannersProvidersRegistry>();
    BindNew<banners::BannersSystemsLibrary>();
}

}  // namespace veltrix::app
