#include <cstdlib>

#include "localization/packs/AdditionalLocalizationProviderKvrBinary.h"

using namespace veltrix;
using namespace veltrix::localization;

namespace {

/// The input's first byte is the length of the meta that follows; the rest stands for every language file.
class SplitInput final : public IAlpkvKvrDataProvider {
public:
    explicit SplitInput(ByteView input) {
        const ByteView entries = input.subspan(1);
        _meta = entries.first(std::min<size_t>(input.front(), entries.size()));
        _file = entries.subspan(_meta.size());
    }

    std::optional<Bytes> TryGetKvrData(uint32_t dataHash, std::string&) override {
        const ByteView entry = dataHash == kAlpkvMainMetaHash ? _meta : _file;
        return Bytes(entry.begin(), entry.end());
    }

private:
    ByteView _meta;
    ByteView _file;
};

}  // namespace

/// No pack may make the provider throw, and one without a sound meta answers nothing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    AdditionalLocalizationProviderKvrBinary pack(core::QuilId(1), std::make_shared<SplitInput>(ByteView(data, size)),
                                                 "type", "name", 0);
    for (const char* language : {"de", "xx", "en"}) {
        if (pack.TryGetValue("key") && !pack.IsInitialized()) std::abort();
        pack.SetLanguageCode(language);
    }
    return 0;
}
