#include "liveops/postcard/PostcardStorage.h"

#include "core/files/Path.h"
#include "liveops/postcard/Constants.h"

namespace veltrix::postcard {

events::EventTypeIdentity PostcardIdentity() {
    return {std::string(Constants::Common::EventTypeName), std::string(Constants::Common::Version)};
}

std::string PostcardCommonDataProvider::Version() {
    PostcardCommonData& record = Record();
    if (record.version.empty()) {
        record.version = "0.0.0";
        Save();
    }
    return record.version;
}

void PostcardCommonDataProvider::SetVersion(const std::string& version) {
    if (Record().version == version) return;
    Record().version = version;
    Save();
}

PostcardStorage::PostcardStorage(storage::LocalStorage& storage, const std::string& opsRoot)
    : _moduleFolder(core::Path::Combine(opsRoot, Constants::Path::ModuleDirectory)),
      _events(storage, core::Path::Combine(_moduleFolder, Constants::Path::ProgressDirectory), PostcardIdentity()) {
    const std::string common(Constants::Path::CommonDataPath);
    const std::string finish(Constants::Path::FinishDataPath);
    // A plain file of an older layout becomes the rotating copies before the first read.
    events::MigratePlainRecordFile(storage, _moduleFolder, common);
    events::MigratePlainRecordFile(storage, _moduleFolder, finish);
    _common = storage.CreateDataWrapper<PostcardCommonDataProvider>(_moduleFolder, common, PostcardIdentity());
    _finish = storage.CreateDataWrapper<PostcardFinishDataProvider>(_moduleFolder, finish, PostcardIdentity());
}

void PostcardStorage::SaveAll() {
    _common->SaveIfKept();
    _finish->SaveIfKept();
    _events.SaveAll();
}

}  // namespace veltrix::postcard
