#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace veltrix::net {

/// Where the body of one attempt goes. This base keeps it in memory.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    /// The body, already inflated; empty once disposed.
    const Bytes& Data() const { return _data; }
    std::string Text() const { return std::string(AsText(_data)); }

    /// Moves the body out and disposes the handler.
    Bytes Take();
    void Dispose() { Take(); }
    bool IsDisposed() const { return _isDisposed; }

    virtual std::string_view TypeName() const { return "DownloadHandlerBuffer"; }

    /// For the transport, off the main thread: takes the whole body. Throws when it cannot be stored.
    virtual void Receive(Bytes body, bool isSuccess);
    /// For the transport: the request was aborted after its body had been received.
    virtual void Discard() {}

private:
    Bytes _data;
    bool _isDisposed = false;
};

/// Puts a successful body in a file. The file is replaced whole, so a failed attempt never leaves half of one.
class DownloadHandlerFile final : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::string path) : _path(std::move(path)) {}

    std::string_view TypeName() const override { return "DownloadHandlerFile"; }
    void Receive(Bytes body, bool isSuccess) override;
    void Discard() override;

private:
    std::string _path;
    bool _isWritten = false;
};

}  // namespace veltrix::net
