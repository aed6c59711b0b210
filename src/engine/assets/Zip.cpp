/*
 * Writes and reads ZIP archives held in memory, through libzip functions resolved at run time by
 * `Zip()`. libzip works on reference-counted sources: `SourceOf` wraps bytes in one, `OpenArchive`
 * opens an archive on it, and whoever takes a source over needs a reference of its own. `WriteZip`
 * adds the entries to an archive on an empty source, closes the archive, which is when the output
 * is produced, and reads the source back with `ReadAll`. `ZipReader` keeps one read-only archive
 * open and looks files up by name for each `Read`.
 */
#include "engine/assets/Zip.h"

#include <ctime>

#include <zip.h>

#include "engine/base/SystemLibrary.h"

namespace veltrix::engine {
namespace {

/// libzip's functions, opened when an archive is first read or written: nothing before the first frame needs it.
struct ZipLibrary {
    // clang-format off
#define VELTRIX_ZIP_FUNCTIONS(X) \
    X(close) \
    X(discard) \
    X(error_fini) \
    X(error_init) \
    X(error_strerror) \
    X(fclose) \
    X(file_add) \
    X(file_set_mtime) \
    X(fopen_index) \
    X(fread) \
    X(open_from_source) \
    X(set_file_compression) \
    X(source_buffer_create) \
    X(source_close) \
    X(source_free) \
    X(source_keep) \
    X(source_open) \
    X(source_read) \
    X(source_stat) \
    X(stat) \
    X(strerror)
    // clang-format on
#define VELTRIX_ZIP_FIELD(name) decltype(&zip_##name) name;
    // From one list, `X(fread)` becomes a field `fread` of the type of `zip_fread` here and a
    // lookup of "zip_fread" in `Zip()`, so a new function needs only a line in the list.
    // `decltype` uses the header's declaration without linking to the function.
    VELTRIX_ZIP_FUNCTIONS(VELTRIX_ZIP_FIELD)
#undef VELTRIX_ZIP_FIELD
};

// The functions are resolved once, on the first call; a static local's initialisation makes other
// threads wait for it.
const ZipLibrary& Zip() {
    static const ZipLibrary zip = [] {
        const SystemLibrary library("libzip.so.4");
        ZipLibrary functions{};
#define VELTRIX_ZIP_RESOLVE(name) library.Resolve("zip_" #name, functions.name);
        VELTRIX_ZIP_FUNCTIONS(VELTRIX_ZIP_RESOLVE)
#undef VELTRIX_ZIP_RESOLVE
        return functions;
    }();
    return zip;
}
#undef VELTRIX_ZIP_FUNCTIONS

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

// The 0 tells libzip not to free the buffer, which it does not copy either: `bytes` must outlive
// the source and each archive that reads from it.
Source SourceOf(ByteView bytes) {
    Source source(Zip().source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), Zip().source_free);
    if (!source) throw ZipError("Out of memory");
    return source;
}

/// The archive shares the source with its caller.
zip_t* OpenArchive(const Source& source, int flags) {
    zip_error_t error;
    Zip().error_init(&error);
    zip_t* archive = Zip().open_from_source(source.get(), flags, &error);
    // The text belongs to the error, so it is copied before `error_fini` releases it.
    const std::string reason = Zip().error_strerror(&error);
    Zip().error_fini(&error);
    if (!archive) throw ZipError(reason);
    // A successful open takes over the caller's reference. The extra one lets the caller's
    // `Source` still free its own, and keeps the source alive after the archive is gone, or the
    // other way round.
    Zip().source_keep(source.get());
    return archive;
}

/// The format stores local time, so a fixed local date is the same in every zone.
time_t FixedFileTime() {
    // Noon on 1 January 2000: years count from 1900 and months from 0. The -1 leaves it to
    // `mktime` to find out whether summer time applies.
    tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return mktime(&date);
}

Bytes ReadAll(const Source& source) {
    zip_stat_t info;
    if (Zip().source_stat(source.get(), &info) != 0 || Zip().source_open(source.get()) != 0) {
        throw ZipError("The archive could not be read back");
    }
    Bytes bytes(info.size);
    const zip_int64_t count = Zip().source_read(source.get(), bytes.data(), bytes.size());
    // Closed before the count is checked, so that a short read leaves the source closed too.
    Zip().source_close(source.get());
    if (count != static_cast<zip_int64_t>(bytes.size())) throw ZipError("The archive could not be read back");
    return bytes;
}

}  // namespace

Bytes WriteZip(const std::vector<ZipEntry>& entries) {
    // The library writes nothing for an archive without entries, which is a lone end record.
    if (entries.empty()) return {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    // Declared before the archive, so it is destroyed after it, and it still holds the written
    // bytes once the archive is closed.
    const Source output = SourceOf({});
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(OpenArchive(output, ZIP_TRUNCATE), Zip().discard);
    for (const ZipEntry& entry : entries) {
        const Source content = SourceOf(entry.content);
        const zip_int64_t index = Zip().file_add(archive.get(), entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) throw ZipError(entry.name + ": " + Zip().strerror(archive.get()));
        // Adding took over one reference, and `content` frees another at the end of this round.
        // The bytes themselves are read only on closing, from `entries`, which outlives that.
        Zip().source_keep(content.get());
        Zip().file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), FixedFileTime(), 0);
        if (entry.level != ZipLevel::Default) {
            Zip().set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(entry.level));
        }
    }
    // A failed close does not free the archive, so its error can still be read, and the
    // `unique_ptr` then discards it.
    if (Zip().close(archive.get()) != 0) throw ZipError(Zip().strerror(archive.get()));
    // Closing has freed it.
    static_cast<void>(archive.release());
    return ReadAll(output);
}

// The temporary source goes at the end of this initialiser; the archive lives on with the
// reference kept in `OpenArchive`.
ZipReader::ZipReader(ByteView archive) : _archive(OpenArchive(SourceOf(archive), ZIP_RDONLY), Zip().discard) {}

Bytes ZipReader::Read(const std::string& name, size_t maxSize) const {
    zip_stat_t info;
    if (Zip().stat(_archive.get(), name.c_str(), 0, &info) != 0) throw ZipError(name + " is missing");
    // Checked before the buffer is allocated, so an archive cannot ask for more memory than the
    // caller allows.
    if (info.size > maxSize) throw ZipError(name + " is too large");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(Zip().fopen_index(_archive.get(), info.index, 0),
                                                                  Zip().fclose);
    if (!file) throw ZipError(name + ": " + Zip().strerror(_archive.get()));

    // Reading on past the stated size shows up a file that is longer, and makes the library check the CRC.
    Bytes content(info.size);
    uint8_t extra = 0;
    // An empty file skips this read and goes straight to the one below, which must give 0: 1 means
    // more data than stated, and -1 an error such as a wrong CRC.
    const zip_int64_t count = content.empty() ? 0 : Zip().fread(file.get(), content.data(), content.size());
    if (count != static_cast<zip_int64_t>(content.size()) || Zip().fread(file.get(), &extra, 1) != 0) {
        throw ZipError(name + " is damaged");
    }
    return content;
}

}  // namespace veltrix::engine
