/*
 * Maps each storable C++ type to the codec that sizes, writes and reads it. CodecOf chooses the
 * codec at compile time and asks again for the types inside, so a map of vectors is assembled from
 * the codecs of its parts. Codecs take untyped pointers, which the templates here cast back, so a
 * caller must pass a value of exactly the type the codec was made for.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "storage/Schema.h"
#include "storage/serializer/RecordCodec.h"

namespace veltrix::storage {

// Declared ahead because the codecs below call it and its definition names them. `Kind` matters
// only for a vector, whether direct or inside a holder; the default may be given only once, here.
template <class T, SequenceKind Kind = SequenceKind::None>
const ValueCodec& CodecOf();

namespace detail {

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

// Recognised by the member type, so ordered and unordered maps both match.
template <class T>
concept Map = requires { typename T::mapped_type; };

// A type that can be dereferenced and reset, such as std::optional or std::unique_ptr.
template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};

template <class T>
constexpr TypeCode ScalarCodeOf() {
    // An enum is stored as its underlying type, so one based on int16_t becomes Short. Bool and
    // uint8_t are picked out by type before the rule by size, which refuses the other one-byte
    // integers.
    if constexpr (std::is_enum_v<T>) {
        return ScalarCodeOf<std::underlying_type_t<T>>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return TypeCode::Bool;
    } else if constexpr (std::is_same_v<T, float>) {
        return TypeCode::Float;
    } else if constexpr (std::is_same_v<T, uint8_t>) {
        return TypeCode::Byte;
    } else {
        static_assert(std::is_integral_v<T> && sizeof(T) > 1, "this type cannot be stored");
        if (sizeof(T) == 2) return std::is_signed_v<T> ? TypeCode::Short : TypeCode::UShort;
        if (sizeof(T) == 4) return std::is_signed_v<T> ? TypeCode::Int : TypeCode::UInt;
        return std::is_signed_v<T> ? TypeCode::Long : TypeCode::ULong;
    }
}

template <class Item>
class VectorCodec final : public SequenceCodec {
    // Such a vector has no array of bool in memory whose address View could return.
    static_assert(!std::is_same_v<Item, bool>, "a vector of bool is packed and cannot be stored");

public:
    explicit VectorCodec(TypeCode code) : SequenceCodec(code, CodecOf<Item, SequenceKind::Array>(), sizeof(Item)) {}

private:
    Items View(const void* value) const override {
        const auto& items = *static_cast<const std::vector<Item>*>(value);
        return {items.data(), items.size()};
    }

    void* Refill(void* value, size_t count) const override {
        auto& items = *static_cast<std::vector<Item>*>(value);
        // A new vector rather than a resize, which would keep the old contents of the items that
        // remain. The pointer returned holds until the vector is next changed.
        items = std::vector<Item>(count);
        return items.data();
    }
};

template <class T>
class MapCodec final : public DictionaryCodec {
public:
    MapCodec()
        : DictionaryCodec(CodecOf<typename T::key_type>(), CodecOf<typename T::mapped_type, SequenceKind::Array>()) {}

    size_t Size(const void* value) const override {
        const T& map = *static_cast<const T*>(value);
        // Scalars all have their type's width: their share is one multiplication, and only the rest is walked.
        const size_t keyWidth = ScalarWidth(_key.Code());
        const size_t mappedWidth = ScalarWidth(_mapped.Code());
        // A width of 0 marks a type whose size varies. For 3 entries from int to std::string this
        // line counts the count field and 3 × 4 bytes, and the loop below adds only the strings.
        size_t size = kCountSize + map.size() * (keyWidth + mappedWidth);
        if (keyWidth > 0 && mappedWidth > 0) return size;
        for (const auto& [key, mapped] : map) {
            if (keyWidth == 0) size += _key.Size(&key);
            if (mappedWidth == 0) size += _mapped.Size(&mapped);
        }
        return size;
    }

    void Write(ByteWriter& writer, const void* value) const override {
        const T& map = *static_cast<const T*>(value);
        writer.WriteCount(map.size(), "dictionary");
        // Entries go out in the map's own iteration order, so two equal unordered maps may give
        // different bytes.
        for (const auto& [key, mapped] : map) {
            _key.Write(writer, &key);
            _mapped.Write(writer, &mapped);
        }
    }

    void FillNullRecords(void* value) const override {
        for (auto& [key, mapped] : *static_cast<T*>(value)) _mapped.FillNullRecords(&mapped);
    }

    void Read(ContentReader& reader, void* value) const override {
        T& map = *static_cast<T*>(value);
        map.clear();
        // The count is tested against the bytes that remain before any room is reserved for it.
        const size_t count = reader.ReadItemCount();
        // Room for every entry at once, so the map never grows while it is filled.
        if constexpr (requires { map.reserve(count); }) map.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            typename T::key_type key{};
            _key.Read(reader, &key);
            // The value is read straight into its place in the map, so a failure midway leaves the
            // map partly filled.
            auto& mapped = map[key];
            // The map holds i entries before this step, so a size still equal to i means that the
            // key was there already. If the second entry repeats the first, i is 1 and the size
            // stays 1.
            if (map.size() == i) ThrowRepeatedKey();
            _mapped.Read(reader, &mapped);
        }
    }
};

template <class Holder, SequenceKind Kind>
class HolderCodec final : public NullableCodec {
    using Inner = std::remove_cvref_t<decltype(*std::declval<Holder&>())>;
    static_assert(std::is_class_v<Inner>, "numbers have no null form");

public:
    HolderCodec() : NullableCodec(CodecOf<Inner, Kind>()) {}

private:
    const void* Get(const void* value) const override {
        const Holder& holder = *static_cast<const Holder*>(value);
        return holder ? &*holder : nullptr;
    }

    void* Emplace(void* value) const override {
        Holder& holder = *static_cast<Holder*>(value);
        if constexpr (std::is_same_v<Holder, std::optional<Inner>>) {
            return &holder.emplace();
        } else {
            // The object is made before the holder changes, so a failed allocation leaves the old
            // value in place. Moving the unique_ptr hands over ownership without moving the
            // object, which keeps `inner` valid.
            auto fresh = std::make_unique<Inner>();
            Inner* inner = fresh.get();
            holder = std::move(fresh);
            return inner;
        }
    }

    void Reset(void* value) const override { static_cast<Holder*>(value)->reset(); }
};

/// Turns a schema's member pointers into offsets, measured on a default record.
template <class T>
struct LayoutBuilder {
    T prototype{};
    RecordCodec::Layout layout{T::Schema.name,
                               T::Schema.classId,
                               T::Schema.containerId,
                               T::Schema.containerVersion,
                               [](void* record) { *static_cast<T*>(record) = T{}; },
                               {}};

    // `Owner` is deduced separately from T, because a pointer to an inherited member has the base
    // class as its owner.
    template <SequenceKind Kind, class Owner, class Value>
    void Add(uint8_t index, Value Owner::* member) {
        // The field's codec is fetched here, so the codecs of nested types are complete before
        // this record's own.
        layout.AddField(index, &prototype, &(prototype.*member), CodecOf<Value, Kind>());
    }

    static RecordCodec::Layout Build() {
        LayoutBuilder builder;
        // The layout gains its fields during this call, so it may be moved out only afterwards.
        T::Schema.Accept(builder);
        return std::move(builder.layout);
    }
};

}  // namespace detail

template <StoredRecord T>
const RecordCodec& RecordCodecOf() {
    // Built once on first use, even when several threads arrive together, and then shared by
    // reference.
    static const RecordCodec codec(detail::LayoutBuilder<T>::Build());
    return codec;
}

/// The codec of any storable type. A vector inside another collection is described as an array.
template <class T, SequenceKind Kind>
const ValueCodec& CodecOf() {
    // The first branch that fits wins, so a stored record is treated as one even if it also has a
    // `mapped_type` or can be dereferenced.
    if constexpr (StoredRecord<T>) {
        return RecordCodecOf<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return StringCodec();
    } else if constexpr (detail::kIsVector<T>) {
        using Item = typename T::value_type;
        // A vector asked for on its own must say whether it is an array or a list. Only a vector
        // of bytes may leave that out, and it is then described as an array.
        static_assert(Kind != SequenceKind::None || std::is_same_v<Item, uint8_t>, "use ArrayField or ListField");
        static const detail::VectorCodec<Item> codec(Kind == SequenceKind::List ? TypeCode::List : TypeCode::Array);
        return codec;
    } else if constexpr (detail::Map<T>) {
        static const detail::MapCodec<T> codec;
        return codec;
    } else if constexpr (detail::Nullable<T>) {
        static const detail::HolderCodec<T, Kind> codec;
        return codec;
    } else {
        return ScalarCodec(detail::ScalarCodeOf<T>());
    }
}

}  // namespace veltrix::storage
