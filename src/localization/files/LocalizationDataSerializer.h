#pragma once

#include "localization/files/LocalizationData.h"
#include "storage/SerializerFacade.h"

namespace veltrix::localization {

/// Reads and writes the binary form of a language file.
using LocalizationDataSerializer = storage::SerializerFacade<"LocalizationDataSerializer", LocalizationData>;

}  // namespace veltrix::localization
