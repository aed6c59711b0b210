#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/preparation/screen/field/EventPreparationField.h"
#include "liveops/preparation/screen/field/EventPreparationItemAnimations.h"
#include "liveops/preparation/settings/EventPreparationFieldSettings.h"

namespace veltrix::preparation {

/// The colours of the lighting shader "UI/DefaultMultiplyThenOverlay": it multiplies by "_Color1", then overlays
/// "_Color2" and adds "_Color3". A clear multiply and a clear or mid-grey overlay leave a picture as it is.
class EventPreparationEffectsHelper {
public:
    static constexpr Color kClearGray{0.5f, 0.5f, 0.5f, 0};

    static void SetColor(const MaterialPtr& material, Color color, Color additionalColor, LightingOverlayType type);
    /// Tweens the same colours from the material's current ones; none without a material.
    static Sequence GetColorTween(const MaterialPtr& material, Color color, Color additionalColor,
                                  LightingOverlayType type, float duration, Easing ease);
    /// One colour of the material, from its current value.
    static Tween ColorPropertyTween(const MaterialPtr& material, const char* property, Color end, float duration,
                                    Easing ease);
};

/// The pictures of one sprite group, as loaded from the event's package.
struct EventPreparationLoadedSprites {
    std::vector<std::pair<uint32_t, SpritePtr>> sprites;

    /// The first picture with that id.
    SpritePtr GetSprite(uint32_t id) const;
};

/// One item on the field.
class EventPreparationItem final : public Component {
public:
    EventPreparationItem(Image* image, Node* imageRect) : _image(image), _imageRect(imageRect) {}
    ~EventPreparationItem() override;

    /// An unknown animation type animates as an object, so that every item has an animation.
    void Init(const EventPreparationItemSettings& settings, EventPreparationField* field, SpritePtr sprite);
    void CalculateSizeDelta();
    void ResetColor();
    void SetAlpha(float value);
    MaterialPtr GetMaterial() const { return _image ? _image->GetMaterial() : nullptr; }
    void SetMaterial(MaterialPtr material);
    /// Up by 8 and down by 3 canvas units on the picture's shorter side.
    std::pair<Vec2, Vec2> GetScalesForAnimations() const;

    Image* GetImage() const { return _image; }
    Node* Rect() const { return GetNode(); }
    Node* ImageRect() const { return _imageRect ? _imageRect.Get() : GetNode(); }
    EventPreparationItemAnimationBase* Animation() const { return _animation.get(); }
    const EventPreparationItemSettings& Settings() const { return _settings; }
    EventPreparationField* Field() const { return _field; }
    Color ColorClear() const { return _colorClear; }

private:
    Ref<Image> _image;
    Ref<Node> _imageRect;
    std::unique_ptr<EventPreparationItemAnimationBase> _animation;
    EventPreparationItemSettings _settings;
    Ref<EventPreparationField> _field;
    Color _colorClear = Color::Clear();
};

/// The items of the field, their drawing order and the lighting over them.
class EventPreparationItemsContainer final : public Component {
public:
    /// `defaultLightingMaterial` is copied for every lighting material; none takes a plain one.
    explicit EventPreparationItemsContainer(EventPreparationField* field, MaterialPtr defaultLightingMaterial = nullptr)
        : _field(field), _defaultLightingMaterial(std::move(defaultLightingMaterial)) {}

    /// Hides every item, then shows `itemsIds` with their lighting at once.
    void Configure(std::vector<EventPreparationItemSettings> itemsSettings,
                   std::vector<EventPreparationLightingSettings> lightingSettings,
                   std::vector<EventPreparationLoadedSprites> itemsSpritesSettings,
                   const std::vector<uint32_t>& itemsIds);

    std::vector<EventPreparationItem*> ShowItems(const std::vector<uint32_t>& itemIds);
    /// Makes the item on first use; none for an id without settings.
    EventPreparationItem* ShowItem(uint32_t id);
    std::vector<EventPreparationItem*> GetItems(const std::vector<uint32_t>& itemIds);
    /// The pictures of those object items that have one, whose silhouettes their effects emit from, whether the
    /// items are made yet or not; nothing is shown.
    std::vector<SpritePtr> SilhouettesOf(const std::vector<uint32_t>& itemIds) const;
    /// Shows the item it finds.
    EventPreparationItem* GetItem(uint32_t id);
    void HideItem(uint32_t id);
    void HideItems(const std::vector<uint32_t>& itemIds);
    void HideAllItems();
    /// Draws the items in order of their sorting index.
    void FixSortingOrder();

    void ShowLighting(const std::vector<uint32_t>& itemsIds);
    void ShowLighting();
    void HideLighting(const std::vector<uint32_t>& itemIds);
    Tween GetShowLightingTween(const std::vector<uint32_t>& itemIds, bool isOldAnimation);
    Tween GetHideLightingTween(const std::vector<uint32_t>& itemIds, bool isOldAnimation);
    void OnOrientationChanged();

    const MaterialPtr& CurrentLightingMaterial() const { return _currentLightingMaterial; }
    /// The entry in effect: the greatest sorting index, the first among equals.
    std::optional<EventPreparationLightingSettings> CurrentLighting() const;
    const std::vector<EventPreparationItem*>& Items() const { return _items; }

private:
    std::vector<EventPreparationLightingSettings> LightingOf(const std::vector<uint32_t>& ids) const;
    SpritePtr PictureOf(uint32_t id) const;
    MaterialPtr NewLightingMaterial(const MaterialPtr& from) const;
    Tween GetLightingTween(bool isOldAnimation);
    void AssignLightingMaterials(int32_t lightingSortingIndex);
    void ClearMaterials();

    Ref<EventPreparationField> _field;
    MaterialPtr _defaultLightingMaterial;
    std::vector<EventPreparationLightingSettings> _lightingSettings;
    std::vector<EventPreparationLightingSettings> _currentLightingList;
    MaterialPtr _currentLightingMaterial;
    std::vector<EventPreparationItem*> _items;
    std::vector<EventPreparationItemSettings> _itemsSettings;
    std::vector<EventPreparationLoadedSprites> _itemsSpritesSettings;
};

}  // namespace veltrix::preparation
