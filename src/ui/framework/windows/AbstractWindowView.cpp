/*
 * Shows and hides the root node of a window's view, through a canvas group if it has one and by
 * activation otherwise. `Show` and `Hide` start the run, and `ShowLogic` and `HideLogic` make the
 * actual change and then call their completion. `Init` must come first, as it finds the group and
 * the parent they use.
 */
#include "ui/framework/windows/AbstractWindowView.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"

namespace veltrix::ui {

void AbstractWindowView::Init() {
    _canvasGroup = GetNode()->GetComponent<CanvasGroup>();
    _parent = GetNode()->Parent();
    InitRoot();
}

void AbstractWindowView::Show(bool playAnimation, Action onComplete) {
    ApplySafeArea();
    RunShow(playAnimation, {}, std::move(onComplete));
}

void AbstractWindowView::Hide(bool playAnimation, Action onComplete) {
    RunHide(playAnimation, std::move(onComplete));
}

void AbstractWindowView::Subscribe() {
    SetInputEnabled(true);
}

void AbstractWindowView::Unsubscribe() {
    // Input is already off when the hook runs.
    SetInputEnabled(false);
    OnUnsubscribe();
}

void AbstractWindowView::Unload() {
    // The hook comes before the destruction, so it can still use the node.
    OnUnload();
    Destroy(GetNode());
}

void AbstractWindowView::OnOrientationChanged(QuilScreenOrientation orientation) {
    if (SafeAreaBase* safeArea = SafeArea()) safeArea->OnRotate(orientation);
}

void AbstractWindowView::ShowLogic(Action onComplete) {
    if (_canvasGroup) SetGroupVisible(true);
    // Activated with a group too: a view whose template or whose move elsewhere left it inactive would otherwise stay
    // invisible while it counts as shown.
    GetNode()->SetActive(true);
    // If the recorded parent is gone, the view stays where it is. Moving comes before the
    // reordering below, which places the node among the children of its current parent.
    if (_parent && GetNode()->Parent() != _parent.Get()) GetNode()->SetParent(_parent);
    GetNode()->SetAsLastSibling();
    onComplete();
}

void AbstractWindowView::HideLogic(Action onComplete) {
    if (_canvasGroup) {
        SetGroupVisible(false);
    } else {
        GetNode()->SetActive(false);
    }
    onComplete();
}

void AbstractWindowView::OnDestroy() {
    _finalizeCallback();
}

// Alpha alone would leave an unseen window taking clicks, so interaction and raycasts change with
// it.
void AbstractWindowView::SetGroupVisible(bool visible) {
    _canvasGroup->SetAlpha(visible ? 1 : 0);
    _canvasGroup->SetInteractable(visible);
    _canvasGroup->SetBlocksRaycasts(visible);
}

}  // namespace veltrix::ui
