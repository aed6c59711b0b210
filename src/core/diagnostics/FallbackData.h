#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace veltrix::core {

enum class FallbackReason {
    None = 0,
    Storage = 10001,
    Network = 10002,
    Exception = 10003,
    Message = 10004,
    Server = 10005,
};

/// Describes a failure that a module hands to its error handlers.
class IFallbackData {
public:
    virtual ~IFallbackData() = default;

    /// A `FallbackReason`.
    virtual int32_t Code() const = 0;
    /// For analytics: a JSON object whose texts are not escaped.
    virtual std::string ToString() const = 0;
};

using FallbackDataPtr = std::shared_ptr<const IFallbackData>;

/// The disk is too full.
struct StorageFallbackData final : IFallbackData {
    int64_t requiredStorageSpace;
    int64_t availableSpace;

    StorageFallbackData(int64_t required, int64_t available)
        : requiredStorageSpace(required), availableSpace(available) {}
    int32_t Code() const override { return static_cast<int32_t>(FallbackReason::Storage); }
    std::string ToString() const override;
};

/// There is no connection.
struct NetworkFallbackData final : IFallbackData {
    int32_t Code() const override { return static_cast<int32_t>(FallbackReason::Network); }
    std::string ToString() const override;
};

/// Something threw. The exception may be absent.
struct ExceptionFallbackData final : IFallbackData {
    std::exception_ptr exception;

    explicit ExceptionFallbackData(std::exception_ptr error = nullptr) : exception(std::move(error)) {}
    int32_t Code() const override { return static_cast<int32_t>(FallbackReason::Exception); }
    std::string ToString() const override;
};

/// A failure told in words.
struct MessageFallbackData final : IFallbackData {
    std::string message;

    explicit MessageFallbackData(std::string text) : message(std::move(text)) {}
    int32_t Code() const override { return static_cast<int32_t>(FallbackReason::Message); }
    std::string ToString() const override;
};

/// A server refused a request.
struct ServerFallbackData final : IFallbackData {
    std::string url;
    int32_t serverCode;
    std::string message;
    /// Whole seconds since the request started.
    int32_t time1s;

    ServerFallbackData(std::string address, int32_t code, std::string text, int32_t seconds = 0)
        : url(std::move(address)), serverCode(code), message(std::move(text)), time1s(seconds) {}
    int32_t Code() const override { return static_cast<int32_t>(FallbackReason::Server); }
    std::string ToString() const override;
};

/// The message of an exception; empty when there is none.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace veltrix::core
