#include "net/checkpoint/Checkpoint.h"

#include "core/app/ApplicationUtils.h"
#include "core/hashing/CrcCalculator.h"
#include "engine/scene/Application.h"
#include "net/checkpoint/SaveArchiver.h"
#include "net/client/KNetwork.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::net {

namespace {

constexpr int kArchiveTries = 3;
constexpr double kSecondsBetweenTries = 1;

}  // namespace

Checkpoint::Checkpoint(const Data& data)
    : _appController(data.appController),
      _network(data.network),
      _deeplink(data.appController, data.deeplinkProvider, data.settings) {}

void Checkpoint::OnInitialize() {
    _deeplink.DeeplinkReceived.Subscribe(this, &Checkpoint::OnDeeplinkReceived);
    _deeplink.Initialize();
    SetInitialized();
}

void Checkpoint::OnDeeplinkReceived(const std::string& url) {
    StartRoutine(this, CoArchiveAndUpload(url));
}

Routine Checkpoint::CoArchiveAndUpload(std::string url) {
    SaveArchive archive;
    for (int attempt = 0; attempt < kArchiveTries; ++attempt) {
        archive = SaveArchiver::TryToArchive();
        if (archive.isComplete) break;
        co_await WaitSeconds(kSecondsBetweenTries);
    }
    // An archive that lacks some files still tells support more than none.
    if (!archive.bytes.empty()) Upload(url, std::move(archive.bytes));
}

void Checkpoint::Upload(const std::string& url, Bytes archive) {
    const std::string crc = std::to_string(core::CrcCalculator::GetCrc(archive));
    _network->Post({
        .url = url,
        .downloadHandlerProvider = KNetworkDownloadHandlerProviders::BufferHandlerProvider(),
        .headers = {{"x-quil-kaid", _appController->Kaid()}, {"x-quil-kuid", _appController->Kuid()}},
        .multipartFormSections = {MultipartFormSection::Text("appVersion", Application::Version()),
                                  MultipartFormSection::Text("crc", crc),
                                  {"file", std::move(archive), core::ApplicationUtils::SaveDirectory() + ".zip",
                                   "zip"}},
    });
}

}  // namespace veltrix::net
