#pragma once

#include <string>
#include <string_view>

namespace veltrix::events {

/// The problems an event type's validator finds in package data, as short snake_case texts joined by commas, the way
/// the handled-failure reports carry them.
class ValidationErrors {
public:
    void Add(std::string_view error) {
        _text += error;
        _text += ',';
    }
    bool Empty() const { return _text.empty(); }
    /// Without the final comma.
    std::string Text() const { return _text.empty() ? std::string() : _text.substr(0, _text.size() - 1); }

    /// Puts the text in `error` and gives whether there was none.
    bool Finish(std::string& error) const {
        error = Text();
        return Empty();
    }

private:
    std::string _text;
};

}  // namespace veltrix::events
