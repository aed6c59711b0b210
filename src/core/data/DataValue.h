/*
 * Defines the common form in which values travel between typed callers and the stores: a kind and
 * a text. KindOf sorts a C++ type into a kind at compile time, From uses it to write the text, and
 * As uses it to pick the matching parser. As goes by the requested type alone and does not look at
 * the kind member, so a caller that needs the two to agree must compare them first, as
 * BinaryFormatter::Deserialize does.
 */
#pragma once

#include <limits>
#include <string>

#include "core/json/JsonProvider.h"
#include "engine/base/Bytes.h"

namespace veltrix::core {

// BinaryFormatter writes these names into its images, so renaming one makes the images that hold
// it unreadable.
enum class DataKind { Boolean, Character, Integer, Real, Text, Bytes, Record };

/// Booleans, characters, numbers and texts. Enumerations are not simple.
template <class T>
inline constexpr bool kIsSimpleType = std::is_arithmetic_v<T> || std::is_convertible_v<const T&, std::string_view>;

/// A value on its way to or from a data provider.
struct DataValue {
    DataKind kind = DataKind::Text;
    /// The invariant text of a simple value, and JSON for any other: for bytes, a string of Base64.
    std::string text;

    template <class T>
    static constexpr DataKind KindOf() {
        // The order matters: bool and char are integral types as well and must be caught before
        // that test. int8_t is a different type from char, so it is an Integer.
        if (std::is_same_v<T, bool>) return DataKind::Boolean;
        if (std::is_same_v<T, char>) return DataKind::Character;
        if (std::is_integral_v<T>) return DataKind::Integer;
        if (std::is_floating_point_v<T>) return DataKind::Real;
        // Arithmetic types have returned by now, so this catches just those that convert to a
        // string view.
        if (kIsSimpleType<T>) return DataKind::Text;
        // Enumerations end up here as Record and therefore travel as JSON.
        return std::is_same_v<T, Bytes> ? DataKind::Bytes : DataKind::Record;
    }

    template <class T>
    static DataValue From(const T& value, const IJsonProvider& json) {
        constexpr DataKind kind = KindOf<T>();
        // Only the branch for this kind is instantiated, so a type needs to support no conversion
        // but its own; a number, for example, never needs a JSON mapping.
        if constexpr (kind == DataKind::Boolean) {
            return {kind, value ? "True" : "False"};
        } else if constexpr (kind == DataKind::Character) {
            return {kind, std::string(1, value)};
        } else if constexpr (kind == DataKind::Integer) {
            // Small integers are promoted to int, so an int8_t of 65 gives "65" and not "A".
            return {kind, std::to_string(value)};
        } else if constexpr (kind == DataKind::Real) {
            return FromReal(value);
        } else if constexpr (kind == DataKind::Text) {
            return {kind, std::string(value)};
        } else if constexpr (kind == DataKind::Bytes) {
            return FromBytes(value);
        } else {
            return {kind, json.ToJson(value)};
        }
    }

    /// Throws when the text is not a `T`.
    template <class T>
    T As(const IJsonProvider& json) const {
        constexpr DataKind wanted = KindOf<T>();
        if constexpr (wanted == DataKind::Boolean) {
            return AsBoolean();
        } else if constexpr (wanted == DataKind::Character) {
            return AsCharacter();
        } else if constexpr (wanted == DataKind::Integer && std::is_signed_v<T>) {
            // The limits widen to 64 bits without loss, and the range check makes the cast back
            // exact.
            return static_cast<T>(AsSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (wanted == DataKind::Integer) {
            return static_cast<T>(AsUnsigned(std::numeric_limits<T>::max()));
        } else if constexpr (wanted == DataKind::Real) {
            // Parsed as a double even for a float, then narrowed.
            return static_cast<T>(AsReal());
        } else if constexpr (wanted == DataKind::Text) {
            // String views and character pointers count as Text when written, but reading one back
            // would leave it pointing into this object's text.
            static_assert(std::is_same_v<T, std::string>, "Read a text as std::string");
            return text;
        } else if constexpr (wanted == DataKind::Bytes) {
            return AsByteArray();
        } else {
            return json.FromJson<T>(text);
        }
    }

    static DataValue FromBytes(ByteView bytes);
    Bytes AsByteArray() const;

    /// For providers that are given no codec of their own.
    static const IJsonProvider& DefaultJsonProvider();

private:
    static DataValue FromReal(float value);
    static DataValue FromReal(double value);

    bool AsBoolean() const;
    char AsCharacter() const;
    int64_t AsSigned(int64_t min, int64_t max) const;
    uint64_t AsUnsigned(uint64_t max) const;
    double AsReal() const;
};

}  // namespace veltrix::core
