/*
 * Sets direction and mirroring for the current language, each only if its flag asks.
 */
#include "localization/components/LocalizedRichFont.h"

namespace veltrix::localization {

void LocalizedRichFont::UpdateArabic() {
    if (!Connect()) return;
    if (needArabicRtlSet) _textField->SetRightToLeft(IsArabic());
    if (needArabicScaleInverse) UpdateMirror();
}

}  // namespace veltrix::localization
