#pragma once

#include <optional>
#include <vector>

#include "engine/ui/builder/Element.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/awards/icons/AwardIconSettings.h"

namespace veltrix::awards {

/// A layout that shows the award's picture, scaled with its icon.
class AwardIconPictureLayout : public AwardIconLayout {
public:
    /// A picture of `size`, the icon's own size.
    static ui::Element Template(Vec2 size);

    Image* GetImage() const { return _image; }
    virtual void SetScale(float factor);
    void SetSprite(SpritePtr sprite);

protected:
    ui::Element ComposePicture(Vec2 size);

    Ref<Image> _image;

private:
    std::optional<std::pair<Vec2, Vec2>> _originalRect;
};

/// A layout with a medal's ribbon that shows the finishing place held under `_rankKey`.
class AwardIconLayoutWithAdditional : public AwardIconPictureLayout {
public:
    static constexpr uint16_t kRankKey = 2;
    /// Places from this one on take the smaller text.
    static constexpr uint32_t kBigRankFrom = 100;

    static ui::Element Template(Vec2 size);

    void SetScale(float factor) override;
    void ProceedAdditionalParams(const AwardParams* params) override;
    void SetRank(uint32_t place);

private:
    ui::Element Compose(Vec2 size);

    std::vector<Ref<Node>> _additionalRects;
    Ref<Label> _rankText;
    uint16_t _rankKey = kRankKey;
    float _defaultRankTextSize = 20;
    float _bigRankTextSize = 15;
    std::vector<std::pair<Vec2, Vec2>> _originalCrownRects;
    std::optional<float> _originalCrownFontSize;
    float _rankScale = 1;
    bool _isBigRank = false;
};

/// An icon template as the icon settings take it.
AwardIconTemplate MakeIconTemplate(ui::Element element);

/// The game's icon settings: the picture alone, and the medal with a place for awards that carry one.
AwardIconSettingsPtr DefaultAwardIconSettings();

}  // namespace veltrix::awards
