#include "net/client/KNetworkExecute.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "net/client/KNetworkAnalytics.h"
#include "net/client/KNetworkHeaders.h"
#include "net/transport/HttpTransport.h"

namespace veltrix::net {

namespace {

using Reason = KNetworkRequestFailedReason;

constexpr int64_t kRequestTimeoutStatus = 408;

bool IsRetriable(int64_t status) {
    return status == 0 || status == kRequestTimeoutStatus || (status >= 500 && status <= 599);
}

HttpRequest Describe(const KNetworkRequest& request, HttpHeaders headers) {
    const KNetworkRequestModel& model = request.model;
    HttpRequest http{.url = model.url,
                     .headers = std::move(headers),
                     .body = model.data,
                     .timeoutSeconds = static_cast<int>(std::ceil(model.timeOutSeconds)),
                     .isLocalFile = model.isLocalFile,
                     .maxBodyBytes = model.maxBodyBytes};
    if (request.type == KNetworkRequestType::Delete) http.method = "DELETE";
    if (request.type != KNetworkRequestType::Post) return http;

    http.method = "POST";
    if (!model.data.empty()) return http;
    http.form = model.multipartFormSections;
    if (http.form.empty()) {
        // A post with nothing to say is still sent as a form, which is what the servers expect.
        http.body = ToBytes("POST");
        if (!http.headers.Contains("Content-Type"))
            http.headers.Set("Content-Type", "application/x-www-form-urlencoded");
    }
    return http;
}

/// A check that throws finds the answer wrong.
std::string CheckAnswer(const KNetworkRequestModel& model, const KNetworkRequestSucceedResult& result) {
    try {
        return model.checkAnswer(result);
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

KNetworkExecute::KNetworkExecute(FailCallback onFail, SuccessCallback onSuccess)
    : _onFail(std::move(onFail)), _onSuccess(std::move(onSuccess)) {}

KNetworkExecute::~KNetworkExecute() {
    for (const KNetworkRequestPtr& request : _requests) request->transfer->Abort();
}

void KNetworkExecute::ExecuteRequest(const KNetworkRequestPtr& request,
                                     const platform::IQuilAppController& appController) {
    request->lastAttemptSeconds = 0;
    ++request->attemptNumber;
    std::optional<HttpHeaders> headers = KNetworkHeaders::AssignHeaders(request->model, appController);
    if (!headers) return _onFail(request, request->Failure(Reason::InvalidHeaders, "Invalid headers"), false);

    const DownloadHandlerProvider& makeHandler = request->model.downloadHandlerProvider;
    request->transfer =
        HttpTransport::Shared().Send(Describe(*request, std::move(*headers)), makeHandler ? makeHandler() : nullptr);
    _requests.push_back(request);
}

void KNetworkExecute::Update(const KNetworkConfigSettings& settings) {
    for (const KNetworkRequestPtr& request : _requests.Snapshot()) {
        if (!_requests.Find(request->id)) continue;
        request->lastAttemptSeconds += Time::Delta();
        if (!request->transfer->IsDone() && !request->TimedOut()) continue;

        _requests.Take(request->id);
        const std::shared_ptr<HttpTransfer> transfer = std::move(request->transfer);
        transfer->Abort();
        Finish(request, *transfer, settings);
    }
}

bool KNetworkExecute::TryAbortRequest(uint64_t id) {
    const KNetworkRequestPtr request = _requests.Take(id);
    if (request) request->transfer->Abort();
    return request != nullptr;
}

void KNetworkExecute::Finish(const KNetworkRequestPtr& request, const HttpTransfer& transfer,
                             KNetworkConfigSettings settings) {
    const HttpResult& result = transfer.Result();
    // The transport's own limit runs on the system's clock and may beat the frames' count by a moment.
    if (!transfer.IsDone() || (request->model.timeOutSeconds > 0 && result.error == HttpResult::kTimeoutError)) {
        return _onFail(request, request->Failure(Reason::TimeOut, "timeout"), true);
    }
    // Any handler that can no longer be read fails here, the built-in one too: passed on, it would report a success
    // whose body is gone.
    if (transfer.Handler()->IsDisposed()) {
        return _onFail(request, request->Failure(Reason::DownloadHandlerDisposed, "download handler was disposed"),
                       false);
    }

    const auto failure = [&](Reason reason) { return request->Failure(reason, result.error, result.status); };
    if (result.outcome == HttpOutcome::Success) {
        KNetworkRequestSucceedResult succeeded{request->model.url,
                                               result.headers,
                                               result.status,
                                               request->attemptNumber - 1,
                                               static_cast<float>(request->lastAttemptSeconds),
                                               transfer.Handler()};
        if (request->model.checkAnswer && request->model.internetCheck && !request->IsLastAttempt()) {
            if (std::string problem = CheckAnswer(request->model, succeeded); !problem.empty()) {
                // The next attempt writes afresh; a file left behind would pass for a download.
                transfer.Handler()->Discard();
                transfer.Handler()->Dispose();
                return _onFail(request, request->Failure(Reason::DataProcessingError, problem, result.status), true);
            }
        }
        _onSuccess(request, succeeded);
        // Freed once `onSuccess` has read it: freed before, the caller would be handed a body it may not read.
        if (request->model.disposeDownloadHandlerAfterSuccess) transfer.Handler()->Dispose();
    } else if (result.outcome == HttpOutcome::ConnectionError) {
        _onFail(request, failure(Reason::ConnectionError), true);
    } else if (result.outcome == HttpOutcome::DataProcessingError) {
        if (settings.Has(KNetworkConfigSettings::kUseAnalyticsOnDataProcessingError)) {
            KNetworkAnalytics::RequestError(transfer);
        }
        _onFail(request, failure(Reason::DataProcessingError),
                settings.Has(KNetworkConfigSettings::kUseRetryOnDataProcessingError));
    } else {
        KNetworkRequestFailedResult refused = failure(Reason::ResponseCode);
        const bool isFinal = !IsRetriable(result.status) || request->IsLastAttempt();
        if (isFinal && !request->model.disposeDownloadHandlerAfterFailByProtocol) {
            refused.downloadHandler = transfer.Handler();
        }
        _onFail(request, refused, IsRetriable(result.status));
    }
}

}  // namespace veltrix::net
