#pragma once

#include <atomic>
#include <mutex>

#include "storage/serializer/ValueCodec.h"

namespace veltrix::storage {

/// The codec of one record class, driven by the table of its fields.
class RecordCodec final : public ValueCodec {
public:
    struct Field {
        uint8_t index;
        size_t offset;
        const ValueCodec* codec;
    };

    struct Layout {
        const char* name;
        uint8_t classId;
        uint16_t containerId;
        uint16_t containerVersion;
        /// Puts a record back to its defaults.
        void (*reset)(void* record);
        std::vector<Field> fields;

        void AddField(uint8_t index, const void* record, const void* member, const ValueCodec& codec);
    };

    explicit RecordCodec(Layout layout);
    ~RecordCodec();

    const char* Name() const { return _layout.name; }
    uint8_t ClassId() const { return _layout.classId; }
    uint16_t ContainerId() const { return _layout.containerId; }
    uint16_t ContainerVersion() const { return _layout.containerVersion; }

    /// The description block of a container with this root: this class, then those it reaches, each once. Built at
    /// the first call that succeeds, so that a write allocates only the container itself.
    const Bytes& Description() const;

    size_t Size(const void* value) const override;
    void Write(ByteWriter& writer, const void* value) const override;
    void Read(ContentReader& reader, void* value) const override;
    void FillNullRecords(void* value) const override;
    void Describe(Bytes& descriptor, std::vector<const RecordCodec*>& classes) const override;

private:
    static constexpr uint8_t kNoField = 255;

    void AppendClassRecords(Bytes& block, std::vector<const RecordCodec*>& described) const;

    Layout _layout;
    mutable std::mutex _describing;
    mutable std::atomic<bool> _isDescribed = false;
    mutable Bytes _description;
    std::array<uint8_t, 256> _positionByIndex;
    /// The summed width of the scalar fields; only the others are measured for each value.
    size_t _fixedSize = 0;
    std::vector<Field> _variableFields;
};

}  // namespace veltrix::storage
