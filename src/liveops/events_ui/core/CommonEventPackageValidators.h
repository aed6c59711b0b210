#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen/ScreenUtils.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/ui/builder/Element.h"
#include "liveops/events/packages/CommonEventPackageRules.h"
#include "liveops/events_ui/core/BundleSceneSettings.h"
#include "liveops/events_ui/core/EventBannerContent.h"
#include "localization/files/LocalizationFiles.h"
#include "storage/SerializerFacade.h"

// The validators of the Banner and Resources packages that the event types share: each type names its assets and
// the paths its bundle requires, and hands on what was loaded.
namespace veltrix::events_ui {

/// The carousel's banner of an event, built when the carousel shows it.
using EventBannerTemplate = std::function<ui::Element()>;
/// (banner, texts, themes).
using CommonEventValidBannerDelegate =
    std::function<void(EventBannerTemplate, localization::LocalizationFilesPtr, EventThemesProviderPtr)>;

/// The Banner package's validator: "<DataName>.asset" names the view for this device's class, its texts and its
/// themes. The view is handed on as the element that `elementOf` makes of it.
template <storage::FacadeName DataName>
class CommonEventBannerValidator : public events::CommonEventPackageValidator<CommonEventValidBannerDelegate> {
public:
    using ElementOf = ui::Element (*)(std::shared_ptr<const engine::BundleTemplate>);

    CommonEventBannerValidator(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                               events::AnalyticsEventMeta meta, std::string_view dataName, ElementOf elementOf,
                               CommonEventValidBannerDelegate onValid)
        : CommonEventPackageValidator(std::move(package), packages, std::move(meta), "[validator.banner]",
                                      std::move(onValid)),
          _dataName(dataName),
          _elementOf(elementOf) {}

    void Validate() override {
        std::string error = "Has no BannerData";
        EventBannerContent content;
        WithBundle([&](const Bundle& bundle) {
            error = content.Load<DataName>(bundle, _dataName, core::ScreenUtils::IsTablet());
        });
        if (!error.empty()) {
            Invalid(error);
            return;
        }
        // The banner view is the built root itself: the carousel looks for it there, not among its children.
        Succeed([view = std::move(content.view), elementOf = _elementOf] { return elementOf(view); },
                std::move(content.texts), std::move(content.themes));
    }

private:
    std::string_view _dataName;
    ElementOf _elementOf;
};

/// What a Resources package brings: the type's bundle data and the scene settings, themes and sounds it names.
template <class BundleData>
struct LoadedEventResources {
    std::shared_ptr<const BundleData> data;
    EventResourcesContent content;
};

/// The Resources package's validator of a type whose bundle data is `BundleData` and whose scene settings are a
/// `SceneData`. The type checks its own paths and hands on what `LoadResources` loaded.
template <class BundleData, class SceneData, class Delegate>
class CommonEventResourcesValidator : public events::CommonEventPackageValidator<Delegate> {
public:
    /// The paths that the bundle must hold, in the order they are looked for; `error` is the text of the first that
    /// the data leaves empty, and then there are none.
    using RequiredPaths = std::vector<std::string> (*)(const BundleData&, std::string& error);

    CommonEventResourcesValidator(events::MasterConfigEventPackage package, events::SubControllerPackages& packages,
                                  events::AnalyticsEventMeta meta, std::string_view dataName, RequiredPaths required,
                                  Delegate onValid)
        : events::CommonEventPackageValidator<Delegate>(std::move(package), packages, std::move(meta),
                                                        "[validator.resources]", std::move(onValid)),
          _dataName(dataName),
          _required(required) {}

protected:
    /// The bundle data, each required path present (one named twice is looked for once), then the scene settings,
    /// themes and sounds; none when anything is missing, reported and failed.
    std::optional<LoadedEventResources<BundleData>> LoadResources() {
        std::string error;
        LoadedEventResources<BundleData> loaded;
        const bool opened = this->WithBundle([&](const Bundle& bundle) {
            loaded.data = bundle.LoadSettings<BundleData>(_dataName);
            if (!loaded.data) {
                error = "Has no BundleData";
                return;
            }
            const std::vector<std::string> paths = _required(*loaded.data, error);
            if (!error.empty()) return;
            if (std::optional<std::string> missing = this->FindMissing(paths)) {
                error = std::move(*missing);
                return;
            }
            error = loaded.content.template Load<SceneData>(bundle, loaded.data->uiSceneSettingsPath,
                                                            loaded.data->themesPath, loaded.data->soundsPath);
        });
        if (!opened) error = "Has no BundleData";
        if (!error.empty()) {
            this->Invalid(error);
            return std::nullopt;
        }
        return loaded;
    }

private:
    std::string_view _dataName;
    RequiredPaths _required;
};

}  // namespace veltrix::events_ui
