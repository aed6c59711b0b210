#pragma once

#include <string>

#include "engine/ui/Ui.h"

namespace veltrix::screens {

/// A level's difficulty, in a pill of that difficulty's colour.
class DifficultyChip final : public Component {
public:
    static ui::Element Template() { return ui::View<DifficultyChip>(&DifficultyChip::Compose); }

    /// An empty key hides the chip.
    void SetKey(const std::string& key);
    Label* TextLabel() const { return _label.Get(); }

private:
    ui::Element Compose();

    Ref<Label> _label;
    Ref<Image> _background;
};

}  // namespace veltrix::screens
