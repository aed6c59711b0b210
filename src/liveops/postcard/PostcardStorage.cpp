/*
 * Gives the shared event storage this module's identity and its own directory under the ops root,
 * so file handling is left to the base class.
 */
#include "liveops/postcard/PostcardStorage.h"

#include "liveops/postcard/Constants.h"

namespace veltrix::postcard {

events::EventTypeIdentity PostcardIdentity() {
    return {std::string(Constants::Common::EventTypeName), std::string(Constants::Common::Version)};
}

PostcardStorage::PostcardStorage(storage::LocalStorage& storage, const std::string& opsRoot)
    : CommonEventStorage(storage, opsRoot, Constants::Path::ModuleDirectory, PostcardIdentity(), "0.0.0") {}

}  // namespace veltrix::postcard
