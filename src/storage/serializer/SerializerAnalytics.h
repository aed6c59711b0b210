#pragma once

#include <exception>
#include <optional>
#include <source_location>
#include <string_view>

namespace veltrix::storage {

// The serializer's own handled-failure reports, sent only by its V1 entries. The place of the call stands in for a
// stack trace.

/// The names are the texts sent.
struct Analytics {
    enum class Events { game_handled_exception };
    enum class Parameters { module, version, source, reason, message };
    /// The values of `reason`.
    enum class GameHandledException { parse_error, serialize_error };

    /// An absent object or message is left out of the event.
    static void SendGameHandledException(std::string_view source, GameHandledException reason,
                                         std::optional<std::string_view> object,
                                         std::optional<std::string_view> message);
};

/// A null record was handed to a writer.
void LogNullRef(std::string_view typeName, std::source_location where = std::source_location::current());

/// A container could not be written or read.
void LogException(const std::exception& error, std::source_location where = std::source_location::current());

}  // namespace veltrix::storage
