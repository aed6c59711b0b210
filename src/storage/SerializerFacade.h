#pragma once

#include <array>
#include <string_view>

#include "storage/Serializer.h"

namespace veltrix::storage {

/// A string literal as a template argument.
template <size_t Size>
struct FacadeName {
    char text[Size] = {};

    constexpr FacadeName(const char (&literal)[Size]) {
        for (size_t i = 0; i < Size; ++i) text[i] = literal[i];
    }
};

/// What every module's facade is, whatever records it lists. It declares nothing.
struct ISerializationFacade {};

/// A module's list of root records, with their safe entries:
///
///     using RateUsSerializerFacade = storage::SerializerFacade<"RateUsSerializerFacade", RateUsData>;
template <FacadeName Name, StoredRecord... Records>
struct SerializerFacade : ISerializationFacade {
    static constexpr std::array<std::string_view, sizeof...(Records)> kSupportedTypes{Records::Schema.name...};

    template <class T>
    static constexpr bool IsTypeSupported() {
        return (std::is_same_v<T, Records> || ...);
    }

    template <StoredRecord T>
    static std::optional<Bytes> TrySerialize(const T& record, std::string* error = nullptr) {
        if constexpr (IsTypeSupported<T>()) {
            return SerializeContainerSafe(record, error);
        } else {
            detail::SetUnsupportedTypeError(T::Schema.name, Name.text, error);
            return std::nullopt;
        }
    }

    template <StoredRecord T>
    static std::optional<T> TryDeserialize(ByteView bytes, std::string* error = nullptr) {
        if constexpr (IsTypeSupported<T>()) {
            return DeserializeContainerSafe<T>(bytes, error);
        } else {
            detail::SetUnsupportedTypeError(T::Schema.name, Name.text, error);
            return std::nullopt;
        }
    }
};

}  // namespace veltrix::storage
