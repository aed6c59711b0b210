#pragma once

namespace veltrix::core {
class IDataProvider;
}

namespace veltrix::screens {

class RateUsDataWrapper;

/// Makes the record out of the preference keys of older versions, unless it exists. The keys go once it is written.
void MigrateRateUsToLocalStorage(core::IDataProvider& preferences, RateUsDataWrapper& record);

}  // namespace veltrix::screens
