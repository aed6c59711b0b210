#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ids/QuilId.h"
#include "engine/base/Event.h"

namespace veltrix::events {

enum class ModifierType : int32_t { Multiplication = 0, Addition = 1 };

/// A raise of what a player earns in one module.
struct ModifierData {
    core::QuilId id;
    ModifierType type = ModifierType::Multiplication;
    uint32_t value = 0;
};

class ModifierBadgeBase;

struct ModifierBadgeData {
    core::QuilId id;
};

/// The badge view to make and what it shows.
struct ModifierBadgeDataPair {
    /// Makes the view; null for a badge with no look.
    std::function<std::unique_ptr<ModifierBadgeBase>()> makeTemplate;
    ModifierBadgeData data;
};

class IModifierProvider {
public:
    virtual ~IModifierProvider() = default;
    virtual std::vector<ModifierData> GetModifiers(const core::QuilId& moduleId) const = 0;
};

class IModifierUiProvider {
public:
    virtual ~IModifierUiProvider() = default;
    Event<> ModifierBadgesUpdateRequired;
    virtual std::vector<ModifierBadgeDataPair> GetAllModifierBadges() const = 0;
};

/// Nothing of its own yet: what counts a modifier's progress.
class IModifierProgressController {
public:
    virtual ~IModifierProgressController() = default;
};

/// Every source of modifiers and badges behind one door.
class IModifierController : public IModifierProvider, public IModifierUiProvider {};

}  // namespace veltrix::events
