/*
 * Serves the built-in pictures by name from one process-wide catalogue, which lists the files on
 * first use and decodes each only when it is asked for. A lookup goes from the name to an entry
 * and on to its sprite, decoding the file while that is null. Unloading clears the sprite alone,
 * so the name stays known and the next lookup decodes again. Decoding tries the raster formats
 * first, then SVG, and does not touch the catalogue.
 */
#include "engine/assets/Sprites.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/SvgDocument.h"
#include "engine/base/Bytes.h"
#include "engine/base/Problems.h"

namespace veltrix::engine {
namespace {

constexpr std::string_view kFolder = "sprites";

/// The shipped files never change, so this outlives every engine.
struct Catalog {
    struct Entry {
        std::string file;
        SpritePtr sprite;
    };

    std::map<std::string, Entry, std::less<>> entries;
    /// From a bare file name to the full one; to an empty one when several folders have it.
    std::map<std::string, std::string, std::less<>> fullNames;

    Catalog() {
        for (const std::string& file : BuiltInAssets::List(kFolder)) {
            // "sprites/store/coin.svg" loses the folder and its slash, which gives the full name
            // "store/coin" and the bare name "coin".
            std::filesystem::path path = file.substr(kFolder.size() + 1);
            const auto extension = path.extension();
            if (extension != ".svg" && extension != ".png" && extension != ".jpg" && extension != ".jpeg") continue;

            const std::string name = path.replace_extension().string();
            entries[name].file = file;
            const auto [known, isNew] = fullNames.emplace(path.filename().string(), name);
            // The key stays with an empty value, so a third "coin" still finds it taken and cannot
            // claim the bare name.
            if (!isNew) known->second.clear();
        }
    }
};

Catalog& GetCatalog() {
    static Catalog sCatalog;
    return sCatalog;
}

}  // namespace

SpritePtr Sprites::Get(std::string_view name) {
    SpritePtr sprite = Find(name);
    if (!sprite) Problems::ReportMissing("sprite", name);
    return sprite;
}

namespace {

/// The entry of a full or a bare name, or none.
std::pair<const std::string, Catalog::Entry>* EntryOf(std::string_view name) {
    Catalog& catalog = GetCatalog();
    // Full names win: a "coin" directly in the folder is found here even when "store/coin" exists
    // too.
    auto found = catalog.entries.find(name);
    if (found == catalog.entries.end()) {
        const auto fullName = catalog.fullNames.find(name);
        if (fullName == catalog.fullNames.end() || fullName->second.empty()) return nullptr;
        found = catalog.entries.find(fullName->second);
    }
    // The pointer stays valid because nothing joins or leaves `entries` after the constructor.
    return &*found;
}

}  // namespace

SpritePtr Sprites::Find(std::string_view name) {
    auto* found = EntryOf(name);
    if (!found) return nullptr;

    Catalog::Entry& entry = found->second;
    // A failed decode leaves this null, so a later call reads the file and reports it again.
    if (!entry.sprite) {
        const std::string fileName = std::filesystem::path(found->first).filename().string();
        entry.sprite = Decode(BuiltInAssets::ReadBytes(entry.file).value_or(Bytes()), {.name = fileName});
        if (!entry.sprite) Problems::Report(fmt::format("Unreadable sprite: {}", entry.file));
    }
    return entry.sprite;
}

std::vector<std::string> Sprites::Names() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : GetCatalog().entries) names.push_back(name);
    return names;
}

size_t Sprites::UnloadUnused() {
    size_t unloaded = 0;
    for (auto& [name, entry] : GetCatalog().entries) {
        // One use is the catalogue's own pointer; a higher count means that someone still holds
        // the sprite.
        if (entry.sprite && entry.sprite.use_count() == 1) {
            entry.sprite.reset();
            ++unloaded;
        }
    }
    return unloaded;
}

void Sprites::Unload(std::string_view name) {
    if (auto* found = EntryOf(name)) found->second.sprite.reset();
}

SpritePtr Sprites::Decode(std::span<const uint8_t> bytes, SpriteSettings settings) {
    if (TexturePtr texture = DecodeTexture(bytes)) {
        // The name is read here because the next line moves the settings away.
        texture->SetName(settings.name);
        return Sprite::Create(std::move(texture), std::move(settings));
    }
    return FromSvg(std::string(AsText(bytes)), std::move(settings));
}

SpritePtr Sprites::FromSvg(std::string svg, SpriteSettings settings) {
    const auto document = SvgDocument::Parse(svg);
    if (!document) return nullptr;
    document->ApplyTo(settings);
    // The document never changes once parsed, and the paint cache locks, so any thread may paint it.
    const auto paint = [document](int width, int height) { return document->Paint(width, height); };
    // `paint` holds its own copy of the document, so it outlives this call.
    return Sprite::CreateScalable(document->Size(), paint, std::move(settings), true);
}

}  // namespace veltrix::engine
