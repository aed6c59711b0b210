#pragma once

#include <functional>
#include <memory>

#include "net/transport/DownloadHandler.h"

namespace veltrix::net {

/// Makes a fresh handler for each attempt.
using DownloadHandlerProvider = std::function<std::shared_ptr<DownloadHandler>()>;

struct KNetworkDownloadHandlerProviders {
    static DownloadHandlerProvider BufferHandlerProvider() {
        return [] { return std::make_shared<DownloadHandler>(); };
    }

    /// The file and its folders are made once the whole body has come.
    static DownloadHandlerProvider FileHandlerProvider(std::string path) {
        return [path = std::move(path)] { return std::make_shared<DownloadHandlerFile>(path); };
    }
};

}  // namespace veltrix::net
