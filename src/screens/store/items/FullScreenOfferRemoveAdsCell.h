#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// The measures of the remove-ads offer's lines.
struct FullScreenOfferRemoveAdsCellData {
    float minFontSize = 0;
    float maxFontSize = 0;
    float spacing = 0;
    float maxTextWidth = 0;
    float cellWidth = 0;
};

struct FullScreenOfferRemoveAdsConfig {
    static constexpr FullScreenOfferRemoveAdsCellData kPhone{14, 20, 12, 270, 310};
    static constexpr FullScreenOfferRemoveAdsCellData kTablet{16, 22, 12, 330, 370};

    static const FullScreenOfferRemoveAdsCellData& ForDevice();
};

/// One line of the remove-ads offer: a tick and what the player gains.
class FullScreenOfferRemoveAdsCell final : public Component {
public:
    static ui::Element Template(const std::string& textKey);

    /// As wide as the text is, up to the limit.
    float TextRectTransformWidth() const;
    /// The largest within the limits at which the text fits on one line.
    float FontSize() const;
    float IconWidth() const { return _icon->Width(); }
    void SetFontSizeAndDisableAutosize(float size);
    void RestoreStartFontSizeAndEnableAutosize(float minSize, float maxSize);
    void SetText(const std::string& text);
    void AddPosX(float offset);
    void SaveStartPositions();
    void RestoreStartPositions();

private:
    ui::Element Compose(const std::string& textKey);
    void Awake() override { SaveStartPositions(); }

    Ref<Node> _icon;
    Ref<Label> _text;
    float _startIconPosX = 0;
    float _startTextRootPosX = 0;
    float _minFontSize = 0;
};

}  // namespace veltrix::screens
