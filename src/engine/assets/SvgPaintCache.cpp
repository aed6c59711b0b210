#include "engine/assets/SvgPaintCache.h"

#include <ranges>

namespace veltrix::engine {
namespace {

size_t KeyOf(size_t hash, int width, int height) {
    const uint64_t size = (uint64_t{static_cast<uint32_t>(width)} << 32) | static_cast<uint32_t>(height);
    return hash ^ (std::hash<uint64_t>()(size) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

size_t BytesOf(const Bitmap& bitmap, const std::string& document) {
    return bitmap.pixels.size() * sizeof(Color32) + document.size();
}

}  // namespace

SvgPaintCache& SvgPaintCache::Shared() {
    static SvgPaintCache sShared;
    return sShared;
}

Bitmap SvgPaintCache::Get(const std::shared_ptr<const std::string>& document, size_t hash, int width, int height,
                          const std::function<Bitmap()>& paint) {
    const size_t key = KeyOf(hash, width, height);
    {
        const std::scoped_lock lock(_mutex);
        if (const auto found = Find(*document, key, width, height); found != _entries.end()) {
            _entries.splice(_entries.begin(), _entries, found);
            return found->bitmap;
        }
        ++_paints;
    }

    // Painted unlocked, so that other threads' pictures need not wait for this one.
    Bitmap bitmap = paint();
    const size_t bytes = BytesOf(bitmap, *document);
    if (bytes <= _capacity) Store({document, key, width, height, bitmap, bytes});
    return bitmap;
}

SvgPaintCache::Entries::iterator SvgPaintCache::Find(const std::string& document, size_t key, int width, int height) {
    for (auto [at, end] = _byKey.equal_range(key); at != end; ++at) {
        const Entry& entry = *at->second;
        if (entry.width == width && entry.height == height && *entry.document == document) return at->second;
    }
    return _entries.end();
}

void SvgPaintCache::Store(Entry entry) {
    const std::scoped_lock lock(_mutex);
    // Another thread may have painted it meanwhile.
    if (Find(*entry.document, entry.key, entry.width, entry.height) != _entries.end()) return;

    _bytes += entry.bytes;
    _entries.push_front(std::move(entry));
    _byKey.emplace(_entries.front().key, _entries.begin());
    while (_bytes > _capacity) {
        const auto oldest = std::prev(_entries.end());
        auto [at, end] = _byKey.equal_range(oldest->key);
        _byKey.erase(std::ranges::find(at, end, oldest, [](const auto& pair) { return pair.second; }));
        _bytes -= oldest->bytes;
        _entries.erase(oldest);
    }
}

size_t SvgPaintCache::Bytes() const {
    const std::scoped_lock lock(_mutex);
    return _bytes;
}

size_t SvgPaintCache::Count() const {
    const std::scoped_lock lock(_mutex);
    return _entries.size();
}

size_t SvgPaintCache::Paints() const {
    const std::scoped_lock lock(_mutex);
    return _paints;
}

void SvgPaintCache::Clear() {
    const std::scoped_lock lock(_mutex);
    _entries.clear();
    _byKey.clear();
    _bytes = 0;
}

}  // namespace veltrix::engine
