#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace veltrix::platform {

/// The members of the JSON object in a native message. One that is missing or of another type reads as empty, zero or
/// false, and so do all when the data is no object.
class NativeMessage {
public:
    explicit NativeMessage(std::string_view data) : _data(data) {}

    std::string Text(const char* key) const;
    int64_t Integer(const char* key) const;
    bool Flag(const char* key) const;

    /// The enumerator that the member "state" names.
    template <class T>
    std::optional<T> State() const {
        return ParseEnum<T>(Text("state"));
    }

private:
    std::string _data;
};

}  // namespace veltrix::platform
