#pragma once

#include "screens/menu/options/TableWindowContent.h"

namespace veltrix::screens {

/// `Language` has no action, so no table offers it; `HowTo` has none but the click, so the tables leave it out too.
enum class OptionsButtonType : int32_t {
    Undefined,
    Settings,
    Language,
    HowTo,
    Help,
    Zendesk,
    About,
    PrivacyRights,
    PrivacyPreferences,
    RemoveAds,
    RestorePurchases
};

/// The rows that lead to settings, help, privacy and the store. Their clicks reach the controller through the view.
class OptionsTableContent : public TableWindowContentBase {
public:
    static ui::Element Template();
    /// Its three tables, for windows that stack them with more.
    static std::vector<ui::Element> Tables();

protected:
    void OnItemClickInternal(TableItem) override {}
};

/// The options list in a scroll.
class OptionsTableContentWrap : public TableContentWrap {
public:
    static ui::Element Template() { return TableContentWrap::Template(OptionsTableContent::Template()); }
};

}  // namespace veltrix::screens
