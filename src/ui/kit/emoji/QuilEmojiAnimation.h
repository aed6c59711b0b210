#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "ui/kit/emoji/FaceTimeline.h"

namespace veltrix::kit {

/// Where in the card's show a face's animation starts: after it, with the particles, or at once.
enum class AnimationAppendType { Append = 0, Join = 1, InsertToStart = 2 };

/// The component on a face's root. All the nodes under it are the face's parts.
class QuilEmojiAnimationBase : public Component {
public:
    QuilEmojiAnimationBase(int emojiId, AnimationAppendType appendType) : _emojiId(emojiId), _appendType(appendType) {}

    int EmojiId() const { return _emojiId; }
    AnimationAppendType AppendType() const { return _appendType; }

    virtual Sequence PlayAnimation(Action onComplete) = 0;
    virtual void SaveInitialState();
    /// Only positions, sizes, scales and angles.
    virtual void RestoreInitialState();
    /// An animation that plays on its own jumps to its end.
    virtual void StopAllAnimations();

private:
    struct ElementState {
        Ref<Node> element;
        Vec2 anchoredPosition;
        Vec2 sizeDelta;
        Vec2 scale;
        /// Parts turn only in the plane, so one angle stands for both the world and the local rotation.
        float rotation;
    };

    int _emojiId;
    AnimationAppendType _appendType;
    std::vector<ElementState> _elementStates;
};

/// Plays a timeline on the parts that it names. One component serves all sixteen faces, each a table in
/// FaceTimeline.cpp, in place of a class per face: the faces differ only in their tables.
class QuilEmojiAnimation : public QuilEmojiAnimationBase {
public:
    /// The timeline must outlive the face.
    QuilEmojiAnimation(int emojiId, AnimationAppendType appendType, const FaceTimeline* timeline)
        : QuilEmojiAnimationBase(emojiId, appendType), _timeline(*timeline) {}

    Sequence PlayAnimation(Action onComplete) override;
    /// Puts back the alphas that the timeline names, which restoring the parts does not cover.
    virtual void ResetAlpha();
    /// The first part of that name, or null.
    Node* Part(const std::string& name) const;

private:
    std::vector<Node*> PartsOf(const FaceParts& names) const;
    Tween TweenOf(const FaceChange& change, Node& part, float duration) const;

    const FaceTimeline& _timeline;
};

}  // namespace veltrix::kit
