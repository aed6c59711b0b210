#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace veltrix::engine {

/// The name of a shader property, such as "_GlowColor", turned into a number once.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// "_Color", which tints whatever a material draws.
    static PropertyId MainColor();

    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    uint32_t _index;
};

/// Values of shader properties by name. One that was never set reads as zero.
class PropertyBlock {
public:
    struct Entry {
        PropertyId id;
        Vec4 value;

        bool operator==(const Entry&) const = default;
    };

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    float GetFloat(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    void SetFloat(PropertyId id, float value);
    void SetColor(PropertyId id, Color value);
    void SetVector(PropertyId id, Vec4 value);

    void Clear() { _entries.clear(); }
    std::span<const Entry> Entries() const { return _entries; }

private:
    const Entry* Find(PropertyId id) const;

    std::vector<Entry> _entries;
};

}  // namespace veltrix::engine
