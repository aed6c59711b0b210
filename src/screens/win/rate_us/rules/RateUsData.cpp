/*
 * Places the rate-us record on disk: the local storage makes its wrapper for a fixed file name in
 * the module's folder under the ops save directory.
 */
#include "screens/win/rate_us/rules/RateUsData.h"

#include "core/app/ApplicationUtils.h"
#include "core/files/Path.h"
#include "screens/win/rate_us/RateUsConstants.h"
#include "storage/LocalStorage.h"

namespace veltrix::screens {

std::unique_ptr<RateUsDataWrapper> RateUsDataWrapper::Create(storage::LocalStorage& storage) {
    return storage.CreateDataWrapper<RateUsDataWrapper>(
        core::Path::Combine(core::ApplicationUtils::OpsSaveDirectory(), rate_us::kRateUsSaveFolderName),
        rate_us::kRateUsDataFileName);
}

}  // namespace veltrix::screens
