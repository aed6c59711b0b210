/*
 * Routes the shared HTTP transport's back-end host to a local server, and lets the transport ask
 * whether that server is holding an answer back.
 */
#include "support/net/LocalBackend.h"

#include "net/transport/HttpTransport.h"

namespace veltrix::test {

namespace {

server::ServerOptions Recording(server::ServerOptions options) {
    // Overrides the caller's choice, since `TakePaths` reads the recorded requests.
    options.recordRequests = true;
    return options;
}

}  // namespace

LocalBackend::LocalBackend(server::ServerOptions options) : LocalServer(Recording(std::move(options))) {
    Connect();
}

LocalBackend::~LocalBackend() {
    // The probe captures `this`, and the shared transport can outlive it.
    net::HttpTransport::Shared().SetHoldProbe({});
}

void LocalBackend::Connect() {
    net::HttpTransport& transport = net::HttpTransport::Shared();
    transport.MapHost(net::kBackendHost, BaseUrl());
    transport.SetHoldProbe([this](int port) { return Faults().IsHolding(port); });
}

void LocalBackend::Mend() {
    // Maps the host and sets the probe again, so both are in place whatever the test did to them.
    Faults().Clear();
    Connect();
}

std::vector<std::string> LocalBackend::TakePaths() {
    std::vector<std::string> paths;
    for (const server::Request& request : Requests()) paths.push_back(request.path);
    // Forgotten only after the paths are copied, so the next call returns just newer requests.
    ForgetRequests();
    return paths;
}

}  // namespace veltrix::test
