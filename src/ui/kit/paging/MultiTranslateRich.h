#pragma once

#include <map>
#include <optional>

#include "localization/Localized.h"

namespace veltrix::kit {

/// Keeps a label showing the text of a state, such as "next" or "done".
template <class T>
class MultiTranslateRich {
public:
    explicit MultiTranslateRich(Label* label = nullptr) : _label(label) {}

    /// Takes unshaped texts. The state is forgotten, so that the next `Set` cannot keep one of the old ones.
    void Configure(std::map<T, std::string> translates) {
        _translates = std::move(translates);
        _state.reset();
    }

    void Set(T state) {
        if (std::exchange(_state, state) == state) return;
        const auto found = _translates.find(state);
        if (found != _translates.end()) localization::ShowText(_label, found->second);
    }

    const std::optional<T>& State() const { return _state; }

private:
    Ref<Label> _label;
    std::map<T, std::string> _translates;
    std::optional<T> _state;
};

}  // namespace veltrix::kit
