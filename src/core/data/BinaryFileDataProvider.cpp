#include "core/data/BinaryFileDataProvider.h"

#include "core/compression/GZipUtils.h"
#include "core/data/BinaryFormatter.h"
#include "core/files/Directory.h"
#include "core/files/File.h"
#include "engine/base/Log.h"

namespace veltrix::core {

namespace {

std::optional<Bytes> TrySerialize(const DataValue& value) {
    try {
        return BinaryFormatter::Serialize(value);
    } catch (const SerializationException& error) {
        Log::Error(std::string("Failed to serialize. Reason: ") + error.what());
        return std::nullopt;
    }
}

std::nullopt_t ReportUnreadable(const std::exception& error) {
    Log::Error(std::string("Failed to deserialize. Reason: ") + error.what());
    return std::nullopt;
}

std::optional<DataValue> TryDeserialize(ByteView image, DataKind kind) {
    try {
        return BinaryFormatter::Deserialize(image, kind);
    } catch (const SerializationException& error) {
        return ReportUnreadable(error);
    }
}

/// An array this store wrote comes back as the array, not as the image that holds it (read raw, a stored array came
/// back with the image's records around it). A file that this store did not write is read as it is, which is how
/// shipped files are fetched.
DataValue ReadByteArray(ByteView bytes) {
    try {
        return BinaryFormatter::Deserialize(bytes, DataKind::Bytes);
    } catch (const std::exception&) {
        return DataValue::FromBytes(bytes);
    }
}

}  // namespace

BinaryFileDataProvider::BinaryFileDataProvider(std::string prepath) : FileDataProvider(std::move(prepath)) {
    Directory::Create(Prepath());
}

// Both stores write each image whole into a new file that then takes the old one's place: written over in place, a
// write cut short left half an image over the old one, and the value was lost.
void BinaryFileDataProvider::StoreAt(const std::string& fullPath, const DataValue& value) {
    if (const std::optional<Bytes> image = TrySerialize(value)) File::WriteAtomically(fullPath, *image);
}

std::optional<DataValue> BinaryFileDataProvider::LoadAt(const std::string& fullPath, DataKind kind) {
    try {
        const Bytes bytes = File::ReadAllBytes(fullPath);
        return kind == DataKind::Bytes ? ReadByteArray(bytes) : TryDeserialize(bytes, kind);
    } catch (const FileException& error) {
        Log::Info(error.what());
        return std::nullopt;
    }
}

std::optional<DataValue> BinaryFileDataProvider::LoadByFullPath(const std::string& fullPath, DataKind kind) {
    return File::Exists(fullPath) ? LoadAt(fullPath, kind) : std::nullopt;
}

void CompressedBinaryFileDataProvider::StoreAt(const std::string& fullPath, const DataValue& value) {
    if (const std::optional<Bytes> bytes = SerializeToBytes(value)) File::WriteAtomically(fullPath, *bytes);
}

std::optional<DataValue> CompressedBinaryFileDataProvider::LoadAt(const std::string& fullPath, DataKind kind) {
    if (!File::Exists(fullPath)) return std::nullopt;
    return DeserializeBytes(File::ReadAllBytes(fullPath), kind);
}

std::optional<Bytes> CompressedBinaryFileDataProvider::SerializeToBytes(const DataValue& value) {
    const std::optional<Bytes> image = TrySerialize(value);
    return image ? std::optional(GZipUtils::Compress(*image)) : std::nullopt;
}

// A file whose compression is damaged, cut short by a crash or a full disk, is read like a damaged image: logged,
// and the default. Thrown, it would abort a caller that asked for a value with a default.
std::optional<DataValue> CompressedBinaryFileDataProvider::DeserializeBytes(ByteView bytes, DataKind kind) {
    try {
        return TryDeserialize(GZipUtils::Decompress(bytes), kind);
    } catch (const GZipException& error) {
        return ReportUnreadable(error);
    }
}

}  // namespace veltrix::core
