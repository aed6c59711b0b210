/*
 * Carries out the device's side of rate-us: the delayed Android rating dialog and the store page.
 */
#include "screens/win/rate_us/NativeRateUsProviders.h"

#include "core/app/ApplicationUtils.h"
#include "engine/scene/Application.h"
#include "engine/scene/Routine.h"
#include "platform/device/NativeDevice.h"

namespace veltrix::screens {

void NativeRateUsProviderAndroid::ShowRateDialog(int32_t delayMilliseconds) {
    // Dividing by 1000.0 keeps fractions of a second: 500 ms becomes 0.5, where integer division
    // would give 0.
    CallAfter(delayMilliseconds / 1000.0, {this, [] { platform::RateUsHelper::ShowRateUsDialog(); }});
}

bool NativeRateUsProviderAndroid::OpenAppInPlayStore() {
    platform::RateUsHelper::OpenAppInPlayStore(Application::Identifier());
    return true;
}

bool NativeRateUsProviderIos::OpenAppInPlayStore() {
    return core::ApplicationUtils::IsInternetConnection();
}

}  // namespace veltrix::screens
