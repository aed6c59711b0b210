#pragma once

#include "ui/kit/emoji/QuilEmojiElementBase.h"

namespace veltrix::kit {

/// The game's emoji card. Its new look is tighter, pops in faster, and rises away while the face still plays.
class QuilEmojiElementVeltrix : public QuilEmojiElementBase {
public:
    using QuilEmojiElementBase::Initialize;

    static ui::Element Template();

    bool IsNewEmoji() const { return _isNewEmoji; }
    /// Shows from the next initialisation, view update or play.
    void SetIsNewEmoji(bool isNew) { _isNewEmoji = isNew; }

    void Initialize(QuilEmojiData data) override;
    void UpdateView() override;
    Sequence PlayAnimation(Action onComplete = {}) override;

protected:
    void UpdateText() override;
    Sequence ShowAnimation() override;
    Sequence HideAnimation() override;

private:
    /// The template's own values of what the new look changes.
    struct Defaults {
        Vec2 shadowScale;
        Vec2 textSizeDelta;
        Vec2 textPaddings;
        Vec2 minTextSize;
        Vec2 textShadowOffsetMin;
        float textShadowPpu;
    };

    void RememberDefaults();

    // The new look; the template may set its own values.
    float _shadowScaleForNewEmoji = 0.85f;
    /// On the caption's rect size and inner margins.
    Vec2 _textPaddingScaleForNewEmoji{0.5f, 0.25f};
    Vec2 _minTextSizeForNewEmoji{110, 35};
    float _textShadowBottomOffsetForNewEmoji = -16;
    float _textShadowPpuForNewEmoji = 0.95f;
    std::vector<int> _idsWithoutShadowForNewEmoji{16};

    bool _isNewEmoji = false;
    Defaults _defaults{};
};

}  // namespace veltrix::kit
