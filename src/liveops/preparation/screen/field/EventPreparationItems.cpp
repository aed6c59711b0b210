/*
 * Keeps the items of the scene and the lighting that tints what lies beneath it. Configure hides
 * the old items, builds or reuses those asked for, applies their lighting and fixes the drawing
 * order. The field and the items under the topmost lighting entry share _currentLightingMaterial,
 * so one colour change tints them together; _currentLightingList decides which entry is topmost.
 * Item sizes follow the field's scale factor, so the field has to be laid out first. The lighting
 * tweens change the list when they are built, but the materials only as they play.
 */
#include "liveops/preparation/screen/field/EventPreparationItems.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/field/EventPreparationItemAnimations.h"

namespace veltrix::preparation {
namespace {

// These names must match the colour properties of the shader that NewLightingMaterial sets, and of
// the highlight shader passed to the item animations, which are tinted through the same helper.
constexpr const char* kMultiply = "_Color1";
constexpr const char* kOverlay = "_Color2";
constexpr const char* kAdditional = "_Color3";

// Entries are matched by value when they are added to or removed from the current list. Two with
// the same id but another colour, type or index count as different.
bool SameEntry(const EventPreparationLightingSettings& a, const EventPreparationLightingSettings& b) {
    return a.id == b.id && a.sortingIndex == b.sortingIndex && a.type == b.type && a.color == b.color;
}

}  // namespace

void EventPreparationEffectsHelper::SetColor(const MaterialPtr& material, Color color, Color additionalColor,
                                             LightingOverlayType type) {
    if (!material) return;
    // Both main colours are written for either type, so that nothing remains of the other type
    // when a material changes from one to the other.
    if (type == LightingOverlayType::Overlay) {
        material->SetColor(kMultiply, Color::Clear());
        material->SetColor(kOverlay, color);
    } else {
        material->SetColor(kMultiply, color);
        material->SetColor(kOverlay, kClearGray);
    }
    material->SetColor(kAdditional, additionalColor);
}

Tween EventPreparationEffectsHelper::ColorPropertyTween(const MaterialPtr& material, const char* property, Color end,
                                                        float duration, Easing ease) {
    // A material is no object to own a tween: the tween keeps it alive instead, and dies with the sequence that it
    // is placed in.
    const PropertyId id(property);
    return tween::ToColor(
               Owner::Forever(), [material, id] { return material->GetColor(id); },
               [material, id](Color color) { material->SetColor(id, color); }, end, duration)
        .SetEase(ease);
}

// The three properties change side by side in one sequence of the given duration. The same pairing
// as in SetColor is used, so a finished tween leaves the material as SetColor would. Without a
// material the result is null.
Sequence EventPreparationEffectsHelper::GetColorTween(const MaterialPtr& material, Color color, Color additionalColor,
                                                      LightingOverlayType type, float duration, Easing ease) {
    if (!material) return nullptr;
    Sequence sequence = Sequence::Create(Owner::Forever());
    if (type == LightingOverlayType::Overlay) {
        sequence.Append(ColorPropertyTween(material, kOverlay, color, duration, ease))
            .Join(ColorPropertyTween(material, kMultiply, Color::Clear(), duration, ease));
    } else {
        sequence.Append(ColorPropertyTween(material, kMultiply, color, duration, ease))
            .Join(ColorPropertyTween(material, kOverlay, kClearGray, duration, ease));
    }
    return sequence.Join(ColorPropertyTween(material, kAdditional, additionalColor, duration, ease));
}

// Returns the first match, and null for an unknown id.
SpritePtr EventPreparationLoadedSprites::GetSprite(uint32_t id) const {
    const auto found = std::ranges::find(sprites, id, &std::pair<uint32_t, SpritePtr>::first);
    return found != sprites.end() ? found->second : nullptr;
}

// Defined here, where the animation classes are complete types, as deleting the owned animation
// requires.
EventPreparationItem::~EventPreparationItem() = default;

void EventPreparationItem::Init(const EventPreparationItemSettings& settings, EventPreparationField* field,
                                SpritePtr sprite) {
    _settings = settings;
    _field = field;
    // The same colour with zero alpha: a fade to it changes the alpha alone.
    _colorClear = settings.color.WithAlpha(0);
    if (_image) _image->SetSprite(std::move(sprite));
    if (settings.animationType == AnimationType::Lighting) {
        _animation = std::make_unique<EventPreparationItemAnimationLighting>(*this);
    } else {
        // Package data may carry a type this build does not know. Left without an animation, the item would crash the
        // replay, which plays every shown or hidden item's animation; it animates as an object instead.
        _animation = std::make_unique<EventPreparationItemAnimationObject>(*this);
    }
}

// Reads the field's present factor and sizes, so it must run again after each new field layout.
// The three full sizes leave pivot, anchors and position alone; only the original size places the
// node as well.
void EventPreparationItem::CalculateSizeDelta() {
    Node* node = GetNode();
    const float factor = _field ? _field->BgScaleFactor() : 1;
    Vec2 size{0, 0};
    switch (_settings.sizeType) {
        case SizeType::FullField:
            if (_field && _field->CenterRect()) size = _field->CenterRect()->Size();
            break;
        case SizeType::FullFieldLandscape:
            if (_field) size = _field->LandscapeSize() * factor;
            break;
        case SizeType::FullScreen:
            if (_field) size = _field->Rect()->Size();
            break;
        case SizeType::Original:
        // An unknown size type is treated as the original size. Position and size are in
        // background pixels from the lower left corner: at a factor of 1.5, an item of 200 by 100
        // at (30, 40) becomes 300 by 150 at (45, 60).
        default: {
            node->SetPivot({0, 0});
            node->SetAnchors({0, 0}, {0, 0});
            const Vec2 original = _settings.originalSize;
            // An original size of practically zero means that none was given, and the sprite's own
            // size is used. The squared length is compared, so the limit is a length of 0.00001.
            const bool own = original.x * original.x + original.y * original.y < 1e-10f;
            const SpritePtr& sprite = _image ? _image->GetSprite() : nullptr;
            size = (own ? (sprite ? sprite->Size() : Vec2(0, 0)) : original) * factor;
            node->SetAnchoredPosition(_settings.position * factor);
            break;
        }
    }
    node->SetSize(size);
    // The picture may sit on a node of its own, which then takes the same size. Items built by
    // ShowItem use one node for both.
    if (_imageRect && _imageRect.Get() != node) _imageRect->SetSize(size);
}

void EventPreparationItem::ResetColor() {
    if (_image) _image->SetColor(_settings.color);
}

void EventPreparationItem::SetAlpha(float value) {
    if (_image) _image->SetAlpha(value);
}

void EventPreparationItem::SetMaterial(MaterialPtr material) {
    if (_image) _image->SetMaterial(std::move(material));
}

std::pair<Vec2, Vec2> EventPreparationItem::GetScalesForAnimations() const {
    const Vec2 size = ImageRect()->Size();
    // An item not laid out yet, or one without a picture, has no size: a floor of one unit keeps the scales finite.
    const float shorter = std::max(std::min(size.x, size.y), 1.0f);
    // The shorter side grows by exactly the additional size, and the longer side in proportion.
    // For an item of 400 by 200 the scale is 1 + size / 200, which adds `size` units to the height
    // and twice that to the width.
    const float up = 1 + Constants::Animation::ItemAdditionalSize1 / shorter;
    const float down = 1 + Constants::Animation::ItemAdditionalSize2 / shorter;
    return {{up, up}, {down, down}};
}

void EventPreparationItemsContainer::Configure(std::vector<EventPreparationItemSettings> itemsSettings,
                                               std::vector<EventPreparationLightingSettings> lightingSettings,
                                               std::vector<EventPreparationLoadedSprites> itemsSpritesSettings,
                                               const std::vector<uint32_t>& itemsIds) {
    _itemsSettings = std::move(itemsSettings);
    _lightingSettings = std::move(lightingSettings);
    _itemsSpritesSettings = std::move(itemsSpritesSettings);
    // A fresh copy of the default, so that no colours of the previous lighting carry over.
    // ShowLighting below then reassigns every item's material, hidden items included, so none
    // stays on the old copy.
    _currentLightingMaterial = NewLightingMaterial(_defaultLightingMaterial);
    HideAllItems();
    ShowItems(itemsIds);
    ShowLighting(itemsIds);
    // Comes last because ShowItems appends new items at the end of the list, whatever their
    // sorting index.
    FixSortingOrder();
}

// Each call gives a separate copy that can be coloured on its own. A copy starts with the colours
// of `from`, which is what lets a fade begin from the present look.
MaterialPtr EventPreparationItemsContainer::NewLightingMaterial(const MaterialPtr& from) const {
    MaterialPtr material = from ? from->Clone() : Material::Create();
    material->SetShader(Shader::Find(Constants::Shaders::UIDefaultMultiplyThenOverlay));
    return material;
}

// Ids without settings are skipped, so the result can be shorter than the list of ids. After new
// items are built, FixSortingOrder has to run to put them in their places.
std::vector<EventPreparationItem*> EventPreparationItemsContainer::ShowItems(const std::vector<uint32_t>& itemIds) {
    std::vector<EventPreparationItem*> shown;
    for (const uint32_t id : itemIds) {
        if (EventPreparationItem* item = ShowItem(id)) shown.push_back(item);
    }
    return shown;
}

// An item is built once for each id and reused afterwards, with the settings and picture it was
// built with. Either way it is sized, activated and reset in colour and scale before it is
// returned.
EventPreparationItem* EventPreparationItemsContainer::ShowItem(uint32_t id) {
    const auto reveal = [](EventPreparationItem* item) {
        item->CalculateSizeDelta();
        item->GetNode()->SetActive(true);
        item->ResetColor();
        // An item hidden by an animation ends smaller; the screen's window is kept, and its items with it.
        item->GetNode()->SetLocalScale(1);
        return item;
    };
    const auto existing =
        std::ranges::find(_items, id, [](const EventPreparationItem* item) { return item->Settings().id; });
    if (existing != _items.end()) return reveal(*existing);

    const auto settings = std::ranges::find(_itemsSettings, id, &EventPreparationItemSettings::id);
    if (settings == _itemsSettings.end()) return nullptr;
    Node* node = Node::Create("Item" + std::to_string(id), GetNode());
    Image* image = node->AddComponent<Image>();
    image->SetRaycastTarget(false);
    auto* item = node->AddComponent<EventPreparationItem>(image, node);
    item->Init(*settings, _field, PictureOf(id));
    // A new item joins the lighting that is already on. With the lighting at index 5, an item at 3
    // takes the shared material and an item at 5 or 7 keeps its own.
    if (const auto lighting = CurrentLighting()) {
        item->SetMaterial(settings->sortingIndex < lighting->sortingIndex ? _currentLightingMaterial : nullptr);
    }
    _items.push_back(item);
    return reveal(item);
}

// The first group with a picture for the id wins. A group that lists the id with a null sprite is
// passed over.
SpritePtr EventPreparationItemsContainer::PictureOf(uint32_t id) const {
    for (const EventPreparationLoadedSprites& group : _itemsSpritesSettings) {
        if (SpritePtr sprite = group.GetSprite(id)) return sprite;
    }
    return nullptr;
}

// Works from the settings alone, so the items need not be built and none is shown. Lighting items,
// unknown ids and items without a picture are left out, which means the result does not line up
// with the ids by position.
std::vector<SpritePtr> EventPreparationItemsContainer::SilhouettesOf(const std::vector<uint32_t>& itemIds) const {
    std::vector<SpritePtr> pictures;
    for (const uint32_t id : itemIds) {
        const auto settings = std::ranges::find(_itemsSettings, id, &EventPreparationItemSettings::id);
        if (settings == _itemsSettings.end() || settings->animationType == AnimationType::Lighting) continue;
        if (SpritePtr picture = PictureOf(id)) pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::vector<EventPreparationItem*> EventPreparationItemsContainer::GetItems(const std::vector<uint32_t>& itemIds) {
    std::vector<EventPreparationItem*> found;
    for (const uint32_t id : itemIds) {
        if (EventPreparationItem* item = GetItem(id)) found.push_back(item);
    }
    return found;
}

// Finding an item also activates its node, and GetItems does the same for each one found. Unlike
// ShowItem, this builds nothing and leaves size, colour and scale as they were, so an item hidden
// by an animation stays clear and small until something else changes it.
EventPreparationItem* EventPreparationItemsContainer::GetItem(uint32_t id) {
    for (EventPreparationItem* item : _items) {
        if (item->Settings().id != id) continue;
        item->GetNode()->SetActive(true);
        return item;
    }
    return nullptr;
}

// The item is only deactivated. It stays in the list, where ShowItem finds it again and lighting
// still reaches it.
void EventPreparationItemsContainer::HideItem(uint32_t id) {
    for (EventPreparationItem* item : _items) {
        if (item->Settings().id == id) item->GetNode()->SetActive(false);
    }
}

void EventPreparationItemsContainer::HideItems(const std::vector<uint32_t>& itemIds) {
    for (const uint32_t id : itemIds) HideItem(id);
}

void EventPreparationItemsContainer::HideAllItems() {
    for (EventPreparationItem* item : _items) item->GetNode()->SetActive(false);
}

void EventPreparationItemsContainer::FixSortingOrder() {
    // The sort is stable, so items with equal indexes keep their present order instead of swapping
    // places between calls.
    std::ranges::stable_sort(_items, {},
                             [](const EventPreparationItem* item) { return item->Settings().sortingIndex; });
    // Going upwards from zero, each move leaves the nodes already placed where they are. Higher
    // sorting indexes end later among the siblings and so are drawn on top.
    for (size_t i = 0; i < _items.size(); ++i) _items[i]->GetNode()->SetSiblingIndex(static_cast<int>(i));
}

// Keeps the order of the ids and skips those without lighting, so it can be called with a step's
// full list of items.
std::vector<EventPreparationLightingSettings> EventPreparationItemsContainer::LightingOf(
    const std::vector<uint32_t>& ids) const {
    std::vector<EventPreparationLightingSettings> entries;
    for (const uint32_t id : ids) {
        const auto found = std::ranges::find(_lightingSettings, id, &EventPreparationLightingSettings::id);
        if (found != _lightingSettings.end()) entries.push_back(*found);
    }
    return entries;
}

std::optional<EventPreparationLightingSettings> EventPreparationItemsContainer::CurrentLighting() const {
    std::optional<EventPreparationLightingSettings> current;
    for (const EventPreparationLightingSettings& entry : _currentLightingList) {
        // The comparison is strict, so the first of several equal entries stays. With indexes 3, 7
        // and 7 the first 7 is chosen.
        if (!current || entry.sortingIndex > current->sortingIndex) current = entry;
    }
    return current;
}

// Only items strictly below the index are tinted: with an index of 5, an item at 4 takes the
// shared material and one at 5 goes back to its own.
void EventPreparationItemsContainer::AssignLightingMaterials(int32_t lightingSortingIndex) {
    for (EventPreparationItem* item : _items) {
        item->SetMaterial(item->Settings().sortingIndex < lightingSortingIndex ? _currentLightingMaterial : nullptr);
    }
}

void EventPreparationItemsContainer::ClearMaterials() {
    for (EventPreparationItem* item : _items) item->SetMaterial(nullptr);
    if (_field) _field->SetMaterial(nullptr);
}

// Replaces the whole list, so lighting from ids that are not given here is dropped.
void EventPreparationItemsContainer::ShowLighting(const std::vector<uint32_t>& itemsIds) {
    _currentLightingList = LightingOf(itemsIds);
    ShowLighting();
}

void EventPreparationItemsContainer::ShowLighting() {
    const auto lighting = CurrentLighting();
    if (!lighting) {
        ClearMaterials();
        return;
    }
    AssignLightingMaterials(lighting->sortingIndex);
    if (_field) _field->SetMaterial(_currentLightingMaterial);
    // One call is enough for the whole scene, because the field and the items below the lighting
    // share this material.
    EventPreparationEffectsHelper::SetColor(_currentLightingMaterial, lighting->color, Color::Clear(), lighting->type);
}

// Removing the topmost entry does not have to darken or clear the scene: the next highest entry
// left in the list takes over, and the materials are cleared only when none remains.
void EventPreparationItemsContainer::HideLighting(const std::vector<uint32_t>& itemIds) {
    for (const EventPreparationLightingSettings& entry : LightingOf(itemIds)) {
        std::erase_if(_currentLightingList, [&](const auto& current) { return SameEntry(current, entry); });
    }
    ShowLighting();
}

// The list is updated at once, while the tween is being built, so a tween built next already
// counts these entries. Returns null when none of the ids has lighting. An entry already in the
// list is not added twice, as a later hide should find it once.
Tween EventPreparationItemsContainer::GetShowLightingTween(const std::vector<uint32_t>& itemIds, bool isOldAnimation) {
    const auto entries = LightingOf(itemIds);
    if (entries.empty()) return nullptr;
    for (const EventPreparationLightingSettings& entry : entries) {
        if (std::ranges::none_of(_currentLightingList,
                                 [&](const auto& current) { return SameEntry(current, entry); })) {
            _currentLightingList.push_back(entry);
        }
    }
    // The target is the topmost entry of the whole list, which need not be one of those just
    // added.
    return GetLightingTween(isOldAnimation);
}

// The entries leave the list before the tween is built, so the fade leads to whatever lighting
// remains, or to none.
Tween EventPreparationItemsContainer::GetHideLightingTween(const std::vector<uint32_t>& itemIds, bool isOldAnimation) {
    const auto entries = LightingOf(itemIds);
    if (entries.empty()) return nullptr;
    for (const EventPreparationLightingSettings& entry : entries) {
        std::erase_if(_currentLightingList, [&](const auto& current) { return SameEntry(current, entry); });
    }
    return GetLightingTween(isOldAnimation);
}

Tween EventPreparationItemsContainer::GetLightingTween(bool isOldAnimation) {
    using A = Constants::Animation;
    const float duration = isOldAnimation ? A::LightingAppearDurationOld : A::LightingAppearDuration;
    const Easing ease(Ease::OutSine);
    Sequence sequence = Sequence::Create(this);
    const auto lighting = CurrentLighting();
    if (!lighting) {
        // With no lighting left, the shared material fades to clear first and is taken off only at
        // the end; taking it off sooner would make the tint vanish at a stroke. This delay applies
        // to both kinds of animation.
        sequence.AppendInterval(A::LightingAppearDelay)
            .Append(EventPreparationEffectsHelper::GetColorTween(_currentLightingMaterial, Color::Clear(),
                                                                 Color::Clear(), LightingOverlayType::Multiply,
                                                                 duration, ease))
            .OnComplete({this, &EventPreparationItemsContainer::ClearMaterials});
        return sequence;
    }
    // Items that leave the lighting fade out of it on C, items that enter it fade in on D.
    const MaterialPtr leaving = NewLightingMaterial(_currentLightingMaterial);
    // This copy starts from the default colours and fades to the same target as the current
    // material. By the end the two look alike, so the items can be moved to the shared material
    // without a visible jump.
    const MaterialPtr entering = NewLightingMaterial(_defaultLightingMaterial);
    // Both callbacks keep the index found now, even if the list changes before the tween plays.
    const int32_t sorting = lighting->sortingIndex;
    if (isOldAnimation) sequence.AppendInterval(A::LightingAppearDelay);
    // The swap of materials comes before the three fades that are joined to it, so each item
    // already has the right material when its colours begin to move.
    sequence
        .AppendCallback({this,
                         [this, leaving, entering, sorting] {
                             if (_field) _field->SetMaterial(_currentLightingMaterial);
                             for (EventPreparationItem* item : _items) {
                                 // When the lighting drops from index 9 to 4, an item at 6 was lit
                                 // and moves to the leaving copy. When it rises from 4 to 9, the
                                 // item at 6 was unlit and takes the entering one. An item at 2
                                 // stays on the current material both times and simply follows its
                                 // colour.
                                 const bool usesCurrent = item->GetMaterial() == _currentLightingMaterial;
                                 if (item->Settings().sortingIndex > sorting) {
                                     item->SetMaterial(usesCurrent ? leaving : nullptr);
                                 } else if (!usesCurrent) {
                                     item->SetMaterial(entering);
                                 }
                             }
                         }})
        .Join(EventPreparationEffectsHelper::GetColorTween(leaving, Color::Clear(), Color::Clear(),
                                                           LightingOverlayType::Multiply, duration, ease))
        .Join(EventPreparationEffectsHelper::GetColorTween(entering, lighting->color, Color::Clear(), lighting->type,
                                                           duration, ease))
        .Join(EventPreparationEffectsHelper::GetColorTween(_currentLightingMaterial, lighting->color, Color::Clear(),
                                                           lighting->type, duration, ease))
        .OnComplete({this, [this, sorting] { AssignLightingMaterials(sorting); }});
    return sequence;
}

// The field needs its new layout before this is called, since the sizes are computed from the
// field's factor. Hidden items are resized as well.
void EventPreparationItemsContainer::OnOrientationChanged() {
    for (EventPreparationItem* item : _items) item->CalculateSizeDelta();
}

}  // namespace veltrix::preparation
