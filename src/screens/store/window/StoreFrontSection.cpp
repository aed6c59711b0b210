/*
 * Fills one placement with item views made from the loaded bundle's templates, and keeps those
 * views while the item list stays equal. `UpdateContent` either re-initialises the live views or
 * rebuilds them all, then hands them to the caller. Both ways take their settings from
 * `BuildSettings`, so a reused view is refreshed as fully as a new one. A tap returns through
 * `OnItemClicked`, which reports it, raises the event and starts the purchase.
 */
#include "screens/store/window/StoreFrontSection.h"

#include <algorithm>

#include "core/container/ProjectContext.h"
#include "engine/assets/BundleTemplate.h"
#include "game_data/profiles/UserProfileManager.h"
#include "game_services/analytics/PurchasesAnalytics.h"
#include "game_services/analytics/ScreenAction.h"
#include "localization/controller/ILocalizationController.h"
#include "platform/analytics/ErrorAnalytics.h"
#include "screens/store/StoreFrontController.h"
#include "screens/store/StoreFrontIds.h"
#include "screens/store/offers/IOfferRotationService.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using game_services::ScreenAction;

namespace {

// Returns null so that `CreateItem` can report and give up in one statement. `Rebuild` then skips
// that item and goes on with the others.
StoreFrontItem* Fail(const game_data::StoreFrontItemData& item, const std::string& message) {
    platform::ErrorAnalytics::SendHandledException(store_ids::kLogTag, platform::HandledExceptionReason::invalid_value,
                                                   item.id, "[StoreFrontSection] " + message);
    return nullptr;
}

}  // namespace

// The lambda holds copies of the id and the container, so it does not depend on this call's
// arguments still being alive. The id stored here is later the first key by which `CreateItem`
// looks for a template.
ui::Element StoreFrontSection::Template(std::string id, ui::Element itemsContainer) {
    const auto compose = [=](StoreFrontSection& section) {
        section._id = id;
        return ui::Column({.spacing = 12},
                          kit::Heading("", {.align = TextAlignment::Left}).Hidden().Into(section._title),
                          ui::Element(itemsContainer).Name("Items").Into(section._itemsContainer));
    };
    return ui::View<StoreFrontSection>(compose).Name(id);
}

void StoreFrontSection::Init(StoreFrontController& storeFrontController,
                             localization::ILocalizationController& localizationController,
                             game_data::UserProfileManager& userProfileManager, std::string placement) {
    _storeFrontController = storeFrontController;
    _localizationController = localizationController;
    _userProfileManager = userProfileManager;
    _placement = std::move(placement);
}

void StoreFrontSection::SetTitle(const std::string& titleKey) {
    _title->GetNode()->SetActive(!titleKey.empty());
    if (!titleKey.empty()) localization::ShowLocalized(_title, titleKey);
}

void StoreFrontSection::UpdateContent(const std::string& titleKey, const std::vector<Item>& items,
                                      Callback<const Views&> onItemsCreated) {
    // `_views` and `_currentItems` stay as they were, so the same items can be shown again later
    // without a rebuild. The callback is not called.
    if (items.empty()) return GetNode()->SetActive(false);
    SetTitle(titleKey);
    // Must come before the branch below, because `CreateItem` and `BuildSettings` use the store
    // front without a check.
    if (!_storeFrontController) _storeFrontController = core::ProjectContext::Require<StoreFrontController>();

    if (CanReuseViews(items)) {
        // The item data comes from the view itself and not from `items` by index, since failed
        // items have no view. With three items of which the second failed, `_views[1]` belongs to
        // the third.
        for (const Ref<StoreFrontItem>& view : _views) view->Init(BuildSettings(view->Settings().itemData));
    } else {
        Rebuild(items);
    }
    onItemsCreated(_views);
}

// The order of the items counts too, as the vectors are compared element by element. If every item
// failed last time, `_views` is empty and the next update tries to build them again.
bool StoreFrontSection::CanReuseViews(const std::vector<Item>& items) const {
    const auto isAlive = [](const Ref<StoreFrontItem>& view) { return view.Get() != nullptr; };
    return items == _currentItems && !_views.empty() && std::ranges::all_of(_views, isAlive);
}

// Walks a copy of the child list, so destroying children cannot disturb the loop.
void StoreFrontSection::Rebuild(const std::vector<Item>& items) {
    // Every child, not only the views: an instance that carries no view is left behind at creation and would pile up
    // with each rebuild.
    for (Node* child : std::vector(_itemsContainer->Children())) DestroyImmediate(child);
    _views.clear();
    for (const Item& item : items) {
        if (StoreFrontItem* view = CreateItem(item)) _views.push_back(view);
    }
    // Keeps the failed items as well, because this list is compared with the next full one.
    _currentItems = items;
    // Done at once, so the layout is rebuilt before `UpdateContent` hands the views to its
    // callback.
    Layout::RebuildNow(_itemsContainer);
}

StoreFrontItem* StoreFrontSection::CreateItem(const Item& item) {
    // A template under the section's id serves all its items; only without one is the item's own
    // id tried.
    BundleTemplatePtr source = _storeFrontController->GetTemplateFromLoadedBundle(_id);
    if (!source) source = _storeFrontController->GetTemplateFromLoadedBundle(item.id);
    if (!source) return Fail(item, "[ProcessItemData] Item data is invalid or its template is missing");

    Node* instance = source->Instantiate(_itemsContainer);
    if (!instance) return Fail(item, "[ProcessItemData] Failed to create item");
    auto* view = instance->GetComponent<StoreFrontItem>();
    if (!view) return Fail(item, "[CreateItem] StoreFrontItem component not found on the template");

    try {
        view->Init(BuildSettings(item));
    } catch (const std::exception&) {
        // The view will not be listed in `_views`, so its half-initialised instance must not stay
        // in the container.
        DestroyImmediate(instance);
        return Fail(item, "[CreateItem] Failed to init StoreFrontItem");
    }
    instance->SetName(item.id);
    // Subscribed once, at creation. The reuse path only calls `Init` again, so a tap is not
    // handled twice.
    view->Subscribe({this, &StoreFrontSection::OnItemClicked});
    return view;
}

StoreFrontItemSettings StoreFrontSection::BuildSettings(const Item& item) const {
    // A section shown without `Init` takes what the store front has, as it takes the store front itself.
    const auto& localization =
        _localizationController ? *_localizationController : StoreFrontController::LocalizationController();
    const auto& profile = _userProfileManager ? *_userProfileManager : _storeFrontController->UserProfileManager();
    StoreFrontItemSettings settings =
        StoreFrontItemSettings::ForDisplay(*_storeFrontController, localization, profile, item);
    // Worked out on each call, which is why reused views get fresh settings even though their
    // items are equal.
    settings.endTime = _storeFrontController->OfferRotationService()->CalculateEndTime(item);
    return settings;
}

void StoreFrontSection::UpdatePrices() {
    for (const Ref<StoreFrontItem>& view : _views) {
        if (view) view->UpdatePrice();
    }
}

void StoreFrontSection::OnItemClicked(const StoreFrontItemSettings& itemSettings) {
    if (!_storeFrontController) return;
    const Item& item = itemSettings.itemData;
    // Both reports go out before the purchase begins, so a tap is counted even if nothing is
    // bought.
    ScreenAction::Send(ScreenAction::kScreenStore, ScreenAction::kActionItemTap, item.id, _placement);
    game_services::PurchasesAnalytics::SendInAppScreenAction(item.price.iapId, item.id, ScreenAction::kActionItemTap);
    ItemClicked.Raise(itemSettings);
    _storeFrontController->StartPurchase(itemSettings, "");
}

}  // namespace veltrix::screens
