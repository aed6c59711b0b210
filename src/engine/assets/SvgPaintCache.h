#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"

namespace veltrix::engine {

/// Painted vector pictures, kept for as long as something that asked for them lives: a picture put on a texture of its
/// own, or loaded again by a screen while another still shows it, finds the bitmap it had at that size instead of
/// painting it anew. A bitmap goes with the last document that asked for it, so what no sprite can show any more is
/// given back as its screen closes. What stays is what living sprites would paint again: those of a screen hidden
/// under another, which shows them when it comes back, and the built-in ones, until `Sprites::UnloadUnused` lets them
/// go. Bounded by the bytes it holds besides; the least recently used go first. Safe to use from any thread.
class SvgPaintCache {
public:
    static constexpr size_t kDefaultCapacity = size_t{64} << 20;

    /// The one the engine paints through.
    static SvgPaintCache& Shared();

    explicit SvgPaintCache(size_t capacity = kDefaultCapacity);

    /// A document's text, to be painted through this cache: the bitmaps that it asks for are kept until its last
    /// holder lets go of it, on whatever thread.
    std::shared_ptr<const std::string> Adopt(std::string text);

    /// What `paint` gives for this document at this size, which runs only when no such bitmap is kept. `hash` is the
    /// document's; the text itself decides, so a clash of hashes costs a paint, never a wrong picture. A document that
    /// this cache did not adopt is painted every time: nothing would tell when its bitmaps may go.
    Bitmap Get(const std::shared_ptr<const std::string>& document, size_t hash, int width, int height,
               const std::function<Bitmap()>& paint);

    size_t Bytes() const;
    size_t Count() const;
    /// How often `Get` found nothing kept and painted.
    size_t Paints() const;
    void Clear();

private:
    struct Entry {
        /// The living documents that asked for it, all of its text. Each is forgotten before its text is freed.
        std::vector<const std::string*> holders;
        size_t key;
        int width;
        int height;
        Bitmap bitmap;
    };
    using Entries = std::list<Entry>;

    /// Shared with the adopted documents, which tell it when they go, even after the cache itself.
    struct Kept {
        mutable std::mutex mutex;
        size_t capacity;
        size_t bytes = 0;
        size_t paints = 0;
        /// The most recently used first.
        Entries entries;
        std::unordered_multimap<size_t, Entries::iterator> byKey;

        Entries::iterator Find(const std::string& document, size_t key, int width, int height);
        /// Counts the document among the entry's holders and makes it the most recently used.
        void Hold(Entries::iterator entry, const std::string* document);
        void Store(const std::string* document, size_t key, int width, int height, const Bitmap& bitmap);
        void Erase(Entries::iterator entry);
        /// The document goes: so do the bitmaps that nothing else asked for.
        void Forget(const std::string* document);
    };
    struct Forgetting;

    std::shared_ptr<Kept> _kept;
};

}  // namespace veltrix::engine
