#include "engine/render/Atlas.h"

namespace veltrix::engine {
namespace {

constexpr int kPadding = 1;
constexpr int kShelfStep = 8;

Bitmap WithRepeatedEdges(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2 * kPadding, bitmap.height + 2 * kPadding);
    for (int y = 0; y < padded.height; ++y) {
        const Color32* source = &bitmap.At(0, std::clamp(y - kPadding, 0, bitmap.height - 1));
        Color32* destination = &padded.At(0, y);
        std::fill_n(destination, kPadding, source[0]);
        std::copy_n(source, bitmap.width, destination + kPadding);
        std::fill_n(destination + kPadding + bitmap.width, kPadding, source[bitmap.width - 1]);
    }
    return padded;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas sAtlas;
    return sAtlas;
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return Add(Bitmap(1, 1));
    const Place place = Reserve(bitmap.width, bitmap.height);
    Fill(place, bitmap);
    return place.region;
}

Atlas::Place Atlas::Reserve(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width > kMaxEntrySize || height > kMaxEntrySize) return Alone(width, height);

    Shelf& shelf = ShelfFor(width + 2 * kPadding, height + 2 * kPadding);
    const int x = std::exchange(shelf.used, shelf.used + width + 2 * kPadding);
    // It is about to be drawn.
    _pages[shelf.page].lastDrawn = _frame;
    const TexturePtr& page = _pages[shelf.page].texture;
    const float texelWidth = 1.0f / static_cast<float>(page->Width());
    const float texelHeight = 1.0f / static_cast<float>(page->Height());
    return {.region = {page,
                       {(x + kPadding) * texelWidth, (shelf.y + kPadding) * texelHeight, width * texelWidth,
                        height * texelHeight}},
            .x = x,
            .y = shelf.y,
            .isOnPage = true};
}

Atlas::Place Atlas::Alone(int width, int height) {
    return {.region = {Texture::Create(std::max(width, 1), std::max(height, 1))}};
}

void Atlas::Fill(const Place& place, const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return;
    // Entries never overlap, so frames drawn from the others stay right.
    if (place.isOnPage) {
        place.region.texture->AddPixels(WithRepeatedEdges(bitmap), place.x, place.y);
    } else {
        place.region.texture->SetPixels(bitmap);
    }
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 4 / 3;
        if (suits && shelf.used + width <= kPageSize) return shelf;
    }
    // The first page, which is low, may be too low for a shelf: then it goes on another.
    while (_openPage >= _pages.size() || _openHeight + shelfHeight > _pages[_openPage].texture->Height()) {
        OpenPage(shelfHeight);
    }
    const int y = std::exchange(_openHeight, _openHeight + shelfHeight);
    return _shelves.emplace_back(Shelf{.page = _openPage, .y = y, .height = shelfHeight});
}

void Atlas::OpenPage(int shelfHeight) {
    _openHeight = 0;
    const size_t full = std::exchange(_openPage, _pages.size());
    if (const std::optional<size_t> page = PageToReuse(full, shelfHeight)) {
        _openPage = *page;
        Renew(*page);
    } else {
        _pages.push_back({Texture::Create(kPageSize, _pages.empty() ? kFirstPageHeight : kPageSize), _frame, _frame});
    }
}

std::optional<size_t> Atlas::PageToReuse(size_t full, int shelfHeight) {
    if (_pages.size() < kPagesBeforeReuse) return std::nullopt;
    std::optional<size_t> idle;
    std::optional<size_t> oldest;
    for (size_t page = 0; page < _pages.size(); ++page) {
        if (_pages[page].texture->Height() < shelfHeight) continue;
        if (!idle || _pages[page].lastDrawn < _pages[*idle].lastDrawn) idle = page;
        // Pictures that come back on every screen, such as digits, land on whichever page is open and keep it drawn
        // from long after the rest of it went out of sight.
        if (page != full && (!oldest || _pages[page].opened < _pages[*oldest].opened)) oldest = page;
    }
    if (idle && IsIdle(_pages[*idle])) return idle;
    if (!oldest || _lastRenewedBusy + kIdleFrames > _frame) return std::nullopt;
    // One filled just now holds what is shown now.
    if (_pages[*oldest].opened + kIdleFrames > _frame) return std::nullopt;
    _lastRenewedBusy = _frame;
    return oldest;
}

void Atlas::Renew(size_t page) {
    GiveUp(page);
    _pages[page].texture = Texture::Create(kPageSize, _pages[page].texture->Height());
    _pages[page].lastDrawn = _pages[page].opened = _frame;
}

void Atlas::Drop(size_t page) {
    GiveUp(page);
    _pages.erase(_pages.begin() + static_cast<ptrdiff_t>(page));
    for (Shelf& shelf : _shelves) shelf.page -= shelf.page > page;
    if (_openPage == page) {
        // The next shelf opens a page.
        _openPage = _pages.size();
        _openHeight = kPageSize;
    } else {
        _openPage -= _openPage > page;
    }
}

void Atlas::GiveUp(size_t page) {
    // Pictures already drawn from the old texture keep it; new ones go to a fresh one, so none is drawn over.
    std::erase_if(_givenUpPages, [](const std::weak_ptr<Texture>& given) { return given.expired(); });
    _givenUpPages.push_back(std::move(_pages[page].texture));
    std::erase_if(_shelves, [page](const Shelf& shelf) { return shelf.page == page; });
    ++_givenUp;
}

void Atlas::NoteDrawn(const Texture* texture) {
    for (Page& page : _pages) {
        if (page.texture.get() == texture) page.lastDrawn = _frame;
    }
}

bool Atlas::GaveUp(const Texture* texture) {
    return texture && std::ranges::any_of(_givenUpPages, [texture](const std::weak_ptr<Texture>& page) {
               return page.lock().get() == texture;
           });
}

size_t Atlas::GivenUpHeld() const {
    return std::ranges::count_if(_givenUpPages, [](const std::weak_ptr<Texture>& page) { return !page.expired(); });
}

void Atlas::Trim() {
    ++_frame;
    if (_pages.size() > kPagesBeforeReuse) {
        const auto idle = std::ranges::min_element(_pages, {}, &Page::lastDrawn);
        if (IsIdle(*idle)) Drop(idle - _pages.begin());
    }
    // Without this, a screen that fills the pages by itself would be painted anew in every frame.
    const size_t limit = _wasJustTrimmed ? std::max(kMaxPages, 2 * _pages.size()) : _pageLimit;
    _wasJustTrimmed = _pages.size() > limit;
    if (_wasJustTrimmed) Clear();
    _pageLimit = limit;
}

void Atlas::Clear() {
    _pages.clear();
    _shelves.clear();
    _givenUpPages.clear();
    _openHeight = kPageSize;
    _pageLimit = kMaxPages;
    ++_generation;
}

}  // namespace veltrix::engine
