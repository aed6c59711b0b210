/*
 * Turns property names into positions in one list shared by the whole program, and stores each
 * block's values as a short list searched by that position. Names are not removed, so an id stays
 * valid and equal names give equal ids. Floats and colours are kept as vectors.
 */
#include "engine/render/PropertyBlock.h"

#include <deque>

namespace veltrix::engine {
namespace {

// A deque leaves its strings in place when it grows at the end, so references from `Name` stay
// valid.
std::deque<std::string>& KnownNames() {
    static std::deque<std::string> sNames;
    return sNames;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& names = KnownNames();
    // An unknown name gives the list's size, the very position it then takes: after two names, the
    // third gets 2.
    _index = static_cast<uint32_t>(std::ranges::find(names, name) - names.begin());
    if (_index == names.size()) names.emplace_back(name);
}

PropertyId PropertyId::MainColor() {
    static const PropertyId kId("_Color");
    return kId;
}

const std::string& PropertyId::Name() const {
    return KnownNames()[_index];
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() ? nullptr : &*found;
}

float PropertyBlock::GetFloat(PropertyId id) const {
    return GetVector(id).x;
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry ? entry->value : Vec4(0);
}

void PropertyBlock::SetFloat(PropertyId id, float value) {
    SetVector(id, {value, 0, 0, 0});
}

void PropertyBlock::SetColor(PropertyId id, Color value) {
    SetVector(id, {value.r, value.g, value.b, value.a});
}

void PropertyBlock::SetVector(PropertyId id, Vec4 value) {
    // Replacing in place keeps one entry per property.
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    if (found == _entries.end()) {
        _entries.push_back({id, value});
    } else {
        found->value = value;
    }
}

}  // namespace veltrix::engine
