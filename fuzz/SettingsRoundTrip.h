#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Settings.h"

namespace veltrix::fuzz {

/// A settings file read as one type; none when it does not decode. What reads must write, and the written form must
/// read back to itself, so that a package the tools rewrite keeps its meaning.
template <class T>
std::shared_ptr<T> ReadSettings(std::string_view json) {
    std::shared_ptr<T> settings;
    try {
        settings = engine::SettingsTypes::Parse<T>(json);
    } catch (const engine::BundleError&) {
        return nullptr;
    }
    const std::string written = engine::SettingsTypes::ToText(*settings);
    std::shared_ptr<T> again;
    try {
        again = engine::SettingsTypes::Parse<T>(written);
    } catch (const engine::BundleError&) {
        std::abort();
    }
    if (engine::SettingsTypes::ToText(*again) != written) std::abort();
    return settings;
}

}  // namespace veltrix::fuzz
