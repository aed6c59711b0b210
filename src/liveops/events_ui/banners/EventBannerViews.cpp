/*
 * Builds the view of a banner's current state from its templates and, separately, turns focus
 * changes into banner-show reports. OnInitialize themes the banner itself and then calls SetState,
 * which finds the template, builds it and configures the result. Configure collects the state's
 * fonts, texts and themed lists on its first run and starts them with the banner's ids on every
 * run.
 */
#include "liveops/events_ui/banners/EventBannerViews.h"

#include "engine/scene/Node.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/core/EventsUiAnalytics.h"
#include "localization/components/LocalizedRichFont.h"

namespace veltrix::events_ui {

// --- Banner ---

void EventUiBannerBase::OnInitialize(banners::BannerData& data) {
    GetNode()->Stretch();
    OnFocusChanged(IsFocus());
    const banners::QuilBannerId id = data.BannerId();
    if (_parts.themedColors) _parts.themedColors->Initialize(id.subsystemId, id.itemId);
    if (_parts.themedStates) _parts.themedStates->Initialize(id.subsystemId, id.itemId);
    SetState();
}

// The first template of the name wins. The pointer leads into _parts.stateTemplates, so it holds
// only while that list is unchanged.
const CommonEventBannerStateTemplate* EventUiBannerBase::GetStateTemplate(std::string_view stateName) const {
    for (const CommonEventBannerStateTemplate& each : _parts.stateTemplates) {
        if (each.stateName == stateName) return &each;
    }
    return nullptr;
}

void EventUiBannerBase::SetState() {
    const CommonEventBannerStateTemplate* found = GetStateTemplate(GetCurrentStateName());
    Node* parent = _parts.stateParent ? _parts.stateParent.Get() : GetNode();
    Node* node = found ? found->view.Build(parent) : nullptr;
    CommonEventBannerStateBase* state = node ? node->GetComponent<CommonEventBannerStateBase>() : nullptr;
    // Stored even when null, so a state name without a template leaves no current state.
    _currentState = state;
    if (!state || !GetBannerData()) return;
    node->Stretch();
    state->Configure(*this, GetBannerData()->BannerId());
    if (_bannerButton) _bannerButton->SetTargetGraphic(state->ButtonTargetGraphic());
}

void EventUiBannerBase::OnDestroy() {
    QuilBannerViewBase::OnDestroy();
    InternalUnsubscribe();
}

void CommonEventMultipleStateUiBannerBase::SetState() {
    EventUiBannerBase::SetState();
    // The base has already configured the state with the whole id; this adds the overload that
    // takes the type and event ids apart.
    if (CommonEventBannerStateBase* state = CurrentState(); state && GetBannerData()) {
        const banners::QuilBannerId id = GetBannerData()->BannerId();
        state->Configure(*this, id.subsystemId, id.itemId);
    }
}

// --- State view ---

void CommonEventBannerStateBase::FindParts() {
    // Runs once, so Configure can be repeated without listing a part twice. AddOwnParts comes
    // first, so that whatever it adds under the node can be found by the searches below.
    if (std::exchange(_partsFound, true)) return;
    AddOwnParts();
    Node& root = *GetNode();
    for (localization::LocalizedRichFont* font : root.GetComponentsInChildren<localization::LocalizedRichFont>(true)) {
        _localizedFonts.emplace_back(font);
    }
    for (CommonEventsLocalizedRichText* text : root.GetComponentsInChildren<CommonEventsLocalizedRichText>(true)) {
        _localizedTexts.emplace_back(text);
    }
    _themedColors = root.GetComponent<CommonEventsThemedColorList>();
    _themedSprites = root.GetComponent<CommonEventsThemedSpriteList>();
    _themedStates = root.GetComponent<CommonEventsThemedStateList>();
}

void CommonEventBannerStateBase::Configure(EventUiBannerBase& banner, const banners::QuilBannerId& bannerId) {
    _bannerController = &banner;
    _bannerId = bannerId;
    _typeId = bannerId.subsystemId;
    _eventId = bannerId.itemId;
    FindParts();
    for (const Ref<localization::LocalizedRichFont>& font : _localizedFonts) {
        if (font) font->Start();
    }
    for (const Ref<CommonEventsLocalizedRichText>& text : _localizedTexts) {
        if (!text) continue;
        if (auto* label = text->GetNode()->GetComponent<Label>()) label->SetWrap(true);
        text->Initialize(_typeId, _eventId);
    }
    if (_themedColors) _themedColors->Initialize(_typeId, _eventId);
    if (_themedSprites) _themedSprites->Initialize(_typeId, _eventId);
    if (_themedStates) _themedStates->Initialize(_typeId, _eventId);
}

// --- Analytics ---

void CommonEventBannerAnalytics::OnFocusChanged(bool isFocus) {
    if (std::exchange(_isFocus, isFocus) == isFocus) return;
    // Focus on, off, on sends one show: the second gain finds the session flag set. Losing focus
    // leaves the flag alone.
    if (isFocus && !std::exchange(_isSendBannerFocusOnCurrentSession, true)) SendBannerShow();
}

void CommonEventBannerAnalytics::ResetSessionFlag() {
    if (_isFocus) {
        // A banner already in focus has no focus gain to wait for, so its show for the new session
        // goes out at once and the flag stays as it is.
        SendBannerShow();
    } else {
        _isSendBannerFocusOnCurrentSession = false;
    }
}

void CommonEventBannerAnalytics::SendBannerShow() {
    const uint32_t segment = _getSegment ? _getSegment() : 0;
    EventsUiAnalytics::ShowBanner(_meta, _state, segment, _bannerType,
                                  _getAdditional ? _getAdditional() : platform::AnalyticsParams());
}

}  // namespace veltrix::events_ui
