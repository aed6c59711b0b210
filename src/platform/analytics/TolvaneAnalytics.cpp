/*
 * Builds analytics events as JSON text and passes them to the native modules. `Create` takes a
 * builder from a shared pool, the adding methods append to its text, and `Send` closes the text,
 * hands it over and gives the builder back, so a chain has to end in `Send`. The static
 * `SendEvent` takes a finished list instead and writes its own text without the pool. Native calls
 * go through `CallNative`, which runs them at once on the main thread and posts them from other
 * threads. A refused event name or key is reported as an event of its own, along the same path.
 */
#include "platform/analytics/TolvaneAnalytics.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/base/Workers.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {
namespace {

/// Failures are also reported from worker threads, while the native modules belong to the main one.
template <class... Texts>
void CallNative(AndroidModule module, const char* method, Texts... arguments) {
    // The texts are copied into the call because a posted one runs after the caller has returned.
    // By then the views could point into a builder that the pool has already handed to another
    // event.
    const auto call = [module, method, ... texts = std::string(arguments)] {
        // Tools share the game's code but run without a native side.
        if (!AndroidInvoker::HasRuntime()) return;
        if (module == AndroidModule::Analytics) {
            AndroidInvoker::GetNativeClass(module).CallStatic<void>(method, texts...);
        } else {
            AndroidInvoker::CallStatic(module, method, LogTag(TolvaneAnalytics::kTag), texts...);
        }
    };
    if (Workers::IsMainThread()) {
        call();
    } else {
        Workers::Post({Owner::Forever(), call});
    }
}

// `isFirst` is true just for the first parameter, which therefore gets no comma; the exchange
// clears it for the rest. The value is inserted as it is, so it must already be JSON text. Two
// calls after "{" give {"type":"hint","hint":1 and leave the closing brace to the caller.
void WriteParam(std::string& json, bool& isFirst, std::string_view key, std::string_view value) {
    if (!std::exchange(isFirst, false)) json += ',';
    json.append("\"").append(key).append("\":").append(value);
}

}  // namespace

bool EventsValidator::IsParamValueValid(std::string_view value, ParamName paramName, std::string_view clientCaller,
                                        std::string_view wrapperCaller) {
    if (!value.empty()) return true;
    // The report is built while the refused event may still hold its own builder, so it takes a
    // second one from the pool. It cannot set off another report, since its event name and keys
    // are non-empty literals. A null key passed to `AddParam` reads "key is null, caller:
    // AddParam"; an empty event name sent from `Use` reads "event_id is empty, caller:
    // Use/SendEvent".
    TolvaneAnalytics::AnalyticException(
        HandledExceptionReason::invalid_value, {},
        fmt::format("{} is {}, caller: {}{}{}", EnumName(paramName), value.data() ? "empty" : "null", clientCaller,
                    clientCaller.empty() ? "" : "/", wrapperCaller));
    return false;
}

// The Analytics class handle is not kept from construction: the bridge drops every handle when its runtime is
// replaced (tests, tools), and a kept one would dangle. Each call takes the handle that the bridge keeps.
void AnalyticsAndroid::SetCommonParam(std::string_view key, std::string_view value) {
    CallNative(AndroidModule::Analytics, "AnalyticsSetProperty", key, value);
}

void AnalyticsAndroid::RemoveCommonParam(std::string_view key) {
    CallNative(AndroidModule::Analytics, "AnalyticsRemoveProperty", key);
}

void AnalyticsAndroid::SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) {
    // On the consent path the JSON is not passed on, so parameters added to the builder do not
    // reach that module.
    if (withConsentParams) {
        CallNative(AndroidModule::Consent, "SendEventWithConsentParams", eventId);
    } else {
        CallNative(AndroidModule::Analytics, "AnalyticsSendEvent", eventId, json);
    }
}

// Appends to the text and does not replace it, so `Create` has to clear the reused builder first.
void AnalyticsAndroid::BeginEvent(TolvaneAnalytics& builder, std::string_view) {
    builder._builder += '{';
}

void AnalyticsAndroid::CompleteBuilder(TolvaneAnalytics& builder) {
    builder._builder += '}';
}

void AnalyticsAndroid::SendEvent(std::string_view eventId, const AnalyticsParams& params) {
    // Ready-made entries are written as they come, keys unchecked, and need no builder from the pool.
    std::string json;
    json.reserve(TolvaneAnalytics::kDefaultBuilderCapacity);
    json += '{';
    bool isFirst = true;
    for (const auto& [key, value] : params) WriteParam(json, isFirst, key, value.JsonText());
    json += '}';
    // The view avoids one more copy of the text, as `CallNative` takes its arguments by value.
    CallNative(AndroidModule::Analytics, "AnalyticsSendEvent", eventId, std::string_view(json));
}

void AnalyticsAndroid::LogToFirebase(std::string_view text) {
    CallNative(AndroidModule::Crashlytics, "LogToFirebase", text);
}

void AnalyticsAndroid::SetFirebaseCustomValue(std::string_view key, std::string_view value) {
    CallNative(AndroidModule::Crashlytics, "SetFirebaseCustomValue", key, value);
}

/// Owns every builder, so one that is never sent is lost to the pool but not leaked.
class TolvaneAnalytics::EventsPool {
public:
    TolvaneAnalytics& Take() {
        const std::lock_guard lock(_lock);
        if (_free.empty()) Grow();
        TolvaneAnalytics* builder = _free.back();
        _free.pop_back();
        return *builder;
    }

    // Called as the last step of `Send`: from here on another thread may take the builder and
    // clear it.
    void Return(TolvaneAnalytics& builder) {
        const std::lock_guard lock(_lock);
        // A builder sent twice must not be handed to two callers.
        if (std::ranges::find(_free, &builder) == _free.end()) _free.push_back(&builder);
    }

private:
    static constexpr size_t kInitialCapacity = 4;

    // Runs with the lock held, when no builder is free. The total goes from 0 to 4, then doubles
    // to 8, 16 and so on.
    void Grow() {
        const size_t capacity = std::max(kInitialCapacity, _builders.size() * 2);
        while (_builders.size() < capacity) _free.push_back(_builders.emplace_back(new TolvaneAnalytics).get());
    }

    std::mutex _lock;
    // Held by pointer, so that a builder keeps its address when this vector grows; callers and
    // `_free` refer to builders by address.
    std::vector<std::unique_ptr<TolvaneAnalytics>> _builders;
    // Does not own: these are the builders of `_builders` that no caller holds. It works as a
    // stack, so the one returned last is taken first.
    std::vector<TolvaneAnalytics*> _free;
};

TolvaneAnalytics::TolvaneAnalytics() {
    _builder.reserve(kDefaultBuilderCapacity);
}

TolvaneAnalytics::EventsPool& TolvaneAnalytics::Pool() {
    // A function-local static is made on first use, and the language guards that against several
    // threads arriving at once.
    static EventsPool pool;
    return pool;
}

IAnalytics& TolvaneAnalytics::Implementation() {
    static AnalyticsAndroid implementation;
    return implementation;
}

void TolvaneAnalytics::OnInitializeBeforeSceneLoad() {
    Implementation();
    Pool();
}

TolvaneAnalytics& TolvaneAnalytics::Create(std::string_view eventId) {
    TolvaneAnalytics& builder = Pool().Take();
    // Clearing drops the last event's text but keeps its capacity, so a reused builder seldom
    // allocates.
    builder._builder.clear();
    // A view with no data means that there was no name at all. Keeping that apart from "" lets the
    // validator say "null" or "empty" when `Send` refuses the event.
    builder._eventId = eventId.data() ? std::optional<std::string>(eventId) : std::nullopt;
    builder._isFirst = true;
    Implementation().BeginEvent(builder, eventId);
    return builder;
}

// A refused key leaves the text and `_isFirst` untouched, so the JSON stays well formed and the
// chain can go on.
TolvaneAnalytics& TolvaneAnalytics::Append(std::string_view key, std::string_view json,
                                           std::string_view wrapperCaller) {
    if (EventsValidator::IsParamValueValid(key, EventsValidator::ParamName::key, {}, wrapperCaller))
        WriteParam(_builder, _isFirst, key, json);
    return *this;
}

TolvaneAnalytics& TolvaneAnalytics::AddParam(std::string_view key, const AnalyticsValue& value) {
    return Append(key, value.JsonText(), "AddParam");
}

TolvaneAnalytics& TolvaneAnalytics::AddParams(const AnalyticsParams& params) {
    for (const auto& [key, value] : params) AddParam(key, value);
    return *this;
}

// Only a missing text is skipped; an empty one is still added.
TolvaneAnalytics& TolvaneAnalytics::AddParamIfNotNull(std::string_view key, OptionalText value) {
    return value ? AddParam(key, *value) : *this;
}

TolvaneAnalytics& TolvaneAnalytics::AddParamWithValidation(std::string_view key, std::string_view value) {
    return AddParam(key, RemoveInvalidJsonFieldSymbols(value));
}

// `value` is converted before the call even when `add` is false, so the flag does not spare the
// caller that work.
TolvaneAnalytics& TolvaneAnalytics::AddOptionalParam(std::string_view key, bool add, const AnalyticsValue& value) {
    return add ? AddParam(key, value) : *this;
}

TolvaneAnalytics& TolvaneAnalytics::AddJson(std::string_view key, std::string_view json) {
    // With nothing after the colon the whole event would be broken JSON, hence the empty object.
    return Append(key, json.empty() ? "{}" : json, "AddJson");
}

void TolvaneAnalytics::Send(bool withConsentParams, std::string_view caller) {
    Implementation().CompleteBuilder(*this);
    // The view points into this builder, so it must not be used after `Return`.
    const std::string_view eventId = _eventId ? std::string_view(*_eventId) : std::string_view();
    if (EventsValidator::IsParamValueValid(eventId, EventsValidator::ParamName::event_id, caller, "SendEvent")) {
        Implementation().SendEvent(eventId, _builder, withConsentParams);
    }
    // Runs for a refused name too; otherwise each refused event would cost the pool a builder.
    Pool().Return(*this);
}

void TolvaneAnalytics::SendEvent(std::string_view eventId, const AnalyticsParams& params, std::string_view caller) {
    // Tested before any JSON is written, so a refused event costs just its report.
    if (!EventsValidator::IsParamValueValid(eventId, EventsValidator::ParamName::event_id, caller, "SendEvent")) return;
    Implementation().SendEvent(eventId, params);
}

void TolvaneAnalytics::SetCommonParam(std::string_view key, std::string_view value) {
    Implementation().SetCommonParam(key, value);
}

void TolvaneAnalytics::RemoveCommonParam(std::string_view key) {
    Implementation().RemoveCommonParam(key);
}

void TolvaneAnalytics::SetFirebaseCustomValue(std::string_view key, std::string_view value) {
    Implementation().SetFirebaseCustomValue(key, value);
}

void TolvaneAnalytics::LogToFirebase(std::string_view text) {
    Implementation().LogToFirebase(text);
}

// The shared end of the three shorter forms below. An absent object, message or version leaves its
// key out of the event.
void TolvaneAnalytics::HandledException(std::string_view module, std::string_view source, const ReasonText& reason,
                                        OptionalText version, OptionalText object, OptionalText message) {
    Create("game_handled_exception")
        .AddParam("module", module)
        .AddParam("source", source)
        .AddParam("reason", reason.text)
        .AddParamIfNotNull("object", object)
        .AddParamIfNotNull("message", message)
        .AddParamIfNotNull("version", version)
        .Send();
}

void TolvaneAnalytics::GameHandledException(std::string_view source, const ReasonText& reason, OptionalText object,
                                            OptionalText message) {
    // The empty braces stand for the version, so game failures carry none, while wrapper failures
    // send `kWrapperVersion`.
    HandledException("game", source, reason, {}, object, message);
}

void TolvaneAnalytics::WrappersException(std::string_view source, HandledExceptionReason reason, OptionalText object,
                                         OptionalText message) {
    HandledException("wrapper", source, reason, QuilDispatcher::kWrapperVersion, object, message);
}

// `EventsValidator` reports through here, which leads by way of `WrappersException` and
// `HandledException` back to `Create`. The names used on that way must stay non-empty, or a report
// would trigger itself without end.
void TolvaneAnalytics::AnalyticException(HandledExceptionReason reason, OptionalText object, OptionalText message) {
    WrappersException("analytic", reason, object, message);
}

}  // namespace veltrix::platform
