#include "engine/assets/Zip.h"

#include <ctime>

#include <zip.h>

namespace veltrix::engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

Source SourceOf(ByteView bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw ZipError("Out of memory");
    return source;
}

/// The archive shares the source with its caller.
zip_t* OpenArchive(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = zip_open_from_source(source.get(), flags, &error);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw ZipError(reason);
    zip_source_keep(source.get());
    return archive;
}

/// The format stores local time, so a fixed local date is the same in every zone.
time_t FixedFileTime() {
    tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return mktime(&date);
}

Bytes ReadAll(const Source& source) {
    zip_stat_t info;
    if (zip_source_stat(source.get(), &info) != 0 || zip_source_open(source.get()) != 0) {
        throw ZipError("The archive could not be read back");
    }
    Bytes bytes(info.size);
    const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    if (count != static_cast<zip_int64_t>(bytes.size())) throw ZipError("The archive could not be read back");
    return bytes;
}

}  // namespace

Bytes WriteZip(const std::vector<ZipEntry>& entries) {
    // The library writes nothing for an archive without entries, which is a lone end record.
    if (entries.empty()) return {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    const Source output = SourceOf({});
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenArchive(output, ZIP_TRUNCATE), zip_discard);
    for (const ZipEntry& entry : entries) {
        const Source content = SourceOf(entry.content);
        const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) throw ZipError(entry.name + ": " + zip_strerror(archive.get()));
        zip_source_keep(content.get());
        zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), FixedFileTime(), 0);
        if (entry.level != ZipLevel::Default) {
            zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(entry.level));
        }
    }
    if (zip_close(archive.get()) != 0) throw ZipError(zip_strerror(archive.get()));
    // Closing has freed it.
    static_cast<void>(archive.release());
    return ReadAll(output);
}

ZipReader::ZipReader(ByteView archive) : _archive(OpenArchive(SourceOf(archive), ZIP_RDONLY), zip_discard) {}

Bytes ZipReader::Read(const std::string& name, size_t maxSize) const {
    zip_stat_t info;
    if (zip_stat(_archive.get(), name.c_str(), 0, &info) != 0) throw ZipError(name + " is missing");
    if (info.size > maxSize) throw ZipError(name + " is too large");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive.get(), info.index, 0),
                                                                  zip_fclose);
    if (!file) throw ZipError(name + ": " + zip_strerror(_archive.get()));

    // Reading on past the stated size shows up a file that is longer, and makes the library check the CRC.
    Bytes content(info.size);
    uint8_t extra = 0;
    const zip_int64_t count = content.empty() ? 0 : zip_fread(file.get(), content.data(), content.size());
    if (count != static_cast<zip_int64_t>(content.size()) || zip_fread(file.get(), &extra, 1) != 0) {
        throw ZipError(name + " is damaged");
    }
    return content;
}

}  // namespace veltrix::engine
