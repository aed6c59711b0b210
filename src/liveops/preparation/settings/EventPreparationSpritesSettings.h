#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/preparation/settings/EventPreparationFieldSettings.h"

namespace veltrix::preparation {

/// One item picture: an id and a sprite of the package.
struct EventPreparationSpriteSettings {
    uint32_t id = 0;
    std::string sprite;

    bool IsDataValid(std::string& error) const;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("id", &EventPreparationSpriteSettings::id),
                                      engine::Setting("sprite", &EventPreparationSpriteSettings::sprite)};
    }
};

/// A group of item pictures, loaded together.
struct EventPreparationSpritesSettings : IPreparationEventValidation {
    static constexpr std::string_view kSettingsType = "EventPreparationSpritesSettings";

    std::optional<std::vector<std::optional<EventPreparationSpriteSettings>>> sprites;

    /// The present entries, in order.
    std::vector<EventPreparationSpriteSettings> Sprites() const;
    /// The sprite of the first entry with that id.
    std::optional<std::string> GetSprite(uint32_t id) const;
    /// One per id, in order; none where the id is unknown.
    std::vector<std::optional<std::string>> GetSprites(const std::vector<uint32_t>& ids) const;

    bool IsDataValid(std::string& error) const override;
    /// Every id must have a sprite; no ids at all is valid at once.
    bool IsDataValid(const std::vector<uint32_t>& ids, std::string& error) const;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("sprites", &EventPreparationSpritesSettings::sprites)};
    }

private:
    void AppendEntryErrors(std::optional<std::string>& builder) const;
};

/// A named list of item picture ids.
struct EventPreparationSpritesGroupSettings {
    std::string name;
    std::vector<uint32_t> spritesIds;

    const std::string& Name() const { return name; }
    const std::vector<uint32_t>& SpritesIds() const { return spritesIds; }
    bool Contains(uint32_t spriteId) const;
    bool IsDataValid(std::string& error) const;

    static constexpr auto Schema() {
        return engine::SettingsSchema{engine::Setting("name", &EventPreparationSpritesGroupSettings::name),
                                      engine::Setting("spritesIds", &EventPreparationSpritesGroupSettings::spritesIds)};
    }
};

/// The groups of item pictures: the screen loads only the groups of the items it can show.
struct EventPreparationSpritesGroupsSettings : IPreparationEventValidation {
    static constexpr std::string_view kSettingsType = "EventPreparationSpritesGroupsSettings";

    std::optional<std::vector<std::optional<EventPreparationSpritesGroupSettings>>> spritesGroups =
        std::vector<std::optional<EventPreparationSpritesGroupSettings>>{};

    /// The present groups, in order.
    std::vector<EventPreparationSpritesGroupSettings> SpritesGroups() const;

    /// The first group holding the id.
    std::optional<std::string> GetGroupName(uint32_t spriteId) const;
    /// The distinct group names of the ids, in order of first use; none when some id has no named group.
    std::optional<std::vector<std::string>> GetGroupsNames(const std::vector<uint32_t>& spriteIds) const;

    bool IsDataValid(std::string& error) const override;
    /// Every id must lie in some group.
    bool IsDataValid(const std::vector<uint32_t>& ids, std::string& error) const;

    static constexpr auto Schema() {
        return engine::SettingsSchema{
            engine::Setting("spritesGroups", &EventPreparationSpritesGroupsSettings::spritesGroups)};
    }
};

}  // namespace veltrix::preparation
