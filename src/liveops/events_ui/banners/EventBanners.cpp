/*
 * Carries event banners between two forms: a live view component that a host frames, and creation
 * data whose getter gives the carousel an element. `SubControllerBannersAdapter` listens to the
 * event types and raises their show requests again in both forms, converting through
 * `BannerMetaUtils`. An older view enters the carousel inside `EventBannerAdapter`, while a
 * carousel view is given to an older host through `EventBannerUiAdapter`. `Initialize` must run
 * first, since until then no request arrives and both visible lists are `nullopt`.
 */
#include "liveops/events_ui/banners/EventBanners.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Node.h"
#include "engine/ui/builder/Element.h"
#include "liveops/events/EventsController.h"

namespace veltrix::events_ui {

using banners::BannerCreationData;

namespace {

/// Only the base of the event types carries the newer form.
IEventTypeProviderUiBanner* UiBannerProviderOf(const events::IEventTypeController& type) {
    const auto* base = dynamic_cast<const events::EventTypeControllerBase*>(&type);
    return base ? base->UiBannerProvider() : nullptr;
}

}  // namespace

// The holder is kept as a raw pointer and its focus event stays subscribed, so `Detach` must run
// before the holder goes away.
void EventBannerBase::Configure(IEventBannerHolder& holder, uint32_t eventId) {
    _holder = &holder;
    _eventId = eventId;
    holder.OnFocusChanged.Subscribe(this, &EventBannerBase::OnFocusChanged);
    // The event reports only later changes, so the present focus is passed on by hand; a banner
    // placed in an already focused holder would otherwise not hear of it.
    OnFocusChanged(holder.IsFocus());
}

// `done` is handed to the holder and is not called here. With no holder, or with
// `EventBannerAdapter` as the holder, it does not run.
void EventBannerBase::Show(Action done) {
    if (_holder) _holder->DoAnimationShow(true, std::move(done));
}

void EventBannerBase::Hide(Action done) {
    if (_holder) _holder->DoAnimationHide(std::move(done));
}

// A flag, not a count: two calls followed by one `Unsubscribe` leave the banner unsubscribed, with
// `OnSubscribe` and `OnUnsubscribe` run once each. The flag flips before the hook, so a nested
// call from inside the hook returns at once.
void EventBannerBase::Subscribe() {
    if (std::exchange(_isSubscribed, true)) return;
    OnSubscribe();
}

void EventBannerBase::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    OnUnsubscribe();
}

void EventBannerBase::Detach() {
    // Comes first, while `Holder()` still answers, so that `OnUnsubscribe` can use it.
    Unsubscribe();
    if (_holder) _holder->OnFocusChanged.Unsubscribe(this, &EventBannerBase::OnFocusChanged);
    _holder = nullptr;
    Node& node = *GetNode();
    node.SetActive(false);
    // Leaving the holder's subtree is what keeps the banner's node from being destroyed along with
    // the holder.
    node.SetParent(nullptr);
}

void EventBannerAdapter::Initialize(std::shared_ptr<banners::BannerData> data, PressAnimation onDown,
                                    PressAnimation onUp) {
    // The stored data doubles as the "initialised" mark, so later calls change nothing. With a
    // view present the data must not be null, as its id is read below.
    if (_data) return;
    _bannerHolder = GetNode()->GetComponentInParent<banners::QuilBannerHolder>();
    _data = std::move(data);
    _onBannerDownAnim = std::move(onDown);
    _onBannerUpAnim = std::move(onUp);
    EventBannerBase* view = _view.Get();
    if (!view) return;
    Node& node = *view->GetNode();
    node.SetParent(GetNode());
    node.Stretch();
    node.SetActive(true);
    // The item id is the event id, the third part that `CreateQuilBannerId` writes. Configuring
    // comes after the move, so the banner is already in place and active when it receives its
    // first focus.
    view->Configure(*this, _data->quilId.itemId);
}

void EventBannerAdapter::SetFocus(bool isFocus) {
    // The new value is stored before the event is raised, so a subscriber that asks `IsFocus()`
    // gets the same answer as its argument. Setting the same focus twice raises nothing the second
    // time.
    if (std::exchange(_isFocus, isFocus) != isFocus) OnFocusChanged.Raise(isFocus);
}

void EventBannerAdapter::Show() {
    if (EventBannerBase* view = _view.Get()) view->Show();
}

void EventBannerAdapter::Hide() {
    if (EventBannerBase* view = _view.Get()) view->Hide();
}

void EventBannerAdapter::Subscribe() {
    if (EventBannerBase* view = _view.Get()) view->Subscribe();
}

void EventBannerAdapter::Unsubscribe() {
    if (EventBannerBase* view = _view.Get()) view->Unsubscribe();
}

void EventBannerAdapter::OnHolderLeaving() {
    // Several adapters can be made for one view, and the latest to configure it becomes its
    // holder. An earlier adapter that leaves afterwards must not pull the view out of its new
    // place, hence the comparison.
    if (EventBannerBase* view = _view.Get(); view && view->Holder() == this) view->Detach();
}

banners::IBannerView* EventBannerUiAdapter::View() const {
    return GetNode()->GetComponent<banners::IBannerView>();
}

void EventBannerUiAdapter::Configure(IEventBannerHolder& holder, uint32_t eventId) {
    if (banners::IBannerView* view = View()) {
        // The view gets its data before the base call, because that call ends in `OnFocusChanged`,
        // which goes straight to the view. `subSystemId` must already be set, since it becomes
        // part of the id.
        view->Initialize(std::make_shared<banners::BannerData>(
                             true, BannerMetaUtils::CreateQuilBannerId(subSystemId, eventId).ToQuilId(), 0),
                         {}, {});
    }
    EventBannerBase::Configure(holder, eventId);
}

void EventBannerUiAdapter::Show(Action done) {
    banners::IBannerView* view = View();
    // `IsFirstShow` is asked before the view's own `Show`, so the holder's animation depends on
    // the state before this showing.
    if (Holder()) Holder()->DoAnimationShow(view && view->IsFirstShow(), std::move(done));
    if (view) view->Show();
}

void EventBannerUiAdapter::Hide(Action done) {
    if (banners::IBannerView* view = View()) view->Hide();
    EventBannerBase::Hide(std::move(done));
}

void EventBannerUiAdapter::OnFocusChanged(bool isFocus) {
    if (banners::IBannerView* view = View()) view->SetFocus(isFocus);
}

void EventBannerUiAdapter::OnScreenShown() {
    if (banners::IBannerView* view = View()) view->OnScreenShown();
}

void EventBannerUiAdapter::OnScreenHidden() {
    if (banners::IBannerView* view = View()) view->OnScreenHidden();
}

// Reached only through the base's flag, so the view sees one `Subscribe` for each `Unsubscribe`
// however often the host calls.
void EventBannerUiAdapter::OnSubscribe() {
    if (banners::IBannerView* view = View()) view->Subscribe();
}

void EventBannerUiAdapter::OnUnsubscribe() {
    if (banners::IBannerView* view = View()) view->Unsubscribe();
}

// Show data and hide requests both take their ids from here, so one type and event give equal ids
// while the controller's system id stays the same. With no controller, type 3 and event 41 give
// {0, 3, 41}.
banners::QuilBannerId BannerMetaUtils::CreateQuilBannerId(uint32_t eventType, uint32_t eventId) {
    const events::EventsController* controller = events::EventsController::Instance();
    return {controller ? controller->BannerSystemId() : 0, eventType, eventId};
}

std::function<ui::Element()> BannerMetaUtils::TryPrepareBannerViewGetter(const Ref<Component>& bannerView) {
    // The event type hands over its banner component; anything else, or a destroyed one, gives no banner.
    const Ref<EventBannerBase> view(dynamic_cast<EventBannerBase*>(bannerView.Get()));
    if (!view) return {};
    // The getter holds a reference to the one live view and builds nothing until called. If the
    // view is destroyed in between, the adapter is still built but frames nothing.
    return [view] { return ui::Element("event_banner").With<EventBannerAdapter>(view); };
}

std::optional<BannerCreationData> BannerMetaUtils::TryPrepareBannerMeta(const events::BannerRequestMeta& meta) {
    std::function<ui::Element()> getter = TryPrepareBannerViewGetter(meta.view);
    if (!getter) return std::nullopt;
    auto data = std::make_shared<banners::BannerData>(true, CreateQuilBannerId(meta.eventType, meta.eventId).ToQuilId(),
                                                      meta.startDate);
    return BannerCreationData{std::move(data), std::move(getter)};
}

// Keeps the order of the input and leaves out entries whose view is gone, so the result can be
// shorter and indexes need not match.
std::vector<BannerCreationData> BannerMetaUtils::PrepareBannerList(const std::vector<events::BannerRequestMeta>& list) {
    std::vector<BannerCreationData> result;
    for (const events::BannerRequestMeta& meta : list) {
        if (auto data = TryPrepareBannerMeta(meta)) result.push_back(std::move(*data));
    }
    return result;
}

Ref<EventBannerBase> BannerMetaUtils::TryPrepareBannerView(uint32_t eventType,
                                                           const std::function<ui::Element()>& viewTemplateGetter) {
    if (!viewTemplateGetter) return {};
    const ui::Element element = viewTemplateGetter();
    Node* node = element ? element.Build(nullptr) : nullptr;
    if (!node) return {};
    if (!node->GetComponent<banners::IBannerView>()) {
        // An element without an `IBannerView` cannot be driven by the adapter. Its node has no
        // parent that would clean it up, so it is destroyed here.
        DestroyImmediate(node);
        return {};
    }
    // Out of sight until a host frames it.
    node->SetActive(false);
    EventBannerUiAdapter* adapter = node->GetOrAddComponent<EventBannerUiAdapter>();
    adapter->subSystemId = eventType;
    return Ref<EventBannerBase>(adapter);
}

// Unlike the opposite conversion, this one builds the view at once, so each successful call costs
// a node.
std::optional<events::BannerRequestMeta> BannerMetaUtils::TryPrepareNewBannerMeta(const BannerCreationData& data) {
    if (!data.bannerData) return std::nullopt;
    const banners::QuilBannerId id = data.bannerData->BannerId();
    const Ref<EventBannerBase> view = TryPrepareBannerView(id.subsystemId, data.viewTemplateGetter);
    if (!view) return std::nullopt;
    return events::BannerRequestMeta{id.subsystemId, id.itemId, Ref<Component>(view.Get()), data.bannerData->startDate};
}

std::vector<events::BannerRequestMeta> BannerMetaUtils::PrepareNewBannerList(
    const std::vector<BannerCreationData>& list) {
    std::vector<events::BannerRequestMeta> result;
    for (const BannerCreationData& data : list) {
        if (auto meta = TryPrepareNewBannerMeta(data)) result.push_back(std::move(*meta));
    }
    return result;
}

// Subscribes to the types that the processor holds at this moment, so it must be filled
// beforehand. Later calls return early, which keeps requests from being raised twice.
void SubControllerBannersAdapter::Initialize(events::EventsController& controller) {
    if (_controller) return;
    _controller = &controller;
    for (events::IEventTypeController* type : controller.EventsProcessor().Subs()) {
        if (!type) continue;
        if (events::IEventTypeProviderBanner* provider = type->ProviderBanner()) {
            provider->BannerRequestShow.Subscribe(this, &SubControllerBannersAdapter::OnBannerRequestShow);
            provider->BannerRequestHide.Subscribe(this, &SubControllerBannersAdapter::OnBannerRequestHide);
        }
        // The newer provider has a show event only; hides arrive through the older provider above.
        if (auto* provider = UiBannerProviderOf(*type)) {
            provider->NewBannerRequestShow.Subscribe(this, &SubControllerBannersAdapter::OnNewBannerRequestShow);
        }
    }
}

bool SubControllerBannersAdapter::IsTemporarilyDisabled(uint32_t type) const {
    return _controller && _controller->EventsProcessor().IsTemporarilyDisabled(type);
}

void SubControllerBannersAdapter::OnBannerRequestShow(uint32_t type, uint32_t eventId, uint32_t startDate,
                                                      Ref<Component> view) {
    if (IsTemporarilyDisabled(type)) return;
    // The view is null here when it is gone or is not an `EventBannerBase`, and subscribers must
    // expect that; the newer form below is skipped in that case. This line must stay ahead of the
    // `std::move(view)` further down.
    BannerRequestShow.Raise(type, eventId, startDate, Ref<EventBannerBase>(dynamic_cast<EventBannerBase*>(view.Get())));
    if (!NewBannerRequestShow.HasSubscribers()) return;
    if (const auto data = BannerMetaUtils::TryPrepareBannerMeta({type, eventId, std::move(view), startDate})) {
        NewBannerRequestShow.Raise(*data);
    }
}

void SubControllerBannersAdapter::OnNewBannerRequestShow(const BannerCreationData& data) {
    // The id's subsystem part carries the event type, which is what the disabled check needs.
    if (!data.bannerData || IsTemporarilyDisabled(data.bannerData->quilId.subsystemId)) return;
    NewBannerRequestShow.Raise(data);
    // The view is built only for a host that listens.
    if (!BannerRequestShow.HasSubscribers()) return;
    const banners::QuilBannerId id = data.bannerData->BannerId();
    if (const Ref<EventBannerBase> view =
            BannerMetaUtils::TryPrepareBannerView(id.subsystemId, data.viewTemplateGetter)) {
        BannerRequestShow.Raise(id.subsystemId, id.itemId, data.bannerData->startDate, view);
    }
}

// Reads `_controller` unchecked, so callers test it first.
template <class Older, class Newer>
void SubControllerBannersAdapter::ForEachVisible(Older older, Newer newer) const {
    for (events::IEventTypeController* type : _controller->EventsProcessor().Subs()) {
        if (!type || !type->IsEnabled() || IsTemporarilyDisabled(type->EventTypeId())) continue;
        if (const events::IEventTypeProviderBanner* provider = type->ProviderBanner())
            older(provider->GetVisibleBanners());
        if (const auto* provider = UiBannerProviderOf(*type)) newer(provider->GetVisibleBanners());
    }
}

// `nullopt` means not initialised or no event types; an empty vector means that there are types
// but nothing to show. If type A has one older and two newer banners and type B one older, the
// result is A's older, A's two newer, then B's older.
std::optional<std::vector<BannerCreationData>> SubControllerBannersAdapter::GetVisibleBannersNew() const {
    if (!_controller || _controller->EventsProcessor().AreSubsEmpty()) return std::nullopt;
    std::vector<BannerCreationData> result;
    const auto append = [&](std::vector<BannerCreationData> list) {
        std::ranges::move(list, std::back_inserter(result));
    };
    ForEachVisible([&](const auto& list) { append(BannerMetaUtils::PrepareBannerList(list)); }, append);
    return result;
}

// Newer-form banners are built into nodes on every call, so this is much dearer than
// `GetVisibleBannersNew`, which only prepares getters.
std::optional<std::vector<events::BannerRequestMeta>> SubControllerBannersAdapter::GetVisibleBanners() const {
    if (!_controller || _controller->EventsProcessor().AreSubsEmpty()) return std::nullopt;
    std::vector<events::BannerRequestMeta> result;
    const auto append = [&](std::vector<events::BannerRequestMeta> list) {
        std::ranges::move(list, std::back_inserter(result));
    };
    ForEachVisible(append, [&](const auto& list) { append(BannerMetaUtils::PrepareNewBannerList(list)); });
    return result;
}

// Subscribing to the newer form is also what makes the adapter convert older requests, as it skips
// that work when nobody listens.
ClientEventsBannersProvider::ClientEventsBannersProvider(SubControllerBannersAdapter& adapter) : _adapter(&adapter) {
    adapter.NewBannerRequestShow.Subscribe(this, &ClientEventsBannersProvider::OnShow);
    adapter.BannerRequestHide.Subscribe(this, &ClientEventsBannersProvider::OnHide);
}

std::vector<BannerCreationData> ClientEventsBannersProvider::GetVisibleBanners() {
    const SubControllerBannersAdapter* adapter = _adapter.Get();
    if (!adapter) return {};
    // The carousel needs no difference between "no event types" and "nothing visible", so both
    // become an empty list.
    return adapter->GetVisibleBannersNew().value_or(std::vector<BannerCreationData>());
}

}  // namespace veltrix::events_ui
