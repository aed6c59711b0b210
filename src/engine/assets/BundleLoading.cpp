// The part of Bundle that decodes assets. It stands apart so that merely opening a bundle links no renderer.

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/assets/Sprites.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Problems.h"
#include "engine/text/Font.h"

namespace veltrix::engine {
namespace {

// Gives back the very pointer it was handed, so the caller still gets the null and the report is
// only a side effect. The callers return early when the manifest has no such asset, so a null here
// means that the content failed to decode.
template <class Pointer>
Pointer Checked(Pointer loaded, const Bundle& bundle, const BundleAsset& asset) {
    if (!loaded) Problems::Report("Broken asset " + asset.name + " in bundle " + bundle.Name());
    return loaded;
}

// An asset with an empty type passes for whatever struct is asked for, while one typed "Waves"
// passes only for "Waves".
bool IsOfType(const BundleAsset& asset, const SettingsTypes::Type& type) {
    return asset.kind == AssetKind::Settings && (asset.type.empty() || asset.type == type.name);
}

// A null instead of the exception lets `Checked` report broken JSON like other broken content. The
// parser's message is lost on the way; `LoadSettingsOfType` catches the exception itself and so
// can report it.
std::shared_ptr<Json> DecodeJson(ByteView text) {
    try {
        return std::make_shared<Json>(ParseBundleJson(AsText(text)));
    } catch (const BundleError&) {
        return nullptr;
    }
}

}  // namespace

SpritePtr Bundle::LoadSprite(std::string_view name) const {
    const BundleAsset* asset = Find(name, AssetKind::Sprite);
    if (!asset) return nullptr;
    const SpriteSettings settings{.name = asset->name,
                                  .pivot = asset->pivot,
                                  .pixelsPerUnit = asset->pixelsPerUnit,
                                  .border = {asset->border.x, asset->border.y, asset->border.z, asset->border.w}};
    return Checked(Sprites::Decode(FileOf(*asset), settings), *this, *asset);
}

AudioClipPtr Bundle::LoadSound(std::string_view name) const {
    const BundleAsset* asset = Find(name, AssetKind::Sound);
    if (!asset) return nullptr;
    return Checked(AudioClip::FromWav(asset->name, FileOf(*asset)), *this, *asset);
}

FontPtr Bundle::LoadFont(std::string_view name) const {
    const BundleAsset* asset = Find(name, AssetKind::Font);
    return asset ? Checked(Font::FromBytes(asset->name, FileOf(*asset)), *this, *asset) : nullptr;
}

std::shared_ptr<Json> Bundle::LoadSettings(std::string_view name) const {
    const BundleAsset* asset = Find(name, AssetKind::Settings);
    return asset ? Checked(DecodeJson(FileOf(*asset)), *this, *asset) : nullptr;
}

// The result is untyped because the struct is known only at run time; it points to what
// `type.read` made, so the caller must cast it to that same struct.
std::shared_ptr<void> Bundle::LoadSettingsOfType(const SettingsTypes::Type& type, std::string_view name) const {
    const BundleAsset* asset = Find(name, AssetKind::Settings);
    // Settings of another type give null without a report from here, whereas content that fails to
    // parse is reported below.
    if (!asset || !IsOfType(*asset, type)) return nullptr;
    try {
        return SettingsTypes::Parse(type, AsText(FileOf(*asset)));
    } catch (const BundleError& error) {
        Problems::Report("Broken settings " + asset->name + " in bundle " + Name() + ": " + error.what());
        return nullptr;
    }
}

std::shared_ptr<void> Bundle::LoadFirstSettingsOfType(const SettingsTypes::Type& type) const {
    // Untyped settings are not of any type in particular, so only a named look-up takes them.
    const BundleAsset* asset = FindSettingsOfType(type.name);
    // The second look-up, by name, finds the same asset again, because a manifest holds a name
    // only once for each kind.
    return asset ? LoadSettingsOfType(type, asset->name) : nullptr;
}

BundleTemplatePtr Bundle::LoadTemplate(std::string_view name) const {
    const BundleAsset* asset = Find(name, AssetKind::Template);
    if (!asset) return nullptr;
    std::shared_ptr<Json> parameters = Checked(DecodeJson(FileOf(*asset)), *this, *asset);
    // `Checked` has already reported broken parameters. A template must not be made without them,
    // since its getters use the pointer unchecked.
    if (!parameters) return nullptr;
    auto loaded = std::make_shared<BundleTemplate>(*this, *asset, std::move(parameters));
    // The list holds templates weakly and doesn't keep them alive. Sweeping before each addition
    // stops it from growing with every load: of three entries with two expired, one stays and the
    // new one makes two.
    std::erase_if(_loaded->templates, [](const auto& loadedTemplate) { return loadedTemplate.expired(); });
    _loaded->templates.push_back(loaded);
    return loaded;
}

// Each call loads the template and parses its parameters anew, so to make many trees, keep the
// result of `LoadTemplate`. The template made here may end with this call, so a builder must not
// hold on to its reference.
Node* Bundle::InstantiateTemplate(std::string_view name, Node* parent) const {
    const BundleTemplatePtr source = LoadTemplate(name);
    return source ? source->Instantiate(parent) : nullptr;
}

}  // namespace veltrix::engine
