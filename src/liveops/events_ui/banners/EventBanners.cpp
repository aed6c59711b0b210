#include "liveops/events_ui/banners/EventBanners.h"

#include "engine/scene/Node.h"
#include "engine/ui/builder/Element.h"
#include "liveops/events/EventsController.h"

namespace veltrix::events_ui {

using banners::BannerCreationData;

void EventBannerBase::Configure(IEventBannerHolder& holder, uint32_t eventId) {
    _holder = &holder;
    _eventId = eventId;
    holder.OnFocusChanged.Subscribe(this, &EventBannerBase::OnFocusChanged);
    OnFocusChanged(holder.IsFocus());
}

void EventBannerBase::Show(Action done) {
    if (_holder) _holder->DoAnimationShow(true, std::move(done));
}

void EventBannerBase::Hide(Action done) {
    if (_holder) _holder->DoAnimationHide(std::move(done));
}

void EventBannerBase::Subscribe() {
    if (std::exchange(_isSubscribed, true)) return;
    OnSubscribe();
}

void EventBannerBase::Unsubscribe() {
    if (!std::exchange(_isSubscribed, false)) return;
    OnUnsubscribe();
}

void EventBannerAdapter::Initialize(std::shared_ptr<banners::BannerData> data, PressAnimation, PressAnimation) {
    if (_data) return;
    _data = std::move(data);
    EventBannerBase* view = _view.Get();
    if (!view) return;
    Node& node = *view->GetNode();
    node.SetParent(GetNode());
    node.Stretch();
    node.SetActive(true);
    view->Configure(*this, _data->quilId.itemId);
}

void EventBannerAdapter::SetFocus(bool isFocus) {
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

void EventBannerAdapter::OnScreenShown() {
    if (EventBannerBase* view = _view.Get()) view->OnScreenShown();
}

void EventBannerAdapter::OnScreenHidden() {
    if (EventBannerBase* view = _view.Get()) view->OnScreenHidden();
}

banners::QuilBannerId BannerMetaUtils::CreateQuilBannerId(uint32_t eventType, uint32_t eventId) {
    const events::EventsController* controller = events::EventsController::Instance();
    return {controller ? controller->BannerSystemId() : 0, eventType, eventId};
}

std::optional<BannerCreationData> BannerMetaUtils::TryPrepareBannerMeta(const events::BannerRequestMeta& meta) {
    // The event type hands over its banner component; anything else, or a destroyed one, gives no banner.
    const Ref<EventBannerBase> view(dynamic_cast<EventBannerBase*>(meta.view.Get()));
    if (!view) return std::nullopt;
    auto data = std::make_shared<banners::BannerData>(true, CreateQuilBannerId(meta.eventType, meta.eventId).ToQuilId(),
                                                      meta.startDate);
    return BannerCreationData{std::move(data),
                              [view] { return ui::Element("event_banner").With<EventBannerAdapter>(view); }};
}

std::vector<BannerCreationData> BannerMetaUtils::PrepareBannerList(const std::vector<events::BannerRequestMeta>& list) {
    std::vector<BannerCreationData> result;
    for (const events::BannerRequestMeta& meta : list) {
        if (auto data = TryPrepareBannerMeta(meta)) result.push_back(std::move(*data));
    }
    return result;
}

void SubControllerBannersAdapter::Initialize(events::EventsController& controller) {
    if (_controller) return;
    _controller = &controller;
    for (events::IEventTypeController* type : controller.EventsProcessor().Subs()) {
        if (!type) continue;
        if (events::IEventTypeProviderBanner* provider = type->ProviderBanner()) {
            provider->BannerRequestShow.Subscribe(this, &SubControllerBannersAdapter::OnBannerRequestShow);
            provider->BannerRequestHide.Subscribe(this, &SubControllerBannersAdapter::OnBannerRequestHide);
        }
        if (auto* provider = type->GetFeature<IEventTypeProviderUiBanner>()) {
            provider->NewBannerRequestShow.Subscribe(this, &SubControllerBannersAdapter::OnNewBannerRequestShow);
        }
    }
}

bool SubControllerBannersAdapter::IsTemporarilyDisabled(uint32_t type) const {
    return _controller && _controller->EventsProcessor().IsTemporarilyDisabled(type);
}

void SubControllerBannersAdapter::OnBannerRequestShow(uint32_t type, uint32_t eventId, uint32_t startDate,
                                                      Ref<Component> view) {
    if (IsTemporarilyDisabled(type) || !NewBannerRequestShow.HasSubscribers()) return;
    if (const auto data = BannerMetaUtils::TryPrepareBannerMeta({type, eventId, std::move(view), startDate})) {
        NewBannerRequestShow.Raise(*data);
    }
}

void SubControllerBannersAdapter::OnNewBannerRequestShow(const BannerCreationData& data) {
    if (!data.bannerData || IsTemporarilyDisabled(data.bannerData->quilId.subsystemId)) return;
    NewBannerRequestShow.Raise(data);
}

std::optional<std::vector<BannerCreationData>> SubControllerBannersAdapter::GetVisibleBannersNew() const {
    if (!_controller || _controller->EventsProcessor().AreSubsEmpty()) return std::nullopt;
    std::vector<BannerCreationData> result;
    for (events::IEventTypeController* type : _controller->EventsProcessor().Subs()) {
        if (!type || !type->IsEnabled() || IsTemporarilyDisabled(type->EventTypeId())) continue;
        if (const events::IEventTypeProviderBanner* provider = type->ProviderBanner()) {
            for (BannerCreationData& data : BannerMetaUtils::PrepareBannerList(provider->GetVisibleBanners())) {
                result.push_back(std::move(data));
            }
        }
        if (const auto* provider = type->GetFeature<IEventTypeProviderUiBanner>()) {
            for (BannerCreationData& data : provider->GetVisibleBanners()) result.push_back(std::move(data));
        }
    }
    return result;
}

ClientEventsBannersProvider::ClientEventsBannersProvider(SubControllerBannersAdapter& adapter) : _adapter(&adapter) {
    adapter.NewBannerRequestShow.Subscribe(this, &ClientEventsBannersProvider::OnShow);
    adapter.BannerRequestHide.Subscribe(this, &ClientEventsBannersProvider::OnHide);
}

std::vector<BannerCreationData> ClientEventsBannersProvider::GetVisibleBanners() {
    const SubControllerBannersAdapter* adapter = _adapter.Get();
    if (!adapter) return {};
    return adapter->GetVisibleBannersNew().value_or(std::vector<BannerCreationData>());
}

}  // namespace veltrix::events_ui
