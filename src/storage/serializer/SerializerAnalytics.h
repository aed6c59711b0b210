#pragma once

#include <exception>
#include <string_view>

/// The serializer's own handled-failure reports, sent only by its V1 entries.
namespace veltrix::storage {

/// A null record was handed to a writer.
void LogNullRef(std::string_view typeName);

/// A container could not be written or read.
void LogException(const std::exception& error);

}  // namespace veltrix::storage
