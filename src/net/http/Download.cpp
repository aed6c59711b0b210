#include "net/http/Download.h"

#include "net/transport/HttpTransport.h"

namespace veltrix::net {

namespace {

struct AbortWhenDropped {
    std::shared_ptr<HttpTransfer> transfer;

    ~AbortWhenDropped() {
        if (!transfer->IsDone()) transfer->Abort();
    }
};

Routine Request(HttpRequest request, Callback<float> onProgress, Callback<const std::string&> onError,
                Callback<const HttpTransfer&> onComplete) {
    const AbortWhenDropped sent{HttpTransport::Shared().Send(std::move(request))};
    HttpTransfer& transfer = *sent.transfer;
    while (!transfer.IsDone()) {
        onProgress(transfer.Download().Fraction());
        co_await NextFrame();
    }

    const HttpResult& result = transfer.Result();
    if (result.outcome != HttpOutcome::Success || !result.error.empty()) {
        onError(result.error);
    } else {
        onComplete(transfer);
    }
    co_await NextFrame();
}

}  // namespace

void Download(Component* owner, std::string url, int timeoutSeconds, Callback<float> onProgress,
              Callback<const std::string&> onError, Callback<const HttpTransfer&> onComplete) {
    HttpRequest request{
        .url = std::move(url), .headers = {{"keep-alive", "timeout=5, max=1000"}}, .timeoutSeconds = timeoutSeconds};
    owner->StartRoutine(Request(std::move(request), std::move(onProgress), std::move(onError), std::move(onComplete)));
}

}  // namespace veltrix::net
