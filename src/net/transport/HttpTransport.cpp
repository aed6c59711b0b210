/*
 * Runs web requests through one libcurl multi handle on a background thread. Send resolves the
 * address, queues a job and wakes the thread, whose loop starts new jobs, drops aborted ones, lets
 * libcurl move data and finishes what is complete. The mutex guards the job list, the hold probe
 * and the stop flag, which both sides use. Local files bypass the loop and are read by a worker.
 */
#include "net/transport/HttpTransport.h"

#include <algorithm>

#include "core/files/File.h"
#include "core/files/FileException.h"
#include "engine/base/Strings.h"
#include "engine/base/Workers.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "net/transport/CurlExchange.h"
#include "net/transport/CurlLibrary.h"
#include "net/transport/Url.h"

namespace veltrix::net {

namespace {

// Sockets and new requests wake the thread; only aborts and holds have to be looked for.
constexpr int kIdleSleepMilliseconds = 60'000;
constexpr int kAbortCheckMilliseconds = 20;
constexpr int kHoldCheckMilliseconds = 1;

void ReadLocalFile(HttpTransfer& transfer) {
    try {
        transfer.Finish({HttpOutcome::Success, 200}, core::File::ReadAllBytes(transfer.Request().url));
    } catch (const core::FileException& error) {
        // A file that cannot be read ends like a missing page, with status 404.
        transfer.Finish({.outcome = HttpOutcome::ProtocolError, .status = 404, .error = error.what()});
    }
}

}  // namespace

struct HttpTransport::Job {
    /// First, so that it is let go last.
    Workers::Busy busy;
    std::unique_ptr<CurlExchange> exchange;
    bool isStarted = false;
};

HttpTransport& HttpTransport::Shared() {
    return Engine::State<HttpTransport>();
}

HttpTransport::HttpTransport() = default;

HttpTransport::~HttpTransport() {
    if (!_thread.joinable()) return;
    {
        const std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    // The flag is set before the wake-up, so the woken loop sees it. The multi handle is cleaned
    // up only after the join, because the thread uses it until it returns.
    Curl().multi_wakeup(_multi);
    _thread.join();
    Curl().multi_cleanup(_multi);
}

std::shared_ptr<HttpTransfer> HttpTransport::Send(HttpRequest request, std::shared_ptr<DownloadHandler> handler) {
    auto transfer = std::make_shared<HttpTransfer>(std::move(request), std::move(handler));
    if (transfer->Request().isLocalFile) {
        Workers::Run([transfer] { ReadLocalFile(*transfer); });
        return transfer;
    }
    const std::string url = Resolve(transfer->Request().url);
    if (url.empty() || !Application::IsOnline()) {
        transfer->Finish({.outcome = HttpOutcome::ConnectionError,
                          .error = url.empty() ? "Unsupported address" : "Network is unreachable"});
        return transfer;
    }
    // Started by the first request rather than with the game, so that the first frame does not wait for libcurl.
    std::call_once(_started, [this] {
        _multi = Curl().multi_init();
        _thread = std::thread(&HttpTransport::Run, this);
    });
    // Parse cannot fail here: Resolve returns a non-empty address only after parsing it.
    auto exchange = std::make_unique<CurlExchange>(transfer, url, Url::Parse(url)->IsLoopback(), _trustedCertificates);
    const std::lock_guard lock(_mutex);
    // The job is only queued here and the thread adds its handle, since libcurl forbids using a
    // multi handle from two threads at once; multi_wakeup is the exception.
    _jobs.push_back({Workers::MarkBusy(), std::move(exchange)});
    Curl().multi_wakeup(_multi);
    return transfer;
}

void HttpTransport::MapHost(std::string_view host, std::string baseUrl) {
    while (baseUrl.ends_with('/')) baseUrl.pop_back();
    _hostMap[ToLower(host)] = std::move(baseUrl);
}

void HttpTransport::SetHoldProbe(HoldProbe probe) {
    const std::lock_guard lock(_mutex);
    _holdProbe = std::move(probe);
    for (Job& job : _jobs) job.busy = Workers::MarkBusy();
}

std::string HttpTransport::Resolve(const std::string& url) const {
    const auto isWeb = [](const std::optional<Url>& address) {
        return address && (address->scheme == "http" || address->scheme == "https");
    };
    const std::optional<Url> asked = Url::Parse(url);
    if (!isWeb(asked)) return {};
    const auto mapping = _hostMap.find(asked->host);
    if (mapping == _hostMap.end()) return url;

    // The path begins with a slash, which is why MapHost strips those at the end of the base:
    // "/api/" and "/v1" join as "/api/v1". A port in the asked address plays no part in the
    // lookup.
    const std::string mapped = mapping->second + asked->pathAndQuery;
    const std::optional<Url> target = Url::Parse(mapped);
    if (!isWeb(target)) return {};
    // What was meant for https may travel in the clear only while it stays on this machine.
    if (asked->scheme == "https" && target->scheme != "https" && !target->IsLoopback()) return {};
    return mapped;
}

void HttpTransport::Run() {
    while (StartAndDropJobs()) {
        int running = 0;
        Curl().multi_perform(_multi, &running);
        FinishJobs();
        ReleaseHeldJobs();
        Curl().multi_poll(_multi, nullptr, 0, SleepMilliseconds(), nullptr);
    }
}

bool HttpTransport::StartAndDropJobs() {
    const std::lock_guard lock(_mutex);
    _jobs.remove_if([this](const Job& job) {
        if (!_isStopping && !job.exchange->IsAborted()) return false;
        // A started handle must leave the multi handle before its exchange is destroyed with the
        // job. On stopping, every job goes this way.
        if (job.isStarted) Curl().multi_remove_handle(_multi, job.exchange->Handle());
        return true;
    });
    for (Job& job : _jobs) {
        if (!std::exchange(job.isStarted, true)) Curl().multi_add_handle(_multi, job.exchange->Handle());
    }
    return !_isStopping;
}

void HttpTransport::FinishJobs() {
    int remaining = 0;
    while (const CURLMsg* next = Curl().multi_info_read(_multi, &remaining)) {
        // Copied first, because libcurl's message does not outlive the removal of its handle.
        const CURLMsg message = *next;
        Curl().multi_remove_handle(_multi, message.easy_handle);

        std::unique_lock lock(_mutex);
        const auto found =
            std::ranges::find(_jobs, message.easy_handle, [](const Job& job) { return job.exchange->Handle(); });
        // The job is always found, as jobs leave the list only on this thread. Held as a local, it
        // keeps any busy mark it still has until Finish has returned.
        const Job job = std::move(*found);
        _jobs.erase(found);
        // Storing the body may write a file, which the main thread must not wait for.
        lock.unlock();
        job.exchange->Finish(message.data.result);
    }
}

void HttpTransport::ReleaseHeldJobs() {
    const std::lock_guard lock(_mutex);
    if (!_holdProbe) return;
    for (Job& job : _jobs) {
        // An empty mark means that the job was already released; SetHoldProbe fills it again.
        if (!job.busy || !job.isStarted || !_holdProbe(job.exchange->LocalPort())) continue;
        // What the server sent before it stalled is taken in first.
        int running = 0;
        Curl().multi_perform(_multi, &running);
        job.busy.reset();
    }
}

// While there are jobs, the thread sleeps at most 20 ms, or 1 ms with a probe, which is about how
// late an abort may be noticed.
int HttpTransport::SleepMilliseconds() {
    const std::lock_guard lock(_mutex);
    if (_jobs.empty()) return kIdleSleepMilliseconds;
    return _holdProbe ? kHoldCheckMilliseconds : kAbortCheckMilliseconds;
}

}  // namespace veltrix::net
