#pragma once

#include "engine/ui/Ui.h"
#include "ui/framework/effects/ParticleSystemScaleSetter.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/kit/emoji/EmojiSettings.h"
#include "ui/kit/emoji/QuilEmojiAnimation.h"

namespace veltrix::kit {

/// One showing of the emoji card. It does not change once made.
class QuilEmojiData {
public:
    /// The sub-text shows only under a text. Without `needArabicFix`, Arabic texts must come shaped and in visual
    /// order. The area's width limits the texts, and its height is what `fitEmojiHeightInReferenceAreaSize` fits to.
    QuilEmojiData(int emojiId, bool isArabic, std::string text, std::string subText, bool showParticles,
                  bool fitEmojiHeightInReferenceAreaSize, bool needArabicFix, Vec2 emojiAreaSize,
                  float cameraOrthographicSize, bool showBackground)
        : _emojiId(emojiId),
          _isArabic(isArabic),
          _text(std::move(text)),
          _subText(std::move(subText)),
          _showParticles(showParticles),
          _fitEmojiHeightInAreaSize(fitEmojiHeightInReferenceAreaSize),
          _needArabicFix(needArabicFix),
          _emojiAreaSize(emojiAreaSize),
          _cameraOrthographicSize(cameraOrthographicSize),
          _showBackground(showBackground) {}

    int EmojiId() const { return _emojiId; }
    bool IsArabic() const { return _isArabic; }
    const std::string& Text() const { return _text; }
    const std::string& SubText() const { return _subText; }
    bool ShowParticles() const { return _showParticles; }
    bool FitEmojiHeightInAreaSize() const { return _fitEmojiHeightInAreaSize; }
    bool NeedArabicFix() const { return _needArabicFix; }
    Vec2 EmojiAreaSize() const { return _emojiAreaSize; }
    float CameraOrthographicSize() const { return _cameraOrthographicSize; }
    bool ShowBackground() const { return _showBackground; }

private:
    int _emojiId;
    bool _isArabic;
    std::string _text;
    std::string _subText;
    bool _showParticles;
    bool _fitEmojiHeightInAreaSize;
    bool _needArabicFix;
    Vec2 _emojiAreaSize;
    float _cameraOrthographicSize;
    bool _showBackground;
};

/// A card that pops in, plays a face over a caption, and shrinks away. It is inactive between showings.
class QuilEmojiElementBase : public Component {
public:
    static ui::Element Template() { return ui::View<QuilEmojiElementBase>(&QuilEmojiElementBase::Compose); }

    virtual const std::optional<QuilEmojiData>& Data() const { return _data; }
    virtual void SetData(std::optional<QuilEmojiData> data) { _data = std::move(data); }
    /// Null when no template has the id.
    virtual QuilEmojiAnimationBase* EmojiInstance() const { return _emojiInstance; }
    virtual void SetEmojiInstance(QuilEmojiAnimationBase* instance) { _emojiInstance = instance; }
    /// Empty when the kit's service has none: the card then shows without a face.
    virtual const std::optional<UiElementsEmojisScriptableSettings>& EmojisData() const { return _emojisData; }
    virtual void SetEmojisData(std::optional<UiElementsEmojisScriptableSettings> settings) {
        _emojisData = std::move(settings);
    }
    virtual bool IsInitialized() const { return _isInitialized; }
    virtual void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    virtual void Initialize(QuilEmojiData data, UiElementsEmojisScriptableSettings settings);
    /// With the kit's settings. Without the kit's service only the data is kept.
    virtual void Initialize(QuilEmojiData data);
    virtual void UpdateView();
    /// The whole showing, which starts by itself and may be added to.
    virtual Sequence PlayAnimation(Action onComplete = {});

protected:
    /// A text in a box that fits itself around it.
    struct Caption {
        Ref<Node> box;
        Ref<Label> label;
        /// On each side.
        Vec2 paddings;
        Vec2 minSize;
    };

    ui::Element Compose();

    virtual void UpdateEmojiInstance();
    virtual void UpdateText();
    virtual void UpdateSubText();
    virtual void UpdateInstanceScale();
    virtual Sequence ShowAnimation();
    virtual Sequence HideAnimation();
    virtual void OnEmojiAnimationCompleted() {}
    virtual void CreateAndPlayParticleSystem();

    /// Ends the last showing, puts the face back as it was, and gives a sequence that holds the show.
    Sequence BeginShowing();
    /// Empty without a face.
    Sequence PlayFace();
    Sequence PopIn(float duration, const Easing& ease);

    void OnEnable() override;
    void OnDisable() override;

    Ref<Node> _root;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _emojiParent;
    Ref<Node> _emojiBackground;
    Ref<Node> _emojiShadow;
    Ref<Image> _textShadow;
    Caption _text{.paddings = {20, 10}, .minSize = {110, 54}};
    /// Added to the rendered width of a text.
    int _textSizeAdditionalWidth = 2;
    Caption _subText{.paddings = {20, 3}, .minSize = {0, 34}};
    float _offsetBetweenTexts = 8;
    /// Above the caption, and counted into the card's height.
    float _textTopOffset = 54;
    /// Kept free at each side of the area.
    float _paddings = 24;
    /// Of the show and of the hide.
    float _duration = 0.3f;
    /// Within the show.
    float _delayBeforeParticles = 0.15f;
    /// Of the root when hidden.
    float _minScale = 0.5f;
    Easing _animationCurveShow = ui::AnimationUtils::CreateCurve(0.4f, 2.5f, 0.53f, 0.74f);

private:
    void ShowCaption(const Caption& caption, const std::string& text) const;

    std::optional<QuilEmojiData> _data;
    std::optional<UiElementsEmojisScriptableSettings> _emojisData;
    bool _isInitialized = false;
    Ref<QuilEmojiAnimationBase> _emojiInstance;
    Ref<ui::ParticleSystemScaleSetter> _particleSystem;
};

}  // namespace veltrix::kit
