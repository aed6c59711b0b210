/*
 * Turns a failure reason into text, using the stored exception message only where no fixed name
 * applies.
 */
#include "net/kvr/KvrFailMessage.h"

namespace veltrix::net {

std::string KvrFailMessage::GetAsStringMessage() const {
    switch (reason) {
        case KvrFailReason::None: return {};
        case KvrFailReason::InvalidResourceName: return "InvalidResourceName";
        case KvrFailReason::InvalidPackageName: return "InvalidPackageName";
        case KvrFailReason::PackageNotFound: return "PackageNotFound";
        case KvrFailReason::PackageBytesAreNull: return "PackageBytesAreNull";
        case KvrFailReason::PackageStreamIsNull: return "PackageStreamIsNull";
        case KvrFailReason::ResourceNotFound: return "ResourceNotFound";
        // Leaves the switch for the final return, where a value outside the enumeration would also
        // end up.
        case KvrFailReason::Exception: break;
    }
    return exception;
}

}  // namespace veltrix::net
