#pragma once

#include "engine/base/DateTime.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::screens {

/// What rate-us needs of the device.
class INativeRateUsProvider {
public:
    virtual ~INativeRateUsProvider() = default;

    /// The time since the last hang, and since the last crash; zero when there was none.
    virtual TimeSpan GetLastAnrDateTime() const = 0;
    virtual TimeSpan GetLastCrashDateTime() const = 0;

    virtual void ShowRateDialog(int32_t delayMilliseconds) = 0;
    virtual bool OpenAppInPlayStore() = 0;
};

/// Knows of hangs and crashes, and has no store.
class NativeRateUsProviderMock : public Object, public INativeRateUsProvider {
public:
    explicit NativeRateUsProviderMock(platform::IQuilUtils& utils) : _utils(utils) {}

    TimeSpan GetLastAnrDateTime() const override { return SpanOf(_utils->SecondsFromLastAnr()); }
    TimeSpan GetLastCrashDateTime() const override { return SpanOf(_utils->SecondsFromLastCrash()); }
    void ShowRateDialog(int32_t) override {}
    bool OpenAppInPlayStore() override { return true; }

private:
    static TimeSpan SpanOf(int64_t seconds) { return seconds == -1 ? TimeSpan() : TimeSpan::FromSeconds(seconds); }

    Ref<platform::IQuilUtils> _utils;
};

/// The one that the game uses.
class NativeRateUsProviderAndroid final : public NativeRateUsProviderMock {
public:
    using NativeRateUsProviderMock::NativeRateUsProviderMock;

    void ShowRateDialog(int32_t delayMilliseconds) override;
    bool OpenAppInPlayStore() override;
};

class NativeRateUsProviderIos final : public NativeRateUsProviderMock {
public:
    using NativeRateUsProviderMock::NativeRateUsProviderMock;

    bool OpenAppInPlayStore() override;
};

}  // namespace veltrix::screens
