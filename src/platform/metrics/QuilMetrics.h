#pragma once

#include <memory>

#include "core/container/KInitializeBase.h"
#include "platform/metrics/IQuilMetrics.h"

namespace veltrix::platform {

/// The platform's side of the metrics: the registration as one JSON text and every value as text.
class IQuilMetricsImplementation {
public:
    virtual ~IQuilMetricsImplementation() = default;

    virtual void RegisterMetrics(const std::string& metricsJson) = 0;
    virtual void UnregisterMetric(const std::string& key) = 0;
    virtual void IncrementMetric(const std::string& key, const std::string& increment) = 0;
    virtual void SetMetric(const std::string& key, const std::string& value) = 0;
    virtual void ResetMetrics() = 0;
};

class QuilMetricsAndroid final : public IQuilMetricsImplementation {
public:
    void RegisterMetrics(const std::string& metricsJson) override;
    void UnregisterMetric(const std::string& key) override;
    void IncrementMetric(const std::string& key, const std::string& increment) override;
    void SetMetric(const std::string& key, const std::string& value) override;
    void ResetMetrics() override;
};

/// The wrapper of the native metrics module. It waits for nothing and is ready at once.
class QuilMetrics : public core::KInitializeBase, public IQuilMetrics {
public:
    void RegisterMetrics(const std::vector<Metric>& metrics) override;
    void UnregisterMetric(const std::string& key) override;
    void ResetMetrics() override;

    static std::string ConvertMetricsToJson(const std::vector<Metric>& metrics);

protected:
    void OnInitialize() override;
    void Increment(const std::string& key, const std::string& increment) override;
    void Set(const std::string& key, const std::string& value) override;

private:
    /// There is none to call before the start: a call then throws `KNotInitializedException`.
    IQuilMetricsImplementation& Implementation() const;

    std::unique_ptr<IQuilMetricsImplementation> _implementation;
};

}  // namespace veltrix::platform
