#pragma once

#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "platform/analytics/AnalyticsValue.h"
#include "platform/analytics/HandledExceptionReason.h"

namespace veltrix::platform {

/// Ready-made parameters, in the order in which they are written.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

/// The reason of a handled failure: a text, or an enumerator of any list of reasons, which is sent by name.
struct ReasonText {
    ReasonText(const char* reason) : text(reason) {}
    ReasonText(std::string_view reason) : text(reason) {}
    ReasonText(std::string reason) : text(std::move(reason)) {}
    template <class T>
        requires std::is_enum_v<T>
    ReasonText(T reason) : text(EnumName(reason)) {}

    std::string text;
};

class TolvaneAnalytics;

/// The native analytics, consent and crash-report modules, in the order of their operations.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void SetCommonParam(std::string_view key, std::string_view value) = 0;
    virtual void RemoveCommonParam(std::string_view key) = 0;
    virtual void SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) = 0;
    /// Starts the builder's text with "{".
    virtual void BeginEvent(TolvaneAnalytics& builder, std::string_view eventId) = 0;
    /// Ends the builder's text with "}".
    virtual void CompleteBuilder(TolvaneAnalytics& builder) = 0;
    virtual void SendEvent(std::string_view eventId, const AnalyticsParams& params) = 0;
    virtual void LogToFirebase(std::string_view text) = 0;
    virtual void SetFirebaseCustomValue(std::string_view key, std::string_view value) = 0;
};

class AnalyticsAndroid final : public IAnalytics {
public:
    void SetCommonParam(std::string_view key, std::string_view value) override;
    void RemoveCommonParam(std::string_view key) override;
    void SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) override;
    void BeginEvent(TolvaneAnalytics& builder, std::string_view eventId) override;
    void CompleteBuilder(TolvaneAnalytics& builder) override;
    void SendEvent(std::string_view eventId, const AnalyticsParams& params) override;
    void LogToFirebase(std::string_view text) override;
    void SetFirebaseCustomValue(std::string_view key, std::string_view value) override;
};

/// Tests the names of events and parameters; a refused one is reported as a wrapper failure.
class EventsValidator {
public:
    /// Names the value under test in the report.
    enum class ParamName : uint8_t { event_id, key, value };

    static bool IsParamValueValid(std::string_view value, ParamName paramName, std::string_view clientCaller,
                                  std::string_view wrapperCaller);
};

/// A pooled builder of one analytics event, for any thread. Nothing here throws.
///
///     TolvaneAnalytics::Create("g_hint_use").AddParam("type", "hint").AddParam("hint", 1).Send();
class TolvaneAnalytics {
public:
    static constexpr std::string_view kTag = "[analytics]";

    /// The builder belongs to the pool; keep it by reference, and do not touch it after `Send`.
    static TolvaneAnalytics& Create(std::string_view eventId);
    template <class T>
        requires std::is_enum_v<T>
    static TolvaneAnalytics& Create(T eventId) {
        return Create(EnumName(eventId));
    }
    /// Any other value is named by its text; no value gives no name, which `Send` refuses.
    template <class T>
        requires(!std::is_enum_v<T> && !std::convertible_to<const T&, std::string_view> &&
                 std::constructible_from<engine::FormatArg, const T&>)
    static TolvaneAnalytics& Create(const T& eventId) {
        return Create(std::string_view(engine::FormatValue(eventId)));
    }
    template <class T>
    static TolvaneAnalytics& Create(const std::optional<T>& eventId) {
        return eventId ? Create(*eventId) : Create(std::string_view());
    }

    TolvaneAnalytics(const TolvaneAnalytics&) = delete;
    TolvaneAnalytics& operator=(const TolvaneAnalytics&) = delete;

    /// An empty key is reported and its parameter skipped.
    TolvaneAnalytics& AddParam(std::string_view key, const AnalyticsValue& value);
    TolvaneAnalytics& AddParams(const AnalyticsParams& params);
    TolvaneAnalytics& AddParamIfNotNull(std::string_view key, OptionalText value);
    /// Cleans the value with `RemoveInvalidJsonFieldSymbols` first.
    TolvaneAnalytics& AddParamWithValidation(std::string_view key, std::string_view value);
    TolvaneAnalytics& AddOptionalParam(std::string_view key, bool add, const AnalyticsValue& value);
    template <class T, std::predicate<const T&> Predicate>
    TolvaneAnalytics& AddOptionalParam(std::string_view key, Predicate shouldAdd, const T& value) {
        return AddOptionalParam(key, static_cast<bool>(shouldAdd(value)), value);
    }
    /// Inserts JSON text unchanged, or "{}" for an empty one.
    TolvaneAnalytics& AddJson(std::string_view key, std::string_view json);

    /// With consent parameters, the consent module sends the event under its name alone and adds its own.
    void Send(bool withConsentParams = false, std::string_view caller = __builtin_FUNCTION());

    static void SendEvent(std::string_view eventId, const AnalyticsParams& params,
                          std::string_view caller = __builtin_FUNCTION());

    /// A parameter that the analytics module adds to every later event.
    static void SetCommonParam(std::string_view key, std::string_view value);
    static void RemoveCommonParam(std::string_view key);
    /// A custom key, and a log line, of the next crash report.
    static void SetFirebaseCustomValue(std::string_view key, std::string_view value);
    static void LogToFirebase(std::string_view text);

    /// Sends "game_handled_exception" for a failure that `module` survived.
    static void HandledException(std::string_view module, std::string_view source, const ReasonText& reason,
                                 OptionalText version = {}, OptionalText object = {}, OptionalText message = {});
    static void GameHandledException(std::string_view source, const ReasonText& reason, OptionalText object = {},
                                     OptionalText message = {});
    static void WrappersException(std::string_view source, HandledExceptionReason reason, OptionalText object = {},
                                  OptionalText message = {});
    static void AnalyticException(HandledExceptionReason reason, OptionalText object = {}, OptionalText message = {});

    /// Makes the native implementation and the pool of builders at start-up, before the first scene, so that
    /// the first event does not pay for them. Anything sent before that makes them on first use.
    static void OnInitializeBeforeSceneLoad();

private:
    class EventsPool;
    friend class AnalyticsAndroid;

    static constexpr size_t kDefaultBuilderCapacity = 1024;

    TolvaneAnalytics();
    static EventsPool& Pool();
    static IAnalytics& Implementation();

    TolvaneAnalytics& Append(std::string_view key, std::string_view json, std::string_view wrapperCaller);

    std::string _builder;
    /// None when the event was created without a name, which its report tells from an empty one.
    std::optional<std::string> _eventId;
    bool _isFirst = true;
};

}  // namespace veltrix::platform
