#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/metrics/IQuilMetrics.h"

namespace veltrix::platform {

/// The wrapper of the native metrics module. It waits for nothing and is ready at once.
class QuilMetrics : public core::KInitializeBase, public IQuilMetrics {
public:
    void RegisterMetrics(const std::vector<Metric>& metrics) override;
    void UnregisterMetric(const std::string& key) override;
    void ResetMetrics() override;

    static std::string ConvertMetricsToJson(const std::vector<Metric>& metrics);

protected:
    void OnInitialize() override { SetInitialized(); }
    void Increment(const std::string& key, const std::string& increment) override;
    void Set(const std::string& key, const std::string& value) override;
};

}  // namespace veltrix::platform
