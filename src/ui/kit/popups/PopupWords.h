#pragma once

#include <string>

#include "engine/ui/graphics/Label.h"
#include "localization/Localized.h"

namespace veltrix::kit {

/// Shows the key's text, or with `keysAsText` the key itself. Either way Arabic is shaped.
inline void ShowKeyOrText(Label* label, const std::string& key, bool keysAsText) {
    keysAsText ? localization::ShowText(label, key) : localization::ShowLocalized(label, key);
}

}  // namespace veltrix::kit
