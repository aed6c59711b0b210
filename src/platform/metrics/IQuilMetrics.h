#pragma once

#include <vector>

#include "platform/metrics/Metric.h"

namespace veltrix::platform {

/// Named counters that the native metrics module keeps. Keys and texts are not escaped: use plain snake_case.
class IQuilMetrics {
public:
    virtual ~IQuilMetrics() = default;

    virtual void RegisterMetrics(const std::vector<Metric>& metrics) = 0;
    virtual void UnregisterMetric(const std::string& key) = 0;
    virtual void ResetMetrics() = 0;

    // Increment and set take a value of any type, which a virtual cannot: they format it here and reach the
    // implementation through the two text slots below, so these two sit outside the slot order.
    void IncrementMetric(const std::string& key, const auto& increment) { Increment(key, fmt::to_string(increment)); }
    void SetMetric(const std::string& key, const auto& value) { Set(key, fmt::to_string(value)); }

protected:
    virtual void Increment(const std::string& key, const std::string& increment) = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
};

}  // namespace veltrix::platform
