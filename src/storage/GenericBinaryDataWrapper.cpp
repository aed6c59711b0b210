/*
 * Turns a record's failed decode or encode into a handled-exception event; the two entries differ
 * only in the reason they hand to one shared helper.
 */
#include "storage/GenericBinaryDataWrapper.h"

#include "core/files/Path.h"
#include "engine/base/TypeKey.h"
#include "platform/analytics/ErrorAnalytics.h"

namespace veltrix::storage {

namespace {

void Report(const DataWrapperRoot& wrapper, platform::HandledExceptionReason reason, const std::string& error) {
    // The file goes in by name alone, so a path ending in `saves/profile.bin` is reported as
    // `profile`.
    platform::ErrorAnalytics::SendHandledException(WrapperName(TypeKey::OfObject(wrapper).FullName()), reason,
                                                   core::Path::GetFileNameWithoutExtension(wrapper.FullPath()), error);
}

}  // namespace

void detail::ReportReadException(const DataWrapperRoot& wrapper, const std::string& error) {
    Report(wrapper, platform::HandledExceptionReason::read_exception, error);
}

void detail::ReportWriteException(const DataWrapperRoot& wrapper, const std::string& error) {
    Report(wrapper, platform::HandledExceptionReason::write_exception, error);
}

}  // namespace veltrix::storage
