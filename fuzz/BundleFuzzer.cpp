#include "engine/assets/Bundle.h"
#include "engine/assets/Zip.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Problems.h"
#include "screens/store/resources/StoreFrontAssets.h"

using namespace veltrix::engine;

namespace {

void LoadEverything(ByteView archive) {
    BundlePtr bundle;
    try {
        bundle = Bundle::Open(archive);
    } catch (const BundleError&) {
        return;
    }
    for (const std::string& name : bundle->AssetNames()) {
        bundle->LoadSprite(name);
        bundle->LoadSound(name);
        bundle->LoadFont(name);
        bundle->LoadSettings(name);
        bundle->LoadTemplate(name);
        bundle->LoadBytes(name);
        // The store reads its colours and its name map from settings; what it cannot read it drops, by exception.
        try {
            veltrix::screens::StoreFrontItemColorSettings::Load(*bundle, name);
        } catch (const std::exception&) {
        }
    }
    try {
        veltrix::screens::StoreFrontResourceMapper::Load(*bundle).TryGetMappedName("a", false);
    } catch (const std::exception&) {
    }
    Problems::Clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView input(data, size);
    LoadEverything(input);

    // Mutations seldom get past an archive's checksums, so the input is also packed soundly: its first line as the
    // manifest, the rest as the one file.
    const size_t lineEnd = std::min(AsText(input).find('\n'), size);
    const ByteView file = input.subspan(std::min(lineEnd + 1, size));
    LoadEverything(WriteZip({{std::string(BundleManifest::kFileName), Bytes(data, data + lineEnd)},
                             {"file", Bytes(file.begin(), file.end())}}));
    return 0;
}
