/*
 * Each getter locks the weak pointer for the length of its call, so the transfer cannot vanish
 * between check and read; afterwards progress reads as 0 and the URL as empty.
 */
#include "net/http/WebRequest.h"

#include "net/transport/HttpTransfer.h"

namespace veltrix::net {

float WebRequest::DownloadProgress() const {
    const auto transfer = _transfer.lock();
    return transfer ? transfer->Download().Fraction() : 0;
}

float WebRequest::UploadProgress() const {
    const auto transfer = _transfer.lock();
    return transfer ? transfer->Upload().Fraction() : 0;
}

std::string WebRequest::Url() const {
    const auto transfer = _transfer.lock();
    return transfer ? transfer->Request().url : std::string();
}

}  // namespace veltrix::net
