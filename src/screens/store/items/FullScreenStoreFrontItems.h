#pragma once

#include "screens/store/items/FullScreenOfferRemoveAdsCell.h"
#include "screens/store/items/StoreFrontItem.h"

namespace veltrix::screens {

/// An item that fills the screen: a picture that is scaled to the room left over a footer.
class FittedStoreFrontItem : public StoreFrontItem {
public:
    struct Fitting {
        /// Holds content of the reference height in its middle.
        Ref<Node> scaledRoot;
        std::vector<Ref<Node>> fixedLayoutElements;
        /// Under the footer.
        Ref<LayoutElement> flexibleSpacing;
    } fitting;

    /// The room under the footer, on a screen of that size.
    static float BottomSpacing(Vec2 screenSize);

protected:
    void FitToScreen();

private:
    void OnRectSizeChanged() override;
};

/// One of the rotation's offers.
class FullScreenOfferStoreFrontItem final : public FittedStoreFrontItem {
public:
    std::vector<Ref<Label>> titles;

private:
    void UpdateLayouts() override;
};

/// The offer to remove the ads.
class FullScreeOfferRemoveAdsStoreFrontItem final : public FittedStoreFrontItem {
public:
    std::vector<Ref<FullScreenOfferRemoveAdsCell>> cells;

private:
    void UpdateLayouts() override;
    void AlignCells();
};

}  // namespace veltrix::screens
