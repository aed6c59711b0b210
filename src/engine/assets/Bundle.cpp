/*
 * Opens a ZIP archive into memory and answers lookups from it. Opening reads the manifest, unpacks
 * every file it names, and only then creates the bundle, so no half-opened bundle exists. The
 * content is constant from then on and may be shared by several bundles, while each bundle keeps
 * its own record of what was loaded from it. All lookups go through the manifest's asset list,
 * which is empty after `Unload`, so they find nothing then instead of failing.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/assets/BundleTemplate.h"
#include "engine/assets/Zip.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"

namespace veltrix::engine {

// The files are keyed by their name in the archive, not by asset name, as several assets may use
// one file.
struct Bundle::Content {
    BundleManifest manifest;
    std::map<std::string, Bytes> files;
};

BundlePtr Bundle::LoadFromFile(const std::filesystem::path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > kMaxArchiveSize) return nullptr;
    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return nullptr;
    return LoadFromBytes(bytes);
}

BundlePtr Bundle::LoadFromBytes(ByteView bytes) {
    try {
        return Open(bytes);
    } catch (const BundleError& error) {
        Log::Warning(std::string("[assets] Bundle refused: ") + error.what());
        return nullptr;
    }
}

BundlePtr Bundle::Open(ByteView bytes) {
    return Open(bytes, nullptr);
}

BundleOpeningPtr Bundle::OpenAsync(Bytes bytes, Callback<BundlePtr> done) {
    auto opening = std::make_shared<BundleOpening>();
    // The worker writes the result and the completion callback reads it afterwards. The shared
    // pointers keep input, result and opening alive until both have run, even if the caller drops
    // its handle.
    auto result = std::make_shared<BundlePtr>();
    auto input = std::make_shared<const Bytes>(std::move(bytes));
    Workers::Run(
        [opening, result, input] {
            try {
                *result = Open(*input, &opening->_cancelled);
            } catch (const BundleError& error) {
                // Cancelling also ends in a `BundleError`, which is no news for the log. After a
                // real failure the result stays null and `done` receives that.
                if (!opening->IsCancelled()) Log::Warning(std::string("[assets] Bundle refused: ") + error.what());
            }
        },
        {done.Lifetime(), [opening, result, done] {
             // Checked again here, as `Cancel` may come after the worker has finished.
             if (opening->IsCancelled()) return;
             opening->_done = true;
             done(std::move(*result));
         }});
    return opening;
}

// The `try` spans the whole body, so a `ZipError` from any read reaches callers as a
// `BundleError`.
BundlePtr Bundle::Open(ByteView bytes, const std::atomic<bool>* cancelled) try {
    const auto checkCancelled = [cancelled] {
        if (cancelled && *cancelled) throw BundleError("The opening was cancelled");
    };
    checkCancelled();
    if (bytes.size() > kMaxArchiveSize) throw BundleError("The archive is too large");
    const ZipReader archive(bytes);
    auto content = std::make_shared<Content>();
    content->manifest =
        BundleManifest::Parse(AsText(archive.Read(std::string(BundleManifest::kFileName), kMaxFileSize)));

    // Everything is unpacked now, so that a damaged download is refused whole instead of failing on some later screen.
    size_t budget = kMaxUnpackedSize;
    for (const BundleAsset& asset : content->manifest.assets) {
        // A file that several assets share is unpacked and counted once.
        const auto [file, isNew] = content->files.try_emplace(asset.file);
        if (!isNew) continue;
        checkCancelled();
        // The limit is the smaller of the file limit and what is left in total: after 100 MiB, the
        // next file may take 28 MiB instead of 32.
        file->second = archive.Read(asset.file, std::min(kMaxFileSize, budget));
        budget -= file->second.size();
    }

    auto bundle = std::make_shared<Bundle>();
    bundle->_content = std::move(content);
    return bundle;
} catch (const ZipError& error) {
    throw BundleError(error.what());
}

void Bundle::Unload(bool withLoaded) {
    if (withLoaded) {
        // The lists are emptied before they are walked, so a repeated call finds nothing to do.
        // Templates are revoked before the trees go, so no new tree can appear in between.
        for (const std::weak_ptr<const BundleTemplate>& loaded : std::exchange(_loaded->templates, {})) {
            if (const auto loadedTemplate = loaded.lock()) loadedTemplate->Revoke();
        }
        for (const Ref<Node>& tree : std::exchange(_loaded->trees, {})) {
            if (tree) Destroy(tree);
        }
    }
    // Drops only this bundle's hold; the memory stays while a shared bundle still uses it.
    _content.reset();
}

// The new bundle starts with its own empty `_loaded`, so unloading one does not touch the other's
// templates or trees.
BundlePtr Bundle::Share() const {
    auto bundle = std::make_shared<Bundle>();
    bundle->_content = _content;
    return bundle;
}

std::string Bundle::Name() const {
    return _content ? _content->manifest.name : "";
}

std::span<const BundleAsset> Bundle::Assets() const {
    return _content ? std::span(_content->manifest.assets) : std::span<const BundleAsset>();
}

std::vector<std::string> Bundle::AssetNames() const {
    std::vector<std::string> names;
    for (const BundleAsset& asset : Assets()) names.push_back(asset.name);
    return names;
}

bool Bundle::Contains(std::string_view name) const {
    return std::ranges::any_of(Assets(), [&](const BundleAsset& asset) { return asset.name == name; });
}

// Name and kind must both match, so assets of different kinds may share a name. Among equals, the
// first in the manifest wins.
const BundleAsset* Bundle::Find(std::string_view name, AssetKind kind) const {
    for (const BundleAsset& asset : Assets()) {
        if (asset.kind == kind && asset.name == name) return &asset;
    }
    return nullptr;
}

const BundleAsset* Bundle::FindSettingsOfType(std::string_view type) const {
    for (const BundleAsset& asset : Assets()) {
        if (asset.kind == AssetKind::Settings && asset.type == type) return &asset;
    }
    return nullptr;
}

std::optional<Bytes> Bundle::LoadBytes(std::string_view name) const {
    const BundleAsset* asset = Find(name, AssetKind::Data);
    if (!asset) asset = Find(name, AssetKind::Settings);
    if (!asset) return std::nullopt;
    // Finding an asset proves that the content is still there, and opening stored a file for every
    // asset, so `at` succeeds. The caller gets a copy.
    return _content->files.at(asset->file);
}

std::optional<std::string> Bundle::LoadText(std::string_view name) const {
    const std::optional<Bytes> bytes = LoadBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(AsText(*bytes));
}

// A view into the content, not a copy: the bundle must be loaded, and the view lasts only as long
// as something holds the content.
ByteView Bundle::FileOf(const BundleAsset& asset) const {
    return _content->files.at(asset.file);
}

}  // namespace veltrix::engine
