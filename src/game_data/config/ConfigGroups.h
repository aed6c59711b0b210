/*
 * Owns every configuration group and hands them out by reference. The groups exist with their
 * defaults from construction and are filled in place by LoadAllGroups, so a reference taken early
 * sees the loaded values later. Which constructor was used decides whether loading happens there
 * or waits for the controller.
 */
#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Ref.h"
#include "game_data/config/AppearanceConfigGroup.h"
#include "game_data/config/ArrowsMechanicsConfigGroup.h"
#include "game_data/config/BoosterButtonsConfigGroup.h"
#include "game_data/config/EmptyConfigGroups.h"
#include "game_data/config/EventsConfigGroup.h"
#include "game_data/config/InAppsConfigGroup.h"
#include "game_data/config/MovesConfigGroup.h"
#include "game_data/config/OffersConfigGroup.h"
#include "game_data/config/ResourcesConfigGroup.h"
#include "game_data/config/SegmentationConfigGroup.h"
#include "game_data/config/TouchNewConfigGroup.h"
#include "game_data/config/UiConfigGroup.h"
#include "game_data/config/ZoomConfigGroup.h"

namespace veltrix::platform {
// Declared only, as this header needs no more than a reference to the controller.
class IConfigController;
}

namespace veltrix::game_data {

/// The game's remote configuration as typed groups. They are read once, when the configuration first becomes
/// available, and the service is initialised from then on. References to the groups stay valid.
class ConfigGroups final : public core::KInitializeBase {
public:
    // Only stores the controller; nothing is read before initialisation, and until then the
    // getters give default values.
    explicit ConfigGroups(platform::IConfigController& configController);

    /// Groups read from this text at once, without a remote configuration.
    explicit ConfigGroups(std::string_view json = {});

    const ZoomConfigGroup& Zoom() const { return _zoom; }
    const ResourcesConfigGroup& Resources() const { return _resources; }
    const DailyChallengeConfigGroup& DailyChallenge() const { return _dailyChallenge; }
    const UiConfigGroup& Ui() const { return _ui; }
    // Changeable access: whatever a caller alters here is seen by all other users of the group.
    InAppsConfigGroup& InApps() { return _inApps; }
    const InAppsConfigGroup& InApps() const { return _inApps; }
    const OffersConfigGroup& Offers() const { return _offers; }
    const EmojiConfigGroup& Emoji() const { return _emoji; }
    const BoostersConfigGroup& Boosters() const { return _boosters; }
    const GameplayConfigGroup& Gameplay() const { return _gameplay; }
    const EventsConfigGroup& Events() const { return _events; }
    BoosterButtonsConfigGroup& BoosterButtons() { return _boosterButtons; }
    const BoosterButtonsConfigGroup& BoosterButtons() const { return _boosterButtons; }
    const TouchNewConfigGroup& TouchNew() const { return _touchNew; }
    const ArrowsMechanicsConfigGroup& ArrowsMechanics() const { return _arrowsMechanics; }
    const AppearanceConfigGroup& Appearance() const { return _appearance; }
    const MovesConfigGroup& Moves() const { return _moves; }
    const SegmentationConfigGroup& Segmentation() const { return _segmentation; }

private:
    void OnInitialize() override;
    // Needs a controller, so it must not be reached on the path that starts from text.
    void OnConfigUpdated();
    // Does not reset the groups first: a value absent from the text stays as it is, which on the
    // first load means its default.
    void LoadAllGroups(std::string_view json);

    // Empty when the groups were built from text, and OnInitialize chooses its path by that.
    Ref<platform::IConfigController> _configController;
    // The groups are held by value, so their addresses last as long as this object. A new group
    // needs a member here, a getter and an entry in the table of LoadAllGroups.
    ZoomConfigGroup _zoom;
    ResourcesConfigGroup _resources;
    DailyChallengeConfigGroup _dailyChallenge;
    UiConfigGroup _ui;
    InAppsConfigGroup _inApps;
    OffersConfigGroup _offers;
    EmojiConfigGroup _emoji;
    BoostersConfigGroup _boosters;
    GameplayConfigGroup _gameplay;
    EventsConfigGroup _events;
    BoosterButtonsConfigGroup _boosterButtons;
    TouchNewConfigGroup _touchNew;
    ArrowsMechanicsConfigGroup _arrowsMechanics;
    AppearanceConfigGroup _appearance;
    MovesConfigGroup _moves;
    SegmentationConfigGroup _segmentation;
};

}  // namespace veltrix::game_data
