#pragma once

#include <set>

#include "ui/framework/tween/model/QuilTweenTrack.h"

namespace veltrix::ui {

/// The property of an object that a lane drives. The default one does not exist, and equals no key, not even itself.
struct QuilTweenLaneKey {
    bool exists = false;
    Ref<Object> target;
    std::string property;
    int index = 0;

    static QuilTweenLaneKey On(Object* target, std::string property, int index = 0);
    static QuilTweenLaneKey Named(std::string property);
    /// The key that does not exist for no lane and for a group.
    static QuilTweenLaneKey Of(const QuilTweenTrack* lane);
    static QuilTweenLaneKey Of(const QuilTweenTrack& lane) { return Of(&lane); }
    /// A node's name, or its node's for a component, as keys and target references write them.
    static std::string NameOf(const Object* target);

    bool operator==(const QuilTweenLaneKey& other) const;
    /// 0 for the key that does not exist, which a set or map can then hold only apart from the others.
    size_t Hash() const;
    std::string ToString() const;
};

/// Finds lanes that would fight over one property.
class QuilTweenDuplicateLanes {
public:
    /// The indexes of all that share a key with another, disabled ones too.
    static std::set<size_t> Find(const QuilTweenLanes& lanes);
    /// Both clear `results` first.
    static void Find(const QuilTweenLanes& lanes, std::set<size_t>& results);
    /// In ascending order.
    static void Find(const QuilTweenLanes& lanes, std::vector<size_t>& results);
};

}  // namespace veltrix::ui
