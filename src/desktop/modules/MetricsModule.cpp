/*
 * Holds the game's counters in the module's state, one entry per key with its first value,
 * lifetime, type, period and current value. Expiry is lazy: no timer resets a counter, but Find
 * compares its stored period with the current one whenever it is looked up. Increments,
 * assignments and reports therefore all go through Find. The periods are the session numbers of
 * the Lifecycle module. Changes stay in memory until the game goes to the background or records
 * are erased.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/Journal.h"
#include "desktop/JsonText.h"
#include "desktop/NativeModule.h"
#include "engine/base/JsonParse.h"

namespace veltrix::desktop {
namespace {

/// Counters that last for a session, an ns-session or the whole install.
class MetricsModule : public NativeModule {
public:
    explicit MetricsModule(DesktopPlatform& host) : NativeModule(host, platform::AndroidModule::MetricsPlugin) {
        Method("RegisterMetrics", [this](const std::string& json) { Register(json); });
        Method("UnregisterMetric", [this](const std::string& key) { MutableState().erase(key); });
        Method("IncMetric", [this](const std::string& key, const std::string& amount) { Increment(key, amount); });
        Method("SetMetric", [this](const std::string& key, const std::string& value) { Set(key, value); });
        Method("ResetMetrics", [this] { Reset(); });
    }

    // Counters change with every level, so they are written only when the game may be about to end.
    void OnBackground() override {
        if (State().empty()) return;
        // Through Find, so that a counter untouched in this session does not report the last one's value.
        Json values = Json::object();
        // Find may change the fields inside an entry but adds or removes no keys, so calling it
        // during this loop is fine. It cannot return null here, since the key comes from the state
        // itself.
        for (const auto& entry : State().items()) values[entry.key()] = Find(entry.key())->at("value");
        SaveState();
        // Consent decides only about the journal; the counters are saved either way.
        if (_platform.Module("Consent").CallStatic<bool>("HasConsent")) _journal.Append({{"metrics", values}});
    }

    void OnEraseRecords() override {
        Reset();
        SaveState();
    }

private:
    // Puts the first values back but keeps the registrations and their periods.
    void Reset() {
        for (Json& metric : MutableState()) metric["value"] = metric.value("initial", Json());
    }

    // Registering a known counter again updates its description but not its value: one that starts
    // at 0 and stands at 3 stays at 3 within the same period. A new counter has no period yet, so
    // Find gives it its first value. All four fields are required.
    void Register(const std::string& json) {
        for (const Json& declared : engine::ParseJson(json)) {
            const std::string key = declared.at("key");
            Json& metric = MutableState()[key];
            metric["initial"] = declared.at("value");
            metric["ttl"] = declared.at("ttl");
            metric["type"] = declared.at("type");
            Find(key);
        }
    }

    /// A registered counter, back at its first value if its period has ended.
    Json* Find(const std::string& key) {
        // Checked first, because the access below would create an entry for an unknown key.
        if (!State().contains(key)) return nullptr;
        Json& metric = MutableState()[key];
        const int32_t period = CurrentPeriod(metric["ttl"]);
        if (metric["period"] != period) {
            metric["period"] = period;
            metric["value"] = metric.value("initial", Json());
        }
        return &metric;
    }

    // A lifetime counter is always in period 0 and so never expires. A ttl other than "lifetime"
    // and "session" is taken as an ns-session.
    int32_t CurrentPeriod(const Json& ttl) const {
        if (ttl == "lifetime") return 0;
        const char* method = ttl == "session" ? "GetCurrentSessionId" : "GetCurrentSessionNs";
        return _platform.Module("Lifecycle").CallStatic<int32_t>(method);
    }

    void Increment(const std::string& key, const std::string& text) {
        Json* metric = Find(key);
        const Json amount = engine::TryParseJson(text);
        // Unknown counters, amounts that are not numbers and counters that hold text are left
        // alone.
        if (!metric || !amount.is_number() || !(*metric)["value"].is_number()) return;
        Json& value = (*metric)["value"];
        // Two integers are added as integers, so large counts stay exact: 2 and 3 give 5. With a
        // fraction on either side the result is a double: 2 and 0.5 give 2.5.
        if (value.is_number_integer() && amount.is_number_integer()) {
            value = value.get<int64_t>() + amount.get<int64_t>();
        } else {
            value = value.get<double>() + amount.get<double>();
        }
    }

    void Set(const std::string& key, const std::string& text) {
        Json* metric = Find(key);
        if (!metric) return;
        // The text "12" becomes the number 12, unless the counter's type is "String"; then it
        // stays text. Text that is not a number is stored as it is.
        const Json number = engine::TryParseJson(text);
        (*metric)["value"] = (*metric)["type"] != "String" && number.is_number() ? number : Json(text);
    }

    Journal _journal = _platform.OpenJournal("metrics");
};

}  // namespace

std::unique_ptr<NativeModule> CreateMetricsModule(DesktopPlatform& platform) {
    return std::make_unique<MetricsModule>(platform);
}

}  // namespace veltrix::desktop
