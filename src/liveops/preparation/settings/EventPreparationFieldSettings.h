#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace veltrix::preparation {

/// The `IsDataValid` contract of the settings objects that an event's packages are checked with: true when usable,
/// else false with the problems listed in `error`.
class IPreparationEventValidation {
public:
    virtual ~IPreparationEventValidation() = default;
    virtual bool IsDataValid(std::string& error) const = 0;
};

enum class AnimationType : int32_t { Object = 0, Lighting = 1 };
enum class SizeType : int32_t { Original = 0, FullField = 1, FullFieldLandscape = 2, FullScreen = 3 };
enum class LightingOverlayType : int32_t { Multiply = 0, Overlay = 1 };

}  // namespace veltrix::preparation

namespace veltrix::engine {

/// A package made for a newer game may name an animation this one lacks: such an item still appears, as an object.
template <>
struct SettingsCodec<preparation::AnimationType> {
    using Type = preparation::AnimationType;
    static void Read(const SettingsReader& in, Type& value) {
        if (!in.IsText() && !in.IsInteger()) in.Fail("the name or number of an enumerator");
        const std::optional<Type> read = in.IsText()                               ? ParseEnum<Type>(in.Text())
                                         : in.Integer() == int64_t(Type::Lighting) ? std::optional(Type::Lighting)
                                                                                   : std::nullopt;
        value = read.value_or(Type::Object);
    }
    static void Write(SettingsWriter out, Type value) { out.SetText(EnumName(value)); }
};

}  // namespace veltrix::engine

namespace veltrix::preparation {

/// One placed item of the field. Sizes and places are in background pixels.
struct EventPreparationItemSettings {
    uint32_t id = 0;
    Color color = Color(1, 1, 1, 1);
    Vec2 position{0, 0};
    /// (0, 0) takes the sprite's own size.
    Vec2 originalSize{0, 0};
    int32_t sortingIndex = 0;
    AnimationType animationType = AnimationType::Object;
    SizeType sizeType = SizeType::Original;

    uint32_t Id() const { return id; }
    Color GetColor() const { return color; }
    Vec2 Position() const { return position; }
    Vec2 OriginalSize() const { return originalSize; }
    int32_t SortingIndex() const { return sortingIndex; }
    AnimationType GetAnimationType() const { return animationType; }
    SizeType GetSizeType() const { return sizeType; }

    bool IsDataValid(std::string& error) const;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("id", &EventPreparationItemSettings::id),
                                      engine::Setting("color", &EventPreparationItemSettings::color),
                                      engine::Setting("position", &EventPreparationItemSettings::position),
                                      engine::Setting("originalSize", &EventPreparationItemSettings::originalSize),
                                      engine::Setting("sortingIndex", &EventPreparationItemSettings::sortingIndex),
                                      engine::Setting("animationType", &EventPreparationItemSettings::animationType),
                                      engine::Setting("sizeType", &EventPreparationItemSettings::sizeType)};
    }
};

/// A lighting overlay, switched on and off by an item id like an item.
struct EventPreparationLightingSettings {
    uint32_t id = 0;
    LightingOverlayType type = LightingOverlayType::Multiply;
    Color color = Color(0, 0, 0, 0);
    /// Items with a smaller sorting index lie under the lighting.
    int32_t sortingIndex = 0;

    uint32_t Id() const { return id; }
    LightingOverlayType Type() const { return type; }
    Color GetColor() const { return color; }
    int32_t SortingIndex() const { return sortingIndex; }

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("id", &EventPreparationLightingSettings::id),
                                      engine::Setting("type", &EventPreparationLightingSettings::type),
                                      engine::Setting("color", &EventPreparationLightingSettings::color),
                                      engine::Setting("sortingIndex", &EventPreparationLightingSettings::sortingIndex)};
    }
};

/// The items and lighting of a field. An absent list is not the same as an empty one: both are reported. Entries
/// built in code may be missing; the package reader never makes missing ones.
struct EventPreparationItemsSettings : IPreparationEventValidation {
    static constexpr std::string_view kSettingsType = "EventPreparationItemsSettings";

    std::optional<std::vector<std::optional<EventPreparationItemSettings>>> items;
    std::vector<std::optional<EventPreparationLightingSettings>> lighting;

    /// The present items, in order.
    std::vector<EventPreparationItemSettings> Items() const;
    /// The present lighting entries, in order.
    std::vector<EventPreparationLightingSettings> Lighting() const;

    bool IsDataValid(std::string& error) const override;
    /// Cross-check against another event's items: no id may be used by both.
    bool IsDataValid(const EventPreparationItemsSettings& other, std::string& error) const;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("items", &EventPreparationItemsSettings::items),
                                      engine::Setting("lighting", &EventPreparationItemsSettings::lighting)};
    }
};

/// The field: its background picture (a sprite of the package), its landscape size and its items.
struct EventPreparationFieldSettings : IPreparationEventValidation {
    static constexpr std::string_view kSettingsType = "EventPreparationFieldSettings";

    std::string background;
    Vec2 landscapeSize{0, 0};
    std::optional<EventPreparationItemsSettings> items;

    const std::string& Background() const { return background; }
    Vec2 LandscapeSize() const { return landscapeSize; }
    const std::optional<EventPreparationItemsSettings>& ItemsSettings() const { return items; }
    std::vector<EventPreparationLightingSettings> Lighting() const {
        return items ? items->Lighting() : std::vector<EventPreparationLightingSettings>{};
    }
    void SetData(std::string newBackground, Vec2 newLandscapeSize,
                 std::optional<EventPreparationItemsSettings> newItems) {
        background = std::move(newBackground);
        landscapeSize = newLandscapeSize;
        items = std::move(newItems);
    }

    bool IsDataValid(std::string& error) const override;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("background", &EventPreparationFieldSettings::background),
                                      engine::Setting("landscapeSize", &EventPreparationFieldSettings::landscapeSize),
                                      engine::Setting("items", &EventPreparationFieldSettings::items)};
    }
};

/// The side pictures beside the field on tablets.
struct EventPreparationFieldTabletSettings : IPreparationEventValidation {
    static constexpr std::string_view kSettingsType = "EventPreparationFieldTabletSettings";

    std::string leftSide;
    std::string rightSide;

    const std::string& LeftSide() const { return leftSide; }
    const std::string& RightSide() const { return rightSide; }
    void SetSprites(std::string left, std::string right) {
        leftSide = std::move(left);
        rightSide = std::move(right);
    }

    bool IsDataValid(std::string& error) const override;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("leftSide", &EventPreparationFieldTabletSettings::leftSide),
                                      engine::Setting("rightSide", &EventPreparationFieldTabletSettings::rightSide)};
    }
};

}  // namespace veltrix::preparation
