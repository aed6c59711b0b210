#pragma once

#include "engine/base/Bytes.h"

namespace veltrix::core {

/// A digest taken block by block: the base of the CRC and of the MD5 and SHA digests.
class HashAlgorithm {
public:
    virtual ~HashAlgorithm() = default;

    /// In bits.
    virtual int HashSize() const = 0;
    /// Starts a new digest.
    virtual void Initialize() = 0;
    virtual void HashCore(ByteView block) = 0;
    /// The digest of the blocks since the last `Initialize`.
    virtual Bytes HashFinal() = 0;

    /// The digest of the bytes alone; the object is ready for the next one.
    Bytes ComputeHash(ByteView bytes) {
        HashCore(bytes);
        Bytes digest = HashFinal();
        Initialize();
        return digest;
    }
};

}  // namespace veltrix::core
