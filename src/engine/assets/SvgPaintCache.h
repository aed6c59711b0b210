#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace veltrix::engine {

/// Painted vector pictures, kept across loads: a package loaded again, or a picture put on a texture of its own, finds
/// the bitmap it had at that size instead of painting it anew. Bounded by the bytes it holds; the least recently used
/// go first. Safe to use from any thread.
class SvgPaintCache {
public:
    static constexpr size_t kDefaultCapacity = size_t{64} << 20;

    /// The one the engine paints through.
    static SvgPaintCache& Shared();

    explicit SvgPaintCache(size_t capacity = kDefaultCapacity) : _capacity(capacity) {}

    /// What `paint` gives for this document at this size, which runs only when no such bitmap is kept. `hash` is the
    /// document's; the text itself decides, so a clash of hashes costs a paint, never a wrong picture.
    Bitmap Get(const std::shared_ptr<const std::string>& document, size_t hash, int width, int height,
               const std::function<Bitmap()>& paint);

    size_t Bytes() const;
    size_t Count() const;
    /// How often `Get` found nothing kept and painted.
    size_t Paints() const;
    void Clear();

private:
    struct Entry {
        std::shared_ptr<const std::string> document;
        size_t key;
        int width;
        int height;
        Bitmap bitmap;
        size_t bytes;
    };
    using Entries = std::list<Entry>;

    Entries::iterator Find(const std::string& document, size_t key, int width, int height);
    void Store(Entry entry);

    mutable std::mutex _mutex;
    size_t _capacity;
    size_t _bytes = 0;
    size_t _paints = 0;
    /// The most recently used first.
    Entries _entries;
    std::unordered_multimap<size_t, Entries::iterator> _byKey;
};

}  // namespace veltrix::engine
