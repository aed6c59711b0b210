#include <cstdlib>

#include "localization/files/LocalizationTextFileUtils.h"
#include "localization/files/StringTable.h"

using namespace veltrix;
using namespace veltrix::localization;

namespace {

/// A file loads whole, or not at all and with a reason.
template <class Content>
bool Loads(Content content) {
    std::string error;
    const std::optional<LocalizationData> data = LocalizationTextFileUtils::TryParse(content, false, false, error);
    if (data.has_value() != error.empty()) std::abort();
    if (data && data->localizationDictionary.size() != data->localizationList->size()) std::abort();
    return data.has_value();
}

std::optional<StringTable> TryParseTable(std::string_view text) try {
    return StringTable::Parse(text);
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView bytes(data, size);
    Loads(bytes);
    Loads(AsText(bytes));
    // A downloaded table that passes its checks must load as a language file.
    const std::optional<StringTable> table = TryParseTable(AsText(bytes));
    if (table && !Loads<std::string_view>(table->ToTextForm(0))) std::abort();
    return 0;
}
