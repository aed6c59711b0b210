#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Bytes.h"

/// The check that every copy on disk carries, so that a copy which is not what was written is refused.
///
/// A copy is the record's bytes as they are, then eight bytes of seal: the CRC-32 of the record's name, a zero byte and
/// the record's bytes, least significant byte first, and the mark FF 43 52 43. The name is in the sum so that a copy of
/// another record, put in this one's place, fails too. The seal is written in the same file as the record, so it is
/// staged and renamed with it and is never apart from it. A container's reader stops at its content, so an older
/// version reads a sealed copy as it read a bare one.
namespace veltrix::storage {

inline constexpr size_t kSealSize = 8;

/// The copy of a record: its bytes and their seal.
Bytes Seal(std::string_view recordName, ByteView record);

/// How many of the copy's bytes are the record's, or nothing for a copy that is not as it was written. A copy without
/// the mark, or whose seal does not hold, may come from a version that wrote none; such a version wrote the container
/// alone, so it is taken when it ends where its own header says.
std::optional<size_t> Unseal(std::string_view recordName, ByteView copy);

}  // namespace veltrix::storage
