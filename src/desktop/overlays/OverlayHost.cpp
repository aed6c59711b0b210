/*
 * Keeps the open overlays as a stack whose last entry is on top, and pairs each with the node that
 * draws it. Showing, closing and pressing all go through this stack, which also decides whether
 * the game counts as covered. Callbacks may open or close overlays themselves, so the code
 * finishes with its own entries, or works on copies, before it calls them. The banner lives
 * outside the stack.
 */
#include "desktop/overlays/OverlayHost.h"

#include "desktop/overlays/OverlayViews.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::desktop {
namespace {

// Hides the view at once, whenever `Destroy` takes effect. Null is fine, as for an entry that has
// no view yet.
void Remove(Node* view) {
    if (view) view->SetActive(false);
    Destroy(view);
}

}  // namespace

OverlayHost::OverlayHost() {
    Engine::EveryFrame(FramePhase::Input, {this, &OverlayHost::OnInput});
}

void OverlayHost::OnInput() {
    if (IsOpen() && Input::ConsumeBack()) Close(Top()->id);
}

std::vector<OverlayHost::Entry>::iterator OverlayHost::Find(const std::string& id) {
    return std::ranges::find_if(_stack, [&](const Entry& entry) { return entry.overlay.id == id; });
}

void OverlayHost::Show(Overlay overlay) {
    auto entry = Find(overlay.id);
    // A known id keeps its place in the stack; a new one goes to the end, which is the top.
    if (entry == _stack.end()) entry = _stack.emplace(_stack.end());
    Remove(entry->view);
    entry->overlay = std::move(overlay);
    entry->view = CreateOverlayView(entry->overlay, *this);

    for (size_t depth = 0; depth < _stack.size(); ++depth) SetOverlayDepth(*_stack[depth].view, depth);
    Application::SetCovered(true);
}

void OverlayHost::Close(const std::string& id) {
    const auto entry = Find(id);
    if (entry == _stack.end()) return;
    // Taken off the stack before `onClosed` runs, so the callback may change the stack, and a
    // second `Close` of this id finds nothing.
    const Entry closed = std::move(*entry);
    _stack.erase(entry);
    Remove(closed.view);

    closed.overlay.onClosed();
    // The game must know how the screen ended by the time it has the focus again.
    platform::QuilDispatcher::DeliverPending();
    // Asks `IsOpen` only now, so a screen that `onClosed` opened keeps the game covered.
    if (!Application::IsQuitRequested()) Application::SetCovered(IsOpen());
}

std::string OverlayHost::EnteredText() const {
    return IsOpen() ? ReadOverlayInput(*_stack.back().view) : "";
}

void OverlayHost::Press(const std::string& buttonName) {
    // A copy, because the action may replace or close this overlay while its button is still in
    // use. With nothing open, the empty overlay has no buttons and the search below throws.
    const Overlay overlay = IsOpen() ? *Top() : Overlay();
    const auto button = std::ranges::find(overlay.buttons, buttonName, &OverlayButton::name);
    if (button == overlay.buttons.end()) throw std::invalid_argument("No overlay button " + buttonName);
    // The action comes first, so that the focus does not return between one screen and the next.
    button->action();
    if (button->closes) Close(overlay.id);
}

void OverlayHost::PressStar(int stars) {
    const Overlay overlay = IsOpen() ? *Top() : Overlay();
    if (!overlay.onStars) throw std::invalid_argument("No overlay with stars");
    overlay.onStars(stars);
    Close(overlay.id);
}

void OverlayHost::ShowBanner(bool atTop, int inset, int height, std::string_view language) {
    HideBanner();
    if (height > 0) _banner = CreateBannerView(atTop, inset, height, language);
}

void OverlayHost::HideBanner() {
    Remove(std::exchange(_banner, nullptr));
}

}  // namespace veltrix::desktop
