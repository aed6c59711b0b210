/*
 * Declares the program's options with CLI11, checks each value as it is parsed and stores it in
 * _options. AddOption turns a refused value into a ValidationError, which Parse reports on stderr.
 * Parse gives no value when the program should go on, and otherwise the exit code to leave with.
 */
#include "engine/host/CommandLine.h"

#include <charconv>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include "engine/render/Texture.h"
#include "engine/scene/Application.h"

namespace veltrix::engine {
namespace {

constexpr int kMinSide = 100;
constexpr int kMaxSide = 4096;
constexpr float kMinScale = 0.25f;
constexpr float kMaxScale = 8;

// The whole text must be the number: a leading plus, spaces or a trailing unit are refused. So is
// "nan", which from_chars can read, because it fails both comparisons.
template <class T>
std::optional<T> ParseInRange(std::string_view text, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= min && value <= max) return value;
    return std::nullopt;
}

// Writes the size only when both sides are valid. "390x844" gives 390 and 844, while "390x844x2"
// fails because "844x2" is no number.
bool ParseSize(std::string_view text, Vec2Int& size) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    const auto width = ParseInRange(text.substr(0, cross), kMinSide, kMaxSide);
    const auto height = ParseInRange(text.substr(cross + 1), kMinSide, kMaxSide);
    if (width && height) size = {*width, *height};
    return width && height;
}

bool IsLanguageCode(std::string_view text) {
    // The parameter is unsigned because std::isalnum is undefined for negative values, which bytes
    // beyond ASCII may have as char.
    return !text.empty() &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

}  // namespace

std::optional<TimeSpan> ParseZoneOffset(std::string_view text) {
    constexpr int kWestMost = -12 * 60;
    constexpr int kEastMost = 14 * 60;
    const auto isDigit = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(text[at])) != 0; };
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    // Needed besides the range checks: from_chars reads "-0" as 0, so "+-0:30" would otherwise
    // pass.
    if (!isDigit(1) || !isDigit(2) || !isDigit(4) || !isDigit(5)) return std::nullopt;
    const auto hours = ParseInRange(text.substr(1, 2), 0, 23);
    const auto minutes = ParseInRange(text.substr(4, 2), 0, 59);
    if (!hours || !minutes) return std::nullopt;
    // The sign applies to the sum, so the minutes count westward too: "-03:30" gives -(3 * 60 +
    // 30) = -210.
    const int offset = (*hours * 60 + *minutes) * (text[0] == '-' ? -1 : 1);
    if (offset < kWestMost || offset > kEastMost) return std::nullopt;
    return TimeSpan::FromMinutes(offset);
}

// The callbacks hold `this` and the flag is bound to a field of _options, so the object must stay
// at its address for as long as _app can parse.
CommandLine::CommandLine(std::string program, std::string description)
    : _app(std::make_unique<CLI::App>(std::move(description), std::move(program))) {
    _app->set_version_flag("--version", Application::Version());
    AddOption("--data-dir", "DIR", "Folder for saves and downloads (default: veltrix in the XDG data folder)",
              [this](const std::string& value) {
                  // Stored before the check, as in several options below, so _options may hold a
                  // refused value; use them only after Parse has returned no value.
                  _options.dataFolder = value;
                  return !value.empty();
              });
    AddOption("--size", "WxH", "Screen size in points (default: 390x844); a shorter side of 600 or more is a tablet",
              [this](const std::string& value) { return ParseSize(value, _options.size); });
    AddOption("--scale", "N", "Pixels per point, from 0.25 to 8", [this](const std::string& value) {
        _options.scale = ParseInRange(value, kMinScale, kMaxScale);
        return _options.scale.has_value();
    });
    AddOption("--lang", "CODE", "The device's language, such as en, de or ar", [this](const std::string& value) {
        _options.language = value;
        return IsLanguageCode(value);
    });
    AddOption("--config", "FILE", "A JSON file to merge over the shipped remote configuration",
              [this](const std::string& value) {
                  _options.configFile = value;
                  // With an error code these calls do not throw; Parse would not catch a
                  // filesystem_error.
                  std::error_code error;
                  return std::filesystem::exists(value, error) && !std::filesystem::is_directory(value, error);
              });
    AddOption("--server", "URL", "An http or https back end to use instead of the local one",
              [this](const std::string& value) {
                  _options.serverUrl = value;
                  return value.starts_with("http://") || value.starts_with("https://");
              });
    AddOption("--tz", "ZONE", "The device's time zone as an offset from UTC, such as +05:30 (default: the system's)",
              [this](const std::string& value) { return (_options.zoneOffset = ParseZoneOffset(value)).has_value(); });
    _app->add_flag("--offline", _options.offline, "Start without a network connection");
}

CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& valueName, const std::string& help,
                            std::function<bool(const std::string&)> accept) {
    // Copies the names and the check, since CLI11 calls this during parsing, long after AddOption
    // has returned.
    const auto take = [=, accept = std::move(accept)](const std::string& value) {
        if (!accept(value)) throw CLI::ValidationError(fmt::format("bad value '{}' for {} {}", value, name, valueName));
    };
    // When an option is repeated, its last value counts.
    _app->add_option_function<std::string>(name, take, help)->type_name(valueName)->take_last();
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        _app->parse(argc, argv);
        // Checked after parsing because the two options may come in either order. The longer side
        // decides, and a missing scale counts as 1: 1000x500 at scale 2 is compared as 2000.
        if (std::max(_options.size.x, _options.size.y) * _options.scale.value_or(1) > Texture::kMaxSize) {
            throw CLI::ValidationError(fmt::format("--size times --scale is over {} pixels", Texture::kMaxSize));
        }
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive as CLI::Success, which derives from
        // ParseError and so must be caught first. exit prints the answer and returns the code.
        return _app->exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{0}: {1}\nTry '{0} --help'.\n", _app->get_name(), error.what());
        return kUsageExitCode;
    }
}

}  // namespace veltrix::engine
