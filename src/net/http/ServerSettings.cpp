/*
 * Answers lookups of a module's server link. The static methods forward to one
 * ServerSettingsScrObj kept as engine state, and its getters go through a linear search over the
 * links, turning an unknown module into none or -1.
 */
#include "net/http/ServerSettings.h"

#include "engine/scene/Engine.h"

namespace veltrix::net {

BaseServerLink* ServerSettingsScrObj::GetLinkObject(std::string_view moduleName) const {
    for (const auto& link : links) {
        // An entry is dereferenced unchecked, so the list must hold no null.
        if (link->ModuleName() == moduleName) return link.get();
    }
    return nullptr;
}

void ServerSettings::Init(ServerSettingsScrObj settings) {
    // The old settings give up their share of the links here, so a raw pointer from an earlier
    // GetLinkObject stays valid only while something else owns that link.
    Instance() = std::move(settings);
}

std::optional<std::string> ServerSettingsScrObj::GetLink(std::string_view moduleName) const {
    const BaseServerLink* link = GetLinkObject(moduleName);
    return link ? std::optional(link->GetLink()) : std::nullopt;
}

int ServerSettingsScrObj::GetTimeout(std::string_view moduleName) const {
    const BaseServerLink* link = GetLinkObject(moduleName);
    return link ? link->GetTimeout() : -1;
}

std::optional<std::vector<int>> ServerSettingsScrObj::GetRequestDelays(std::string_view moduleName) const {
    const BaseServerLink* link = GetLinkObject(moduleName);
    return link ? std::optional(link->GetRequestDelays()) : std::nullopt;
}

std::optional<std::string> ServerSettings::GetLink(std::string_view moduleName) {
    return Instance().GetLink(moduleName);
}

int ServerSettings::GetTimeout(std::string_view moduleName) {
    return Instance().GetTimeout(moduleName);
}

std::optional<std::vector<int>> ServerSettings::GetRequestDelays(std::string_view moduleName) {
    return Instance().GetRequestDelays(moduleName);
}

ServerSettingsScrObj& ServerSettings::Instance() {
    return Engine::State<ServerSettingsScrObj>();
}

}  // namespace veltrix::net
