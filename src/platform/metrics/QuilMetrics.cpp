/*
 * Passes the game's counters to the native metrics module as text. Registration turns a list of
 * metrics into one JSON array, while increments and new values arrive already formatted by the
 * templates of `IQuilMetrics`. Each call goes through a check that the wrapper was initialised,
 * then to the Android implementation, which makes the static native call.
 */
#include "platform/metrics/QuilMetrics.h"

#include "core/container/ContainerExceptions.h"
#include "engine/base/Enum.h"
#include "platform/bridge/AndroidInvoker.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[metrics]");

namespace {

std::string_view TimeToLive(MetricType type) {
    switch (type) {
        case MetricType::Session: return "session";
        case MetricType::SessionNs: return "sessionNs";
        case MetricType::Lifetime: return "lifetime";
    }
    // Reached only by a number cast to `MetricType` that matches none of its values.
    throw std::out_of_range("type");
}

std::string ConvertMetricToJson(const Metric& metric) {
    const bool isText = metric.valueType == MetricValueType::String;
    // Text is put in quotes and numbers stay bare: "gold" gives "value": "gold" and 5 gives
    // "value": 5. The doubled braces are how fmt writes a single one.
    return fmt::format(R"({{"key": "{}","value": {},"ttl": "{}","type": "{}"}})", metric.key,
                       isText ? '"' + metric.value + '"' : metric.value, TimeToLive(metric.metricType),
                       EnumName(metric.valueType));
}

}  // namespace

std::string QuilMetrics::ConvertMetricsToJson(const std::vector<Metric>& metrics) {
    std::vector<std::string> objects;
    for (const Metric& metric : metrics) objects.push_back(ConvertMetricToJson(metric));
    // An empty list gives "[]", which is still a valid array.
    return '[' + Join(objects, ",") + ']';
}

void QuilMetrics::OnInitialize() {
    // The implementation is created before the wrapper reports itself ready, so whoever waits for
    // that can call it at once.
    _implementation = std::make_unique<QuilMetricsAndroid>();
    SetInitialized();
}

IQuilMetricsImplementation& QuilMetrics::Implementation() const {
    // Tests the pointer itself, so a call made too early throws instead of dereferencing null.
    if (!_implementation) throw core::KNotInitializedException(TypeKey::Of<QuilMetrics>());
    return *_implementation;
}

void QuilMetrics::RegisterMetrics(const std::vector<Metric>& metrics) {
    // The whole list goes over in a single native call.
    Implementation().RegisterMetrics(ConvertMetricsToJson(metrics));
}

void QuilMetrics::UnregisterMetric(const std::string& key) {
    Implementation().UnregisterMetric(key);
}

void QuilMetrics::ResetMetrics() {
    Implementation().ResetMetrics();
}

void QuilMetrics::Increment(const std::string& key, const std::string& increment) {
    // The value is text by now: an increment of 3 comes in as "3".
    Implementation().IncrementMetric(key, increment);
}

void QuilMetrics::Set(const std::string& key, const std::string& value) {
    Implementation().SetMetric(key, value);
}

void QuilMetricsAndroid::RegisterMetrics(const std::string& metricsJson) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "RegisterMetrics", kLogTag, metricsJson);
}

void QuilMetricsAndroid::UnregisterMetric(const std::string& key) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "UnregisterMetric", kLogTag, key);
}

void QuilMetricsAndroid::ResetMetrics() {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "ResetMetrics", kLogTag);
}

void QuilMetricsAndroid::IncrementMetric(const std::string& key, const std::string& increment) {
    // The native method is named "IncMetric", unlike the C++ one, and is looked up by this text,
    // so renaming the C++ method must not change it.
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "IncMetric", kLogTag, key, increment);
}

void QuilMetricsAndroid::SetMetric(const std::string& key, const std::string& value) {
    AndroidInvoker::CallStatic(AndroidModule::MetricsPlugin, "SetMetric", kLogTag, key, value);
}

}  // namespace veltrix::platform
