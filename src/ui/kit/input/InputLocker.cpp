/*
 * Blocks input through a hidden layer that is active while the list of locks has entries. The
 * static calls and the handles reach the list through the instance that Awake registers.
 */
#include "ui/kit/input/InputLocker.h"

#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"

namespace veltrix::kit {
namespace {

Ref<InputLocker>& TheLocker() {
    return Engine::State<Ref<InputLocker>>();
}

}  // namespace

void InputLock::Unlock() const {
    if (InputLocker* locker = InputLocker::Instance()) locker->RemoveLock(*this);
}

bool InputLock::IsActiveLock() const {
    return InputLocker::HasLock(*this);
}

std::string InputLock::ToString() const {
    return fmt::format("InputLock [{}_{}]", _id, _placement);
}

ui::Element InputLocker::Template() {
    return ui::View<InputLocker>([](InputLocker& locker) {
        return ui::Layer(kSortingOrder, ui::Element("LockView").BlockInput().Hidden().Into(locker._lockView));
    });
}

InputLocker* InputLocker::Instance() {
    return TheLocker();
}

InputLock InputLocker::Lock(std::string placement) {
    // Without a locker the caller gets a default handle with id 0, which matches no held lock even
    // if a locker appears later.
    return Instance() ? Instance()->AddLock(std::move(placement)) : InputLock();
}

bool InputLocker::IsLocked() {
    return Instance() && !Instance()->_inputLocks.empty();
}

bool InputLocker::HasLock(const InputLock& lock) {
    return Instance() && std::ranges::count(Instance()->_inputLocks, lock) > 0;
}

// The id counter runs on, so a handle from before this call cannot release a lock taken after it.
void InputLocker::UnlockAll() {
    if (!Instance()) return;
    Instance()->_inputLocks.clear();
    Instance()->_lockView->SetActive(false);
}

std::vector<InputLock> InputLocker::HeldLocks() {
    return Instance() ? Instance()->_inputLocks : std::vector<InputLock>();
}

void InputLocker::Awake() {
    if (Instance()) return Destroy(GetNode());
    TheLocker() = this;
    GetNode()->KeepAcrossScenes();
}

InputLock InputLocker::AddLock(std::string placement) {
    // Ids start at 1 and are compared along with the placement, so two locks with the same
    // placement stay separate.
    const InputLock lock = _inputLocks.emplace_back(++_lockId, std::move(placement));
    _lockView->SetActive(true);
    return lock;
}

void InputLocker::RemoveLock(const InputLock& lock) {
    // Releasing a lock that is no longer listed erases nothing. With locks 1 and 2 held, releasing
    // 1 leaves the layer up until 2 goes too.
    std::erase(_inputLocks, lock);
    if (_inputLocks.empty()) _lockView->SetActive(false);
}

}  // namespace veltrix::kit
