/*
 * Picks one of two ways to shape Arabic: text with tags to keep goes through ArabicTaggedString,
 * which calls back here for each stretch between tags, and the rest goes straight to the core
 * tool.
 */
#include "localization/rtl/ArabicFixer.h"

#include "core/text/ArabicFixerTool.h"
#include "localization/rtl/ArabicTaggedString.h"

namespace veltrix::localization {

std::string ArabicFixer::Fix(std::string_view str, bool showTashkeel, bool useHinduNumbers, bool needReverse,
                             bool preserveTags) {
    if (preserveTags) {
        // The parts come back with `preserveTags` off, which ends the recursion after one level.
        const ArabicTaggedString tagged(str);
        return needReverse ? tagged.ConstructLtr() : tagged.ConstructRtl();
    }
    return core::ArabicFixerTool::FixLines(str, {.showTashkeel = showTashkeel,
                                                 .useHinduNumbers = useHinduNumbers,
                                                 .needReverse = needReverse,
                                                 .keepPlaceholders = true});
}

}  // namespace veltrix::localization
