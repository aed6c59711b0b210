/*
 * Keeps painted bitmaps in a list ordered by last use, with a hash index into it, both guarded by
 * one mutex inside a shared `Kept`. `Get` looks an entry up by text and size, paints outside the
 * lock on a miss and then stores the result. Documents from `Adopt` carry a deleter that holds
 * `Kept` weakly and withdraws them from its entries before their text is freed. List, index and
 * byte count describe the same entries, so they change together under the lock.
 */
#include "engine/assets/SvgPaintCache.h"

#include <algorithm>
#include <ranges>

namespace veltrix::engine {
namespace {

size_t KeyOf(size_t hash, int width, int height) {
    // Width fills the upper half and height the lower, so 2 by 1 and 1 by 2 give different values.
    // The casts to 32 bits keep a negative height's sign from spreading into the width.
    const uint64_t size = (uint64_t{static_cast<uint32_t>(width)} << 32) | static_cast<uint32_t>(height);
    return hash ^ (std::hash<uint64_t>()(size) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
}

size_t BytesOf(const Bitmap& bitmap) {
    return bitmap.pixels.size() * sizeof(Color32);
}

}  // namespace

/// An adopted document's deleter, which tells the cache before the text is freed.
struct SvgPaintCache::Forgetting {
    std::weak_ptr<Kept> kept;

    void operator()(const std::string* document) const {
        // Locking keeps `Kept` alive while `Forget` runs. `Forget` takes the mutex, which is not
        // recursive, so a document's last holder must not let go while its thread holds that
        // mutex.
        if (const std::shared_ptr<Kept> alive = kept.lock()) alive->Forget(document);
        delete document;
    }
};

SvgPaintCache& SvgPaintCache::Shared() {
    static SvgPaintCache sShared;
    return sShared;
}

SvgPaintCache::SvgPaintCache(size_t capacity) : _kept(std::make_shared<Kept>()) {
    _kept->capacity = capacity;
}

std::shared_ptr<const std::string> SvgPaintCache::Adopt(std::string text) {
    return {new const std::string(std::move(text)), Forgetting{_kept}};
}

Bitmap SvgPaintCache::Get(const std::shared_ptr<const std::string>& document, size_t hash, int width, int height,
                          const std::function<Bitmap()>& paint) {
    const Forgetting* forgetting = std::get_deleter<Forgetting>(document);
    // `_kept` is never null, so an expired pointer, or one from another cache, does not match.
    const bool isAdopted = forgetting && forgetting->kept.lock() == _kept;
    const size_t key = KeyOf(hash, width, height);
    {
        const std::scoped_lock lock(_kept->mutex);
        const auto found = isAdopted ? _kept->Find(*document, key, width, height) : _kept->entries.end();
        if (found != _kept->entries.end()) {
            _kept->Hold(found, document.get());
            return found->bitmap;
        }
        ++_kept->paints;
    }

    // Painted unlocked, so that other threads' pictures need not wait for this one.
    Bitmap bitmap = paint();
    if (isAdopted) {
        const std::scoped_lock lock(_kept->mutex);
        _kept->Store(document.get(), key, width, height, bitmap);
    }
    return bitmap;
}

SvgPaintCache::Entries::iterator SvgPaintCache::Kept::Find(const std::string& document, size_t key, int width,
                                                           int height) {
    for (auto [at, end] = byKey.equal_range(key); at != end; ++at) {
        const Entry& entry = *at->second;
        // Reading the first holder relies on two rules: an entry whose holders run out is erased
        // at once, and a holder is removed before its text is freed.
        if (entry.width == width && entry.height == height && *entry.holders.front() == document) return at->second;
    }
    return entries.end();
}

void SvgPaintCache::Kept::Hold(Entries::iterator entry, const std::string* document) {
    if (std::ranges::find(entry->holders, document) == entry->holders.end()) entry->holders.push_back(document);
    entries.splice(entries.begin(), entries, entry);
}

void SvgPaintCache::Kept::Store(const std::string* document, size_t key, int width, int height, const Bitmap& bitmap) {
    // Another thread may have painted it meanwhile.
    if (const auto found = Find(*document, key, width, height); found != entries.end()) return Hold(found, document);
    // A bitmap larger than the whole capacity would push out everything, itself included. Past
    // this check the new entry fits alone, so the eviction from the back stops before it reaches
    // the front.
    if (BytesOf(bitmap) > capacity) return;
    bytes += BytesOf(bitmap);
    entries.push_front({.holders = {document}, .key = key, .width = width, .height = height, .bitmap = bitmap});
    byKey.emplace(key, entries.begin());
    while (bytes > capacity) Erase(std::prev(entries.end()));
}

void SvgPaintCache::Kept::Erase(Entries::iterator entry) {
    auto [at, end] = byKey.equal_range(entry->key);
    // Several entries can share a key, so the index pair is found by its iterator. It has to go
    // before the list entry, which would leave it dangling.
    byKey.erase(std::ranges::find(at, end, entry, [](const auto& pair) { return pair.second; }));
    bytes -= BytesOf(entry->bitmap);
    entries.erase(entry);
}

void SvgPaintCache::Kept::Forget(const std::string* document) {
    const std::scoped_lock lock(mutex);
    for (auto entry = entries.begin(); entry != entries.end();) {
        const auto next = std::next(entry);
        std::erase(entry->holders, document);
        if (entry->holders.empty()) Erase(entry);
        entry = next;
    }
}

size_t SvgPaintCache::Bytes() const {
    const std::scoped_lock lock(_kept->mutex);
    return _kept->bytes;
}

size_t SvgPaintCache::Count() const {
    const std::scoped_lock lock(_kept->mutex);
    return _kept->entries.size();
}

size_t SvgPaintCache::Paints() const {
    const std::scoped_lock lock(_kept->mutex);
    return _kept->paints;
}

void SvgPaintCache::Clear() {
    const std::scoped_lock lock(_kept->mutex);
    _kept->entries.clear();
    _kept->byKey.clear();
    _kept->bytes = 0;
}

}  // namespace veltrix::engine
