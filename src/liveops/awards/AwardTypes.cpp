/*
 * Gives award enums as text by their enumerators' names, so renaming an enumerator changes the
 * text.
 */
#include "liveops/awards/AwardTypes.h"

#include "engine/base/Enum.h"

namespace veltrix::awards {

std::string ToString(AwardBackendType type) {
    return EnumName(type);
}

std::string ToString(AwardsTabType tab) {
    return EnumName(tab);
}

}  // namespace veltrix::awards
