/*
 * Serves blocks of texels from memory and reads from the texture only when the kept block does not
 * cover the request. Get finds the texture's entry, checks its version and box, and on a miss
 * replaces it with a fresh read, dropping the least recently used entries to stay within
 * kMostTexels. Sweep drops entries whose texture has died or changed.
 */
#include "engine/render/gl/TexelCache.h"

#include <algorithm>

namespace veltrix::engine::gl {

std::shared_ptr<const TexelBlock> TexelCache::Get(const TexturePtr& texture, const PixelBox& box, const Read& read) {
    if (box.IsEmpty() || Count(box) > kMostTexels) return nullptr;
    const auto entry = std::ranges::find_if(_entries, [&](const Entry& e) { return e.texture.lock() == texture; });
    PixelBox wanted = box;
    if (entry != _entries.end()) {
        const TexelBlock& kept = *entry->block;
        const bool isCurrent = entry->version == texture->Version();
        if (isCurrent && kept.box.Intersection(box) == box) {
            // The entry moves to the back, where the eviction below looks last.
            std::rotate(entry, entry + 1, _entries.end());
            return _entries.back().block;
        }
        // Glyphs drawn one after another lie near one another, so the box grows to take in the new ones.
        if (isCurrent && Count(kept.box.Union(box)) <= kMostTexels) wanted = kept.box.Union(box);
        _entries.erase(entry);
    }

    auto block = std::make_shared<TexelBlock>();
    block->box = wanted;
    block->texels.resize(static_cast<size_t>(Count(wanted)));
    read(wanted, block->texels.data());

    int64_t kept = Count(wanted);
    for (auto e = _entries.rbegin(); e != _entries.rend(); ++e) kept += Count(e->block->box);
    // The new block alone fits the limit, so this ends at the latest when no entries are left.
    while (kept > kMostTexels) {
        kept -= Count(_entries.front().block->box);
        _entries.erase(_entries.begin());
    }
    _entries.push_back({texture, texture->Version(), block});
    return block;
}

void TexelCache::Sweep() {
    std::erase_if(_entries, [](const Entry& entry) {
        const TexturePtr texture = entry.texture.lock();
        return !texture || texture->Version() != entry.version;
    });
}

}  // namespace veltrix::engine::gl
