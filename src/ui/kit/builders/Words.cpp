/*
 * Turns a key into a localized wording, unless it is empty.
 */
#include "ui/kit/builders/Words.h"

#include "localization/Localized.h"

namespace veltrix::kit {

Words::Words(const std::string& key) : _isEmpty(key.empty()) {
    if (!_isEmpty) _wording = ui::Localized(key);
}

}  // namespace veltrix::kit
