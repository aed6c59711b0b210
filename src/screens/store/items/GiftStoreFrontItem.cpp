#include "screens/store/items/GiftStoreFrontItem.h"

#include "core/container/ProjectContext.h"
#include "engine/base/Strings.h"

namespace veltrix::screens {

GiftStoreFrontItem::GiftStoreFrontItem(const char* timerKey, int defaultIntervalMinutes)
    : _freeGiftController(core::ProjectContext::GetInstance<MainMenuFreeGiftController>()),
      _timerKey(timerKey),
      _defaultIntervalMinutes(defaultIntervalMinutes) {
    if (_freeGiftController) _freeGiftController->StatusChanged.Subscribe(this, &GiftStoreFrontItem::OnStatusChanged);
}

void GiftStoreFrontItem::Init(const StoreFrontItemSettings& settings) {
    StoreFrontItemSettings timed = settings;
    if (_freeGiftController) timed.endTime = _freeGiftController->GetEndTime(_timerKey);
    StoreFrontItem::Init(timed);
    UpdateState();
}

bool GiftStoreFrontItem::IsReady() const {
    if (_freeGiftController && _freeGiftController->IsReady(_timerKey)) return true;
    return DateTime::UtcNow() >= _settings.endTime;
}

int GiftStoreFrontItem::IntervalMinutes() const {
    const std::string& id = _settings.itemData.id;
    const size_t underscore = id.rfind('_');
    if (underscore == std::string::npos) return _defaultIntervalMinutes;
    return ParseInt(std::string_view(id).substr(underscore + 1)).value_or(_defaultIntervalMinutes);
}

void GiftStoreFrontItem::StartWait() {
    if (_freeGiftController) _freeGiftController->StartTracking(_timerKey, TimeSpan::FromMinutes(IntervalMinutes()));
}

void GiftStoreFrontItem::OnStatusChanged(const std::string& key, bool) {
    if (key == _timerKey && _settings.storeFrontController) Init(_settings);
}

void GiftStoreFrontItem::Refresh() {
    // The end is asked anew at every tick: taken once at the start, it let a clock set back stretch the countdown past
    // the wait that the timer was set for.
    if (_freeGiftController) _settings.endTime = _freeGiftController->GetEndTime(_timerKey);
    StoreFrontItem::Refresh();
    UpdateState();
}

void GiftStoreFrontItem::UpdateState() {
    const bool isReady = IsReady();
    SetActive(slots.timerContainer, !isReady);
    // The button is its own graphics: hidden, it takes no tap either.
    if (slots.button) slots.button->GetNode()->SetActive(isReady);
}

FreeCoinsStoreFrontItem::FreeCoinsStoreFrontItem()
    : GiftStoreFrontItem(MainMenuFreeGiftController::kFreeCoinsTimerKey,
                         MainMenuFreeGiftController::kFreeCoinsIntervalMinutes) {}

void FreeCoinsStoreFrontItem::OnClick() {
    if (!IsReady()) return;
    // The wait is saved before the coins: a kill between the two may lose a gift but never repeats one.
    StartWait();
    StoreFrontItem::OnClick();
    if (_freeGiftController) _freeGiftController->ShowBadge();
}

}  // namespace veltrix::screens
