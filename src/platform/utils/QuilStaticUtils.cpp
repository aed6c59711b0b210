/*
 * Answers queries about the device and the app through one replaceable implementation. The static
 * methods reach it by way of Implementation(), which makes the Android one on first need; that one
 * passes its queries on to native code.
 */
#include "platform/utils/QuilStaticUtils.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonParse.h"
#include "engine/scene/Application.h"
#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[utils]");

namespace {

std::unique_ptr<IQuilStaticUtils>& Current() {
    // Being local to the function, the pointer is ready at the first call, even one made while
    // other files' static objects are still being built.
    static std::unique_ptr<IQuilStaticUtils> implementation;
    return implementation;
}

}  // namespace

void QuilStaticUtils::SetImplementation(std::unique_ptr<IQuilStaticUtils> implementation) {
    // Destroys the previous object, so no reference from Implementation() may be kept across this
    // call. After a null, the next use finds the pointer empty and makes the native one.
    Current() = std::move(implementation);
}

IQuilStaticUtils& QuilStaticUtils::Implementation() {
    std::unique_ptr<IQuilStaticUtils>& implementation = Current();
    if (!implementation) implementation = std::make_unique<QuilStaticUtilsAndroid>();
    return *implementation;
}

Json QuilStaticUtils::GetLaunchParametersDictionary() {
    const Json parameters = engine::TryParseJson(GetLaunchParametersJson());
    // Text such as [1,2] is valid JSON but no object; it gives {} too, so a caller can look up
    // keys without checking the type.
    return parameters.is_object() ? parameters : Json::object();
}

bool QuilStaticUtilsAndroid::IsDarkMode() {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::QuilUtils, "GetIsDarkMode", kLogTag);
}

float QuilStaticUtilsAndroid::GetDeviceScale() {
    return AndroidInvoker::CallStatic<float>(AndroidModule::QuilUtils, "GetDeviceScale", kLogTag);
}

std::string QuilStaticUtilsAndroid::GetLaunchParametersJson() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::QuilUtils, "GetLaunchParameters", kLogTag);
}

std::string QuilStaticUtilsAndroid::GetDeeplink() {
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::QuilUtils, "GetDeeplink", kLogTag);
}

void QuilStaticUtilsAndroid::ResetDeeplink() {
    AndroidInvoker::CallStatic(AndroidModule::QuilUtils, "ResetDeeplink", kLogTag);
}

bool QuilStaticUtilsAndroid::IsDebugBuild() {
    return AndroidInvoker::OpenClass(Application::Identifier() + ".BuildConfig").CallStatic<bool>("DEBUG");
}

void QuilStaticUtilsAndroid::RestartApp() {
    AndroidInvoker::CallStatic(AndroidModule::QuilUtils, "RestartApp", kLogTag);
}

}  // namespace veltrix::platform
