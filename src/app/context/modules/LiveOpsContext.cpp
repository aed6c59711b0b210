#include "app/context/modules/ModuleContexts.h"
#include "liveops/events_ui/banners/BannersSystemsLibrary.h"
#include "liveops/events_ui/banners/IBannersProvider.h"

namespace veltrix::app {

void LiveOpsContext::InitContainer() {
    BindNew<liveops::BannersProvidersRegistry>();
    BindNew<liveops::BannersSystemsLibrary>();
}

}  // namespace veltrix::app
