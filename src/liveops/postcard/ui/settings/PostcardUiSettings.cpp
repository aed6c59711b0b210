#include "liveops/postcard/ui/settings/PostcardUiSettings.h"

#include "liveops/postcard/ui/screen/PostcardEventScreenSettings.h"

namespace veltrix::postcard {

namespace {

void AddProblem(std::string& error, std::string_view problem) {
    if (!error.empty()) error += ", ";
    error += problem;
}

}  // namespace

bool PostcardWalletAnimationSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (FragmentsLimit == 0) AddProblem(error, "FragmentsLimit must be at least 1");
    return error.empty();
}

bool PostcardEventScreenSettingsScriptable::IsDataValid(std::string& error) const {
    error.clear();
    if (PostcardStageViewTemplate.empty()) AddProblem(error, "PostcardStageViewTemplate is empty");
    if (PostcardLevelViewTemplate.empty()) AddProblem(error, "PostcardLevelViewTemplate is empty");
    std::string wallet;
    if (!WalletAnimationSettings.IsDataValid(wallet)) AddProblem(error, wallet);
    return error.empty();
}

bool PostcardLevelViewSettings::IsDataValid(std::string& error) const {
    error.clear();
    if (Difficulties.empty()) {
        AddProblem(error, "Difficulties is empty");
    } else if (SelectedItemDifficult >= Difficulties.size()) {
        AddProblem(error, "SelectedItemDifficult is past Difficulties");
    }
    return error.empty();
}

std::optional<PostcardEventScreenCreateSettings> PostcardEventScreenCreateSettings::Load(
    const engine::Bundle& bundle, const PostcardEventScreenSettingsScriptable& asset) {
    PostcardEventScreenCreateSettings settings;
    const auto templateOf = [&bundle](const std::string& name) -> engine::BundleTemplatePtr {
        return name.empty() ? nullptr : bundle.LoadTemplate(name);
    };
    settings.PostcardStageViewTemplate = templateOf(asset.PostcardStageViewTemplate);
    settings.PostcardLevelViewTemplate = templateOf(asset.PostcardLevelViewTemplate);
    if (!settings.PostcardStageViewTemplate || !settings.PostcardLevelViewTemplate) return std::nullopt;
    settings.ParticleMakerTemplate = templateOf(asset.ParticleMakerTemplate);
    settings.ParticleMakerNewTemplate = templateOf(asset.ParticleMakerNewTemplate);
    settings.DynamicConfiguratorSettings = asset.DynamicConfiguratorSettings;
    settings.WalletAnimationSettings = asset.WalletAnimationSettings;
    const auto spriteOf = [&bundle](const std::string& name) -> SpritePtr {
        return name.empty() ? nullptr : bundle.LoadSprite(name);
    };
    const PostcardWalletAnimationSettings& wallet = asset.WalletAnimationSettings;
    settings.WalletSprites = {spriteOf(wallet.CurrencyIcon), spriteOf(wallet.BlickSprite),
                              spriteOf(wallet.CurrencyIconLarge), spriteOf(wallet.CurrencyIconLargeShadow)};
    return settings;
}

}  // namespace veltrix::postcard
