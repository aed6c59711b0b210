/*
 * Registers, under fixed names, the functions that turn package templates into nodes of the
 * postcard's UI. Each reads its settings from the template's parameters and builds its element
 * under the given parent; the banner states and the tile decoration also load a sprite from the
 * template's assets. `Register` has to run before a template with one of these names is
 * instantiated.
 */
#include "liveops/postcard/ui/PostcardContentBuilders.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/ui/builder/Leaves.h"
#include "liveops/postcard/ui/banner/PostcardEventUiBanner.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "liveops/postcard/ui/settings/PostcardUiSettings.h"

namespace veltrix::postcard {

namespace {

using engine::BundleTemplate;

// A name already taken keeps its builder, so a second `Register` changes nothing.
void Add(const char* name, BundleTemplate::Builder builder) {
    if (!BundleTemplate::HasBuilder(name)) BundleTemplate::RegisterBuilder(name, builder);
}

PostcardBannerSettings BannerSettings(const BundleTemplate& source) {
    PostcardBannerSettings settings = ReadTemplateParameters<PostcardBannerSettings>(source);
    // With an empty name `LoadedPicture` keeps its default and the assets are not asked.
    if (!settings.Picture.empty()) settings.LoadedPicture = source.Assets().LoadSprite(settings.Picture);
    return settings;
}

}  // namespace

void PostcardContentBuilders::Register() {
    Add("PostcardEventBannerStateActive", [](const BundleTemplate& source, Node* parent) {
        return PostcardEventBannerStateActive::Template(BannerSettings(source)).Build(parent);
    });
    Add("PostcardEventBannerStateLocked", [](const BundleTemplate& source, Node* parent) {
        return PostcardEventBannerStateLocked::Template(BannerSettings(source)).Build(parent);
    });
    Add("PostcardParticleMaker", [](const BundleTemplate& source, Node* parent) {
        return PostcardParticleMaker::Template(ReadTemplateParameters<PostcardParticleMakerSettings>(source), false)
            .Build(parent);
    });
    Add("PostcardParticleMakerNew", [](const BundleTemplate& source, Node* parent) {
        return PostcardParticleMaker::Template(ReadTemplateParameters<PostcardParticleMakerSettings>(source), true)
            .Build(parent);
    });
    Add("PostcardTileDecoration", [](const BundleTemplate& source, Node* parent) {
        const auto settings = ReadTemplateParameters<PostcardTileDecorationSettings>(source);
        // Without a sprite name the picture is built from a null sprite and the tint.
        return ui::Picture(settings.Sprite.empty() ? nullptr : source.Assets().LoadSprite(settings.Sprite),
                           settings.Tint)
            .Name("PostcardTileDecoration")
            .Inset()
            .IgnoreInput()
            .Build(parent);
    });
    // "PostcardBaseWidget" and "PostcardWinScreenWidgetContent" are the widget's own (`RegisterBuilders`).
}

}  // namespace veltrix::postcard
