/*
 * Forwards each call to a list of settings members through two helpers that take the method to
 * call as a member pointer. Lookups and replacements stop at the first member whose result tests
 * true, while listings gather the results of all members in list order.
 */
#include "ui/framework/windows/settings/UiSceneSettingsAggregate.h"

namespace veltrix::ui {

namespace {

using Members = std::vector<UiSceneSettingsPtr>;
using Base = UiSceneSettingsBase;

// The result only has to convert to bool, which serves both templates, where empty means none, and
// the success flag of a replacement. Later members are not called after a hit, so a replacement
// succeeds in one member at most. With no hit, or no members, the result is an empty template or
// false.
template <class Answer, class... Params>
Answer FirstAnswer(const Members& members, Answer (Base::*ask)(Params...), const auto&... arguments) {
    for (const UiSceneSettingsPtr& member : members) {
        if (Answer answer = (*member.*ask)(arguments...)) return answer;
    }
    return {};
}

// Nothing is merged: a template that two members list appears twice, the earlier member's first.
std::vector<UiTemplate> AllAnswers(const Members& members, std::vector<UiTemplate> (Base::*ask)(bool), bool isTablet) {
    std::vector<UiTemplate> all;
    for (const UiSceneSettingsPtr& member : members) {
        for (const UiTemplate& found : (*member.*ask)(isTablet)) all.push_back(found);
    }
    return all;
}

}  // namespace

UiSceneSettingsAggregate::UiSceneSettingsAggregate(Members members) : _uiSettingsList(std::move(members)) {
    // Both helpers dereference members without a check, so nulls have to go here, before the first
    // call.
    std::erase(_uiSettingsList, nullptr);
}

UiTemplate UiSceneSettingsAggregate::GetViewController(TypeKey type, bool isTablet) {
    return FirstAnswer(_uiSettingsList, &Base::GetViewController, type, isTablet);
}

UiTemplate UiSceneSettingsAggregate::GetTemplate(TypeKey type, bool isTablet) {
    // Named in full: the typed `GetTemplate<T>` shares the name.
    return FirstAnswer<UiTemplate, TypeKey, bool>(_uiSettingsList, &Base::GetTemplate, type, isTablet);
}

// A member's own fallbacks count as its answer, so an earlier member's view for another
// orientation or device can win over a later member's exact match.
UiTemplate UiSceneSettingsAggregate::GetView(TypeKey type, bool isTablet, QuilScreenOrientation orientation) {
    return FirstAnswer(_uiSettingsList, &Base::GetView, type, isTablet, orientation);
}

bool UiSceneSettingsAggregate::ReplaceTemplate(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    return FirstAnswer(_uiSettingsList, &Base::ReplaceTemplate, type, replacement, isTablet);
}

bool UiSceneSettingsAggregate::ReplaceViewController(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    return FirstAnswer(_uiSettingsList, &Base::ReplaceViewController, type, replacement, isTablet);
}

bool UiSceneSettingsAggregate::ReplaceView(TypeKey type, const UiTemplate& replacement, bool isTablet) {
    return FirstAnswer(_uiSettingsList, &Base::ReplaceView, type, replacement, isTablet);
}

std::vector<UiTemplate> UiSceneSettingsAggregate::GetAllVc(bool isTablet) {
    return AllAnswers(_uiSettingsList, &Base::GetAllVc, isTablet);
}

std::vector<UiTemplate> UiSceneSettingsAggregate::GetAllView(bool isTablet) {
    return AllAnswers(_uiSettingsList, &Base::GetAllView, isTablet);
}

std::vector<UiTemplate> UiSceneSettingsAggregate::GetAllTemplates(bool isTablet) {
    return AllAnswers(_uiSettingsList, &Base::GetAllTemplates, isTablet);
}

}  // namespace veltrix::ui
