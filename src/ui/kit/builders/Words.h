#pragma once

#include <string>

#include "engine/ui/builder/Styles.h"

namespace veltrix::kit {

/// What the kit's builders take for a text. A string is a key; anything else comes as a `ui::Wording`, such as
/// `ui::Localized(key, count)` or `ui::Shaped("$1.99")`. The empty key is no text yet.
class Words {
public:
    Words() = default;
    Words(const char* key) : Words(std::string(key)) {}
    Words(std::string_view key) : Words(std::string(key)) {}
    Words(const std::string& key);
    Words(ui::Wording wording) : _wording(std::move(wording)), _isEmpty(false) {}

    bool IsEmpty() const { return _isEmpty; }
    operator const ui::Wording&() const { return _wording; }

private:
    ui::Wording _wording;
    bool _isEmpty = true;
};

}  // namespace veltrix::kit
