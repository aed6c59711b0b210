#pragma once

#include <atomic>
#include <cerrno>
#include <optional>
#include <string>

#include "core/files/FileSeam.h"

namespace veltrix::test {

/// Breaks one file operation while it lives. To try every operation of a save in turn:
///
///     for (int at = 1;; ++at) {
///         FileFault fault({.at = at, .kind = FileFault::Kind::Cut});
///         Save();
///         if (!fault.Fired()) break;
///     }
class FileFault {
public:
    enum class Kind {
        Fail,        ///< That operation fails; later ones work.
        FailAlways,  ///< That and every later matching operation fail.
        Cut,         ///< The process dies there: nothing at all reaches the disk afterwards.
    };

    struct Plan {
        /// Which matching operation breaks, from 1.
        int at = 1;
        Kind kind = Kind::Fail;
        std::optional<core::FileOperation> operation;
        std::string pathContains;
        int errorCode = EIO;
        /// How much of a broken write reaches the file; negative leaves the file alone.
        double writtenShare = 0.5;
    };

    explicit FileFault(Plan plan) : _plan(std::move(plan)) {
        core::FileSeam::SetInterceptor(
            [this](core::FileOperation operation, const std::string& path) { return Judge(operation, path); });
    }
    ~FileFault() { core::FileSeam::SetInterceptor({}); }
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;

    bool Fired() const { return _matched >= _plan.at; }

private:
    core::FileVerdict Judge(core::FileOperation operation, const std::string& path) {
        if (_plan.kind == Kind::Cut && Fired()) return {.errorCode = _plan.errorCode};
        if (_plan.operation && _plan.operation != operation) return {};
        if (path.find(_plan.pathContains) == std::string::npos) return {};
        const int number = ++_matched;
        const bool breaks = _plan.kind == Kind::FailAlways ? number >= _plan.at : number == _plan.at;
        if (!breaks) return {};
        return {.errorCode = _plan.errorCode, .writtenShare = _plan.writtenShare};
    }

    Plan _plan;
    std::atomic<int> _matched = 0;
};

}  // namespace veltrix::test
