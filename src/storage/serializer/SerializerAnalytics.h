#pragma once

#include <exception>
#include <source_location>
#include <string_view>

namespace veltrix::storage {

// The serializer's own handled-failure reports, sent only by its V1 entries. The place of the call stands in for a
// stack trace.

/// A null record was handed to a writer.
void LogNullRef(std::string_view typeName, std::source_location where = std::source_location::current());

/// A container could not be written or read.
void LogException(const std::exception& error, std::source_location where = std::source_location::current());

}  // namespace veltrix::storage
