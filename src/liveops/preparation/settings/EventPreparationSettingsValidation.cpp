/*
 * Checks the settings objects of a preparation event and answers lookups of sprites and sprite
 * groups by id. Each check gathers short problem codes in a `Builder` that starts unset, then lets
 * `FinishValidation` turn it into the result and the `error` text. A container runs the check of
 * each present entry and wraps that text in a code with the entry's index, so a nested problem can
 * be traced back to its place. Missing entries are reported by the checks of a list but skipped by
 * the lookups and by the cross-checks.
 */
#include <algorithm>

#include "engine/base/Format.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "liveops/preparation/settings/StringBuilderHelper.h"

namespace veltrix::preparation {
namespace {

using Builder = std::optional<std::string>;

// The comma follows each code, so several problems gathered in one builder stay apart.
void Add(Builder& builder, std::string_view text) {
    StringBuilderHelper::CreateAndAppend(builder, text);
    StringBuilderHelper::CreateAndAppend(builder, ",");
}

// Copies the present entries and closes the gaps: of [A, missing, B] it returns [A, B], where B
// has index 1. The codes built below use the index in the full list, here 2, so they can't be used
// to index this result.
template <class T>
std::vector<T> Present(const std::vector<std::optional<T>>& entries) {
    std::vector<T> present;
    for (const std::optional<T>& entry : entries) {
        if (entry) present.push_back(*entry);
    }
    return present;
}

}  // namespace

// Zero is accepted on both axes. The axes are tested separately, so one item can report both
// codes.
bool EventPreparationItemSettings::IsDataValid(std::string& error) const {
    Builder builder;
    if (position.x < 0) Add(builder, "pos_x_negative");
    if (position.y < 0) Add(builder, "pos_y_negative");
    return FinishValidation(builder, error);
}

std::vector<EventPreparationItemSettings> EventPreparationItemsSettings::Items() const {
    return items ? Present(*items) : std::vector<EventPreparationItemSettings>{};
}

std::vector<EventPreparationLightingSettings> EventPreparationItemsSettings::Lighting() const {
    return Present(lighting);
}

// An absent or empty item list ends the check at once, so lighting is examined only when there is
// at least one item slot.
bool EventPreparationItemsSettings::IsDataValid(std::string& error) const {
    Builder builder;
    if (!items) {
        Add(builder, "items_null");
        return FinishValidation(builder, error);
    }
    if (items->empty()) {
        Add(builder, "items_empty");
        return FinishValidation(builder, error);
    }
    const auto& list = *items;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            Add(builder, Format("item_{0}_null", i));
            continue;
        }
        std::string own;
        if (!list[i]->IsDataValid(own)) {
            // An item that fails its own check is not compared with the others.
            Add(builder, Format("item_{0}_{1}", i, own));
            continue;
        }
        // Starting at `i + 1` reports a pair once, under its lower index: ids 5, 7, 5 give
        // `item_0_same_2_id`. The later entry only has to be present; its own check plays no part
        // here.
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (list[j] && list[j]->id == list[i]->id) Add(builder, Format("item_{0}_same_{1}_id", i, j));
        }
        // Items and lighting are switched by the same kind of id, so an id may not occur in both
        // lists. An equal sorting index is reported too, since an item lies under the lighting
        // only when its index is smaller.
        for (size_t j = 0; j < lighting.size(); ++j) {
            if (!lighting[j]) continue;
            if (lighting[j]->id == list[i]->id) Add(builder, Format("item_{0}_same_lighting_{1}_id", i, j));
            if (lighting[j]->sortingIndex == list[i]->sortingIndex) {
                Add(builder, Format("item_{0}_same_lighting_{1}_sort", i, j));
            }
        }
    }
    for (size_t i = 0; i < lighting.size(); ++i) {
        if (!lighting[i]) {
            Add(builder, Format("lighting_{0}_null", i));
            continue;
        }
        for (size_t j = i + 1; j < lighting.size(); ++j) {
            if (lighting[j] && lighting[j]->id == lighting[i]->id) {
                Add(builder, Format("lighting_{0}_same_{1}_id", i, j));
            }
        }
    }
    return FinishValidation(builder, error);
}

// Compares ids only; sorting indexes may coincide between two events. An absent item list counts
// as empty here and raises no code, so each side still needs its own check.
bool EventPreparationItemsSettings::IsDataValid(const EventPreparationItemsSettings& other, std::string& error) const {
    Builder builder;
    const auto ours = items ? *items : std::vector<std::optional<EventPreparationItemSettings>>{};
    const auto theirs = other.items ? *other.items : std::vector<std::optional<EventPreparationItemSettings>>{};
    // `otherItem` and `otherLighting` name the other side's entries in the texts.
    const auto check = [&](uint32_t id, std::string_view self, std::string_view otherItem,
                           std::string_view otherLighting) {
        for (size_t j = 0; j < theirs.size(); ++j) {
            if (theirs[j] && theirs[j]->id == id) Add(builder, Format("{0}_same_{1}{2}_id", self, otherItem, j));
        }
        for (size_t j = 0; j < other.lighting.size(); ++j) {
            if (other.lighting[j] && other.lighting[j]->id == id) {
                Add(builder, Format("{0}_same_{1}{2}_id", self, otherLighting, j));
            }
        }
    };
    // The prefix is left empty when both entries are of the same kind. If our item 0 shares its id
    // with the other side's entry 2, the code is `item_0_same_2_id` for an item and
    // `item_0_same_lighting_2_id` for lighting.
    for (size_t i = 0; i < ours.size(); ++i) {
        if (ours[i]) check(ours[i]->id, Format("item_{0}", i), "", "lighting_");
    }
    for (size_t i = 0; i < lighting.size(); ++i) {
        if (lighting[i]) check(lighting[i]->id, Format("lighting_{0}", i), "item_", "");
    }
    return FinishValidation(builder, error);
}

bool EventPreparationFieldSettings::IsDataValid(std::string& error) const {
    Builder builder;
    if (background.empty()) Add(builder, "background_null");
    if (!items) {
        Add(builder, "items_settings_null");
    } else if (std::string itemsError; !items->IsDataValid(itemsError)) {
        Add(builder, itemsError);
    }
    return FinishValidation(builder, error);
}

bool EventPreparationFieldTabletSettings::IsDataValid(std::string& error) const {
    Builder builder;
    if (leftSide.empty()) Add(builder, "sprite_left_null");
    if (rightSide.empty()) Add(builder, "sprite_right_null");
    return FinishValidation(builder, error);
}

bool EventPreparationSpriteSettings::IsDataValid(std::string& error) const {
    Builder builder;
    if (sprite.empty()) Add(builder, "sprite_null");
    return FinishValidation(builder, error);
}

std::vector<EventPreparationSpriteSettings> EventPreparationSpritesSettings::Sprites() const {
    return sprites ? Present(*sprites) : std::vector<EventPreparationSpriteSettings>{};
}

// The first present entry with the id wins. An entry whose sprite name is empty still counts as
// found and yields an empty string, not `nullopt`.
std::optional<std::string> EventPreparationSpritesSettings::GetSprite(uint32_t id) const {
    if (!sprites) return std::nullopt;
    for (const auto& entry : *sprites) {
        if (entry && entry->id == id) return entry->sprite;
    }
    return std::nullopt;
}

// Keeps the length and order of `ids`, repeats included, so result `k` belongs to `ids[k]`; an
// unknown id leaves `nullopt` in its place.
std::vector<std::optional<std::string>> EventPreparationSpritesSettings::GetSprites(
    const std::vector<uint32_t>& ids) const {
    std::vector<std::optional<std::string>> result;
    result.reserve(ids.size());
    for (const uint32_t id : ids) result.push_back(GetSprite(id));
    return result;
}

// `sprites` must be set before the call, because it is dereferenced without a test; both callers
// check it first.
void EventPreparationSpritesSettings::AppendEntryErrors(Builder& builder) const {
    const auto& list = *sprites;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            Add(builder, Format("sprite_{0}_null", i));
            continue;
        }
        if (std::string own; !list[i]->IsDataValid(own)) {
            Add(builder, Format("sprite_{0}_{1}", i, own));
            continue;
        }
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (list[j] && list[j]->id == list[i]->id) Add(builder, Format("sprite_{0}_same_{1}_id", i, j));
        }
    }
}

bool EventPreparationSpritesSettings::IsDataValid(std::string& error) const {
    Builder builder;
    if (!sprites) {
        Add(builder, "sprites_null");
    } else if (sprites->empty()) {
        Add(builder, "sprites_empty");
    } else {
        AppendEntryErrors(builder);
    }
    return FinishValidation(builder, error);
}

// With no ids asked for, the check adds no code, even if the sprite list is absent. Otherwise the
// entries are checked too, including those that were not asked for.
bool EventPreparationSpritesSettings::IsDataValid(const std::vector<uint32_t>& ids, std::string& error) const {
    Builder builder;
    if (ids.empty()) return FinishValidation(builder, error);
    for (size_t k = 0; k < ids.size(); ++k) {
        // The number in this code is the position in `ids`, not the sprite id: ids 10, 20 with 20
        // unknown give `sprite_id_1_no_found`.
        if (!GetSprite(ids[k])) Add(builder, Format("sprite_id_{0}_no_found", k));
    }
    if (sprites) AppendEntryErrors(builder);
    return FinishValidation(builder, error);
}

bool EventPreparationSpritesGroupSettings::Contains(uint32_t spriteId) const {
    return std::ranges::find(spritesIds, spriteId) != spritesIds.end();
}

bool EventPreparationSpritesGroupSettings::IsDataValid(std::string& error) const {
    Builder builder;
    if (name.empty()) Add(builder, "name_null");
    if (spritesIds.empty()) Add(builder, "sprites_ids_null");
    return FinishValidation(builder, error);
}

std::vector<EventPreparationSpritesGroupSettings> EventPreparationSpritesGroupsSettings::SpritesGroups() const {
    return spritesGroups ? Present(*spritesGroups) : std::vector<EventPreparationSpritesGroupSettings>{};
}

// A sprite listed in several groups belongs to the earliest one in the list.
std::optional<std::string> EventPreparationSpritesGroupsSettings::GetGroupName(uint32_t spriteId) const {
    if (!spritesGroups) return std::nullopt;
    for (const auto& group : *spritesGroups) {
        if (group && group->Contains(spriteId)) return group->name;
    }
    return std::nullopt;
}

// All or nothing: one id without a group, or with an unnamed group, makes the whole result
// `nullopt`. Otherwise each name appears once, in order of first use: if 3 and 4 are in "a" and 8
// is in "b", the ids 3, 8, 4 give "a", "b". No ids give an empty list, not `nullopt`.
std::optional<std::vector<std::string>> EventPreparationSpritesGroupsSettings::GetGroupsNames(
    const std::vector<uint32_t>& spriteIds) const {
    std::vector<std::string> names;
    for (const uint32_t id : spriteIds) {
        const std::optional<std::string> name = GetGroupName(id);
        if (!name || name->empty()) return std::nullopt;
        if (std::ranges::find(names, *name) == names.end()) names.push_back(*name);
    }
    return names;
}

bool EventPreparationSpritesGroupsSettings::IsDataValid(std::string& error) const {
    Builder builder;
    if (!spritesGroups) {
        Add(builder, "sprites_groups_null");
        return FinishValidation(builder, error);
    }
    if (spritesGroups->empty()) {
        Add(builder, "sprites_groups_empty");
        return FinishValidation(builder, error);
    }
    const auto& list = *spritesGroups;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            Add(builder, Format("sprites_group_{0}_null", i));
            continue;
        }
        if (std::string own; !list[i]->IsDataValid(own)) {
            Add(builder, Format("sprites_group_{0}_{1}", i, own));
            continue;
        }
        // Group names must differ, since the lookups identify a group by its name alone.
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (list[j] && list[j]->name == list[i]->name) {
                Add(builder, Format("sprites_group_{0}_same_name_{1}", i, j));
            }
        }
    }
    return FinishValidation(builder, error);
}

// Tests only that each id has a group; the groups themselves are checked by the other overload.
// Here the code carries the sprite id itself, and an absent group list reports every id.
bool EventPreparationSpritesGroupsSettings::IsDataValid(const std::vector<uint32_t>& ids, std::string& error) const {
    Builder builder;
    for (const uint32_t id : ids) {
        if (!GetGroupName(id)) Add(builder, Format("sprites_groups_no_id_{0}", id));
    }
    return FinishValidation(builder, error);
}

}  // namespace veltrix::preparation
