#include "platform/utils/QuilStaticUtils.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonParse.h"
#include "engine/scene/Application.h"
#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {

bool QuilStaticUtils::IsDarkMode() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::QuilUtils, "GetIsDarkMode");
}

float QuilStaticUtils::GetDeviceScale() {
    return AndroidInvoker::CallStatic<float>(AndroidModule::QuilUtils, "GetDeviceScale");
}

std::string QuilStaticUtils::GetLaunchParametersJson() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::QuilUtils, "GetLaunchParameters");
}

Json QuilStaticUtils::GetLaunchParametersDictionary() {
    const Json parameters = engine::TryParseJson(GetLaunchParametersJson());
    return parameters.is_object() ? parameters : Json::object();
}

std::string QuilStaticUtils::GetDeeplink() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::QuilUtils, "GetDeeplink");
}

void QuilStaticUtils::ResetDeeplink() {
    AndroidInvoker::CallStatic(AndroidModule::QuilUtils, "ResetDeeplink");
}

bool QuilStaticUtils::IsDebugBuild() {
    return AndroidInvoker::OpenClass(Application::Identifier() + ".BuildConfig").CallStatic<bool>("DEBUG");
}

void QuilStaticUtils::RestartApp() {
    AndroidInvoker::CallStatic(AndroidModule::QuilUtils, "RestartApp");
}

}  // namespace veltrix::platform
