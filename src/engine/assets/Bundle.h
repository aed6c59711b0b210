#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/Settings.h"
#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/scene/Node.h"

namespace veltrix::engine {

class AudioClip;
class Bundle;
class BundleTemplate;
class Font;
class Sprite;

using BundlePtr = std::shared_ptr<Bundle>;

/// A bundle that `Bundle::OpenAsync` is opening.
class BundleOpening {
public:
    /// The callback will not run, and the worker stops at its next file.
    void Cancel() { _cancelled = true; }
    bool IsCancelled() const { return _cancelled; }
    /// The callback has run.
    bool IsDone() const { return _done; }

private:
    friend class Bundle;

    std::atomic<bool> _cancelled = false;
    bool _done = false;
};

using BundleOpeningPtr = std::shared_ptr<BundleOpening>;

/// Downloadable content: a ZIP archive whose manifest names sprites, sounds, fonts, settings, templates and plain data.
/// It holds no code. `BundleWriter` and the tool `bundle_packer` make them.
///
/// Every load gives a fresh object that outlives the bundle, or nothing when the bundle has no asset of that name and
/// kind. An asset that is there but cannot be decoded also gives nothing, and goes to `Problems`.
class Bundle {
public:
    static constexpr size_t kMaxArchiveSize = 64 << 20;
    static constexpr size_t kMaxFileSize = 32 << 20;
    static constexpr size_t kMaxUnpackedSize = 128 << 20;

    /// Null for anything missing, damaged or over the limits. Any thread may open a bundle.
    static BundlePtr LoadFromFile(const std::filesystem::path& path);
    static BundlePtr LoadFromBytes(ByteView bytes);
    /// As `LoadFromBytes`, but throws `BundleError` with the reason.
    static BundlePtr Open(ByteView bytes);
    /// Opens on a worker thread and gives the bundle, or null, to `done` at the start of a frame. Main thread only.
    static BundleOpeningPtr OpenAsync(Bytes bytes, Callback<BundlePtr> done);

    /// Frees the content; the bundle is empty from then on. Without `withLoaded`, what was loaded lives on for as long
    /// as anybody holds it. With it, the templates loaded from the bundle make nothing more and the trees that they
    /// made are destroyed, so that the bundle's memory is freed once the plain assets (sprites, sounds, fonts and
    /// settings, which are copies) are let go.
    void Unload(bool withLoaded = false);
    bool IsLoaded() const { return _content != nullptr; }
    /// Another bundle of the same content, opened already, with nothing loaded from it: what either unloads leaves the
    /// other whole.
    BundlePtr Share() const;

    std::string Name() const;
    /// In the manifest's order; valid until `Unload`.
    std::span<const BundleAsset> Assets() const;
    std::vector<std::string> AssetNames() const;
    bool Contains(std::string_view name) const;
    const BundleAsset* Find(std::string_view name, AssetKind kind) const;
    /// The first settings asset of a type, such as "RichFontFile", or null.
    const BundleAsset* FindSettingsOfType(std::string_view type) const;

    std::shared_ptr<Sprite> LoadSprite(std::string_view name) const;
    std::shared_ptr<const AudioClip> LoadSound(std::string_view name) const;
    std::shared_ptr<const Font> LoadFont(std::string_view name) const;
    std::shared_ptr<Json> LoadSettings(std::string_view name) const;
    std::shared_ptr<const BundleTemplate> LoadTemplate(std::string_view name) const;
    /// The file of a data asset, or else of the settings of that name.
    std::optional<Bytes> LoadBytes(std::string_view name) const;
    std::optional<std::string> LoadText(std::string_view name) const;

    /// A fresh `T` from the settings of that name whose type is `T::kSettingsType` (or that name no type), with its
    /// defaults where the file is silent. Null when there are none; null and a problem when they do not decode.
    template <SettingsStruct T>
    std::shared_ptr<T> LoadSettings(std::string_view name) const {
        return std::static_pointer_cast<T>(LoadSettingsOfType(SettingsTypes::Register<T>(), name));
    }
    /// The first settings of `T`'s type.
    template <SettingsStruct T>
    std::shared_ptr<T> LoadFirstSettings() const {
        return std::static_pointer_cast<T>(LoadFirstSettingsOfType(SettingsTypes::Register<T>()));
    }
    /// The struct that the registered type reads; `T` of `LoadSettings<T>` is the typed form.
    std::shared_ptr<void> LoadSettingsOfType(const SettingsTypes::Type& type, std::string_view name) const;
    std::shared_ptr<void> LoadFirstSettingsOfType(const SettingsTypes::Type& type) const;

    /// The asset of that name for `T`, whatever its kind: settings, a `Sprite`, `AudioClip`, `Font` or
    /// `BundleTemplate`. A component has no asset of its own, so for one it is the template of that name, made under
    /// `parent`, and its `T` on the root; null, and no tree, when the template is missing or makes something else.
    template <class T>
    auto Load(std::string_view name, Node* parent = nullptr) const {
        if constexpr (SettingsStruct<T>) {
            return LoadSettings<T>(name);
        } else if constexpr (std::is_same_v<T, Sprite>) {
            return LoadSprite(name);
        } else if constexpr (std::is_same_v<T, AudioClip>) {
            return LoadSound(name);
        } else if constexpr (std::is_same_v<T, Font>) {
            return LoadFont(name);
        } else if constexpr (std::is_same_v<T, BundleTemplate>) {
            return LoadTemplate(name);
        } else {
            static_assert(std::is_base_of_v<Component, T>, "No bundle asset is of this type");
            Node* const root = InstantiateTemplate(name, parent);
            T* const component = root ? root->GetComponent<T>() : nullptr;
            if (root && !component) DestroyImmediate(root);
            return component;
        }
    }
    /// The root of a new tree from the template of that name, or null.
    Node* InstantiateTemplate(std::string_view name, Node* parent = nullptr) const;

private:
    struct Content;
    /// What the copies of one bundle have loaded, for `Unload`.
    struct Loaded {
        std::vector<std::weak_ptr<const BundleTemplate>> templates;
        /// The roots of the trees that they made.
        std::vector<Ref<Node>> trees;
    };

    static BundlePtr Open(ByteView bytes, const std::atomic<bool>* cancelled);

    ByteView FileOf(const BundleAsset& asset) const;

    friend class BundleTemplate;

    std::shared_ptr<const Content> _content;
    std::shared_ptr<Loaded> _loaded = std::make_shared<Loaded>();
};

}  // namespace veltrix::engine
