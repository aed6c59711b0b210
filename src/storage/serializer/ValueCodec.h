#pragma once

#include <vector>

#include "storage/serializer/ContentReader.h"

namespace veltrix::storage {

class RecordCodec;

/// Sizes, writes and reads values of one type, given by address.
/// The logic is compiled once; a stored type adds only a table of its fields or a few accessors.
class ValueCodec {
public:
    ValueCodec(const ValueCodec&) = delete;
    ValueCodec& operator=(const ValueCodec&) = delete;

    TypeCode Code() const { return _code; }

    virtual size_t Size(const void* value) const = 0;
    virtual void Write(ByteWriter& writer, const void* value) const = 0;
    virtual void Read(ContentReader& reader, void* value) const = 0;

    /// Gives every null record inside the value its defaults. The format has no null record, and a reader that left
    /// one would hand out a value that no write takes.
    virtual void FillNullRecords(void*) const {}

    /// Appends the type descriptor, and the record classes that it names.
    virtual void Describe(Bytes& descriptor, std::vector<const RecordCodec*>& classes) const;

protected:
    explicit ValueCodec(TypeCode code) : _code(code) {}
    ~ValueCodec() = default;

private:
    TypeCode _code;
};

/// The codec of a bool, an integer or a float.
const ValueCodec& ScalarCodec(TypeCode code);

/// The codec of std::string.
const ValueCodec& StringCodec();

/// Arrays and lists, over contiguous items.
class SequenceCodec : public ValueCodec {
public:
    SequenceCodec(TypeCode code, const ValueCodec& item, size_t stride);

    size_t Size(const void* value) const final;
    void Write(ByteWriter& writer, const void* value) const final;
    void Read(ContentReader& reader, void* value) const final;
    void FillNullRecords(void* value) const final;
    void Describe(Bytes& descriptor, std::vector<const RecordCodec*>& classes) const final;

protected:
    struct Items {
        const void* first;
        size_t count;
    };

    ~SequenceCodec() = default;

    virtual Items View(const void* value) const = 0;
    /// Replaces the content by default items and returns the first.
    virtual void* Refill(void* value, size_t count) const = 0;

private:
    const char* KindName() const;

    const ValueCodec& _item;
    size_t _stride;
    /// Numbers lie in memory as they do in the container, so they are copied in one go.
    bool _isBlock;
};

/// What all dictionaries share.
class DictionaryCodec : public ValueCodec {
public:
    DictionaryCodec(const ValueCodec& key, const ValueCodec& mapped);

    void Describe(Bytes& descriptor, std::vector<const RecordCodec*>& classes) const final;

protected:
    ~DictionaryCodec() = default;

    [[noreturn]] static void ThrowRepeatedKey();

    const ValueCodec& _key;
    const ValueCodec& _mapped;
};

/// A record, string or collection that may be absent.
class NullableCodec : public ValueCodec {
public:
    explicit NullableCodec(const ValueCodec& inner);

    size_t Size(const void* value) const final;
    void Write(ByteWriter& writer, const void* value) const final;
    void Read(ContentReader& reader, void* value) const final;
    void FillNullRecords(void* value) const final;
    void Describe(Bytes& descriptor, std::vector<const RecordCodec*>& classes) const final;

protected:
    ~NullableCodec() = default;

    virtual const void* Get(const void* value) const = 0;
    virtual void* Emplace(void* value) const = 0;
    virtual void Reset(void* value) const = 0;

private:
    const void* GetWritable(const void* value) const;

    const ValueCodec& _inner;
};

}  // namespace veltrix::storage
