#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/base/TypeKey.h"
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

/// What every module's facade is, whatever records it lists. It declares nothing: the generic operations are member
/// templates, which cannot be virtual, so a holder of a facade object calls the static members through it, and the
/// type is told at compile time rather than looked up in the list.
struct ISerializationFacade {};

/// How the failure for a type that a facade does not list names it: "Data", or with its namespaces.
enum class TypeNaming : uint8_t { Short, Full };

/// A module's list of root records, with their safe entries: `TrySerialize` and `TryDeserialize` are the generic
/// operations, the result an optional rather than a flag beside an out parameter, and they never throw. Most modules
/// use `SerializerFacade`:
///
///     using RateUsSerializerFacade = storage::SerializerFacade<"RateUsSerializerFacade", RateUsData>;
template <FacadeName Name, TypeNaming Naming, StoredRecord... Records>
struct BasicSerializerFacade : ISerializationFacade {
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
            detail::SetUnsupportedTypeError(UnsupportedName<T>().c_str(), Name.text, error);
            return std::nullopt;
        }
    }

    template <StoredRecord T>
    static std::optional<T> TryDeserialize(ByteView bytes, std::string* error = nullptr) {
        if constexpr (IsTypeSupported<T>()) {
            return DeserializeContainerSafe<T>(bytes, error);
        } else {
            detail::SetUnsupportedTypeError(UnsupportedName<T>().c_str(), Name.text, error);
            return std::nullopt;
        }
    }

private:
    template <class T>
    static std::string UnsupportedName() {
        return Naming == TypeNaming::Full ? TypeKey::Of<T>().FullName() : std::string(T::Schema.name);
    }
};

template <FacadeName Name, StoredRecord... Records>
using SerializerFacade = BasicSerializerFacade<Name, TypeNaming::Short, Records...>;

}  // namespace veltrix::storage
