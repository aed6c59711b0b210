#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "net/transport/HttpTransfer.h"

namespace veltrix::net {

/// One GET with no retry and no cache, as a routine of `owner`: if that ends first, the request is dropped unanswered.
/// Progress comes in every frame; then either the error's text or the finished transfer, once. Any call may be empty.
void Download(Component* owner, std::string url, int timeoutSeconds, Callback<float> onProgress,
              Callback<const std::string&> onError, Callback<const HttpTransfer&> onComplete);

}  // namespace veltrix::net
