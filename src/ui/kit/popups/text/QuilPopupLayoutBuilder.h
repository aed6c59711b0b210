#pragma once

#include "ui/kit/popups/text/QuilPopupData.h"

namespace veltrix::kit {

/// Sizes the message popup to its content. The title and the blocks hang from the card's top, and the buttons stand
/// on its bottom.
class QuilPopupLayoutBuilder {
public:
    struct Parts {
        Ref<Node> full;
        Ref<Node> self;
        Ref<Node> title;
        Ref<Node> customContent;
        Ref<Node> text;
        Ref<Node> button1;
        Ref<Node> button2;
    };

    /// What is left out is not shown.
    struct Heights {
        float title = 0;
        std::optional<float> customContent;
        std::optional<float> text;
    };

    void ConfigureWidth();
    /// Switches the optional parts on, so that they can be measured.
    void PreActivateContent();
    void Build(const Heights& heights, bool hasButton2);

    Parts parts;
    QuilPopupLayoutSettings settings;
};

}  // namespace veltrix::kit
