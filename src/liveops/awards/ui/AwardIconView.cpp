/*
 * Shows one award at a time by taking a layout, covering it with placeholders and asking the
 * manager for the picture. `SetData` starts the request and `OnSprite` ends it, either putting the
 * picture in or showing the no-connection state. An answer is matched by award id, since the view
 * may have moved on to another award meanwhile. Each sprite received goes back to the manager
 * once, when it is replaced, arrives too late, or the view is deactivated or destroyed.
 */
#include "liveops/awards/ui/AwardIconView.h"

#include "engine/ui/Ui.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/awards/ui/AwardIconLayouts.h"

namespace veltrix::awards {

ui::Element AwardIconView::Template(Vec2 size) {
    return ui::View<AwardIconView>([size](AwardIconView& view) { return view.Compose(size); });
}

ui::Element AwardIconView::Compose(Vec2 size) {
    // A cup's shapes: its bowl and its foot.
    const float w = size.x;
    const float h = size.y;
    // The shapes are fractions of the icon, so they suit any size. At 100 by 100 the bowl is 72 by
    // 62, raised by 12, and the foot is 44 by 14, lowered by 36.
    return ui::Box(SkeletonsController::Template(size, {{.size = {w * 0.72f, h * 0.62f},
                                                         .offset = {0, h * 0.12f},
                                                         .radius = w * 0.3f,
                                                         .from = -w * 0.5f,
                                                         .to = w * 0.5f},
                                                        {.size = {w * 0.44f, h * 0.14f},
                                                         .offset = {0, -h * 0.36f},
                                                         .radius = h * 0.05f,
                                                         .from = -w * 0.3f,
                                                         .to = w * 0.3f}})
                       .Into(_skeletons))
        .Size(w, h)
        .Name("AwardIconView");
}

void AwardIconView::SetData(const AwardIconData& data) {
    if (!_manager) _manager = AwardsManager::Instance();
    // Must come before `_activeView` changes, because the sprite to give back is found through the
    // old layout.
    ReleaseCurrentSprite();
    _activeView = data.layout;
    _awardId = data.awardId;
    if (_awardId == 0 || !_activeView) return;

    Node* layout = _activeView->GetNode();
    layout->SetParent(GetNode(), /*worldPositionStays=*/false);
    // As the first child the layout lies under the placeholders, which have to cover it while the
    // picture loads.
    layout->SetSiblingIndex(0);
    layout->SetActive(true);
    Resize(data.height);
    _skeletons->SetData(data.skeletonData ? &*data.skeletonData : nullptr, {Ref<Node>(layout)});
    _skeletons->SetState(StubCellState::Loading);
    if (_manager) {
        // Asked for last: should the answer come during the call, `OnSprite` already finds the id,
        // the layout and the loading state in place, and its own state is not overwritten.
        _manager->GetAwardSpriteAsync(_awardId, data.awardType, AwardResourceType::Thumbnail,
                                      {this, &AwardIconView::OnSprite});
    }
}

void AwardIconView::Deactivate() {
    _skeletons->SetState(StubCellState::None);
    ReleaseCurrentSprite();
}

bool AwardIconView::HasSprite() const {
    const AwardIconPictureLayout* picture = Picture();
    return picture && picture->GetImage() && picture->GetImage()->GetSprite();
}

void AwardIconView::OnDestroy() {
    ReleaseCurrentSprite();
    _destroyed = true;
}

// Null when there is no layout, or when the layout is of a kind without a picture; callers check
// for both at once.
AwardIconPictureLayout* AwardIconView::Picture() const {
    return dynamic_cast<AwardIconPictureLayout*>(_activeView.Get());
}

void AwardIconView::OnSprite(uint32_t awardId, const SpritePtr& sprite) {
    // If award 7 was asked for and the view now shows 9, the picture of 7 is handed straight back
    // and the placeholders of 9 stay as they are.
    if (_destroyed || awardId == 0 || awardId != _awardId) {
        // Too late: the view shows another award by now.
        if (sprite && _manager) _manager->ReleaseSprite(sprite);
        return;
    }
    if (!sprite) return _skeletons->SetState(StubCellState::NoWifi);
    ReleaseCurrentSprite();
    _skeletons->SetState(StubCellState::Off);
    if (AwardIconPictureLayout* picture = Picture()) picture->SetSprite(sprite);
    OnSpriteSet.Raise();
}

void AwardIconView::ReleaseCurrentSprite() {
    AwardIconPictureLayout* picture = Picture();
    if (!picture || !picture->GetImage()) return;
    // This copy keeps the sprite at hand after the image lets go of it, so the image no longer
    // points to it when the manager takes it back.
    const SpritePtr sprite = picture->GetImage()->GetSprite();
    if (!sprite) return;
    picture->SetSprite(nullptr);
    if (_manager) _manager->ReleaseSprite(sprite);
}

void AwardIconView::Resize(float height) {
    Node* rect = GetNode();
    if (!_defaultSize) _defaultSize = rect->SizeDelta();
    // A height of 0 or less means the default size. With a default height of 100, a height of 50
    // gives 0.5, and width, picture and placeholders all follow that one factor. The default is
    // recorded just once, so repeated calls do not add up.
    const float factor = height > 0 && _defaultSize->y > 0 ? height / _defaultSize->y : 1;
    rect->SetSizeDelta(*_defaultSize * factor);
    if (AwardIconPictureLayout* picture = Picture()) picture->SetScale(factor);
    _skeletons->SetScale(factor);
}

}  // namespace veltrix::awards
