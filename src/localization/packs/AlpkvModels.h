#pragma once

#include <map>
#include <vector>

#include "storage/Schema.h"

namespace veltrix::localization {

enum class AlpkvKeyMode : uint8_t { String = 0, Hash = 1 };

/// One language file of a string pack.
struct AlpkvFileMetaModel {
    uint32_t hashToData = 0;
    std::vector<std::string> supportedLanguages;

    static constexpr auto Schema =
        storage::Record<2>("AlpkvFileMetaModel", storage::Field<1>(&AlpkvFileMetaModel::hashToData),
                           storage::ArrayField<2>(&AlpkvFileMetaModel::supportedLanguages));
};

/// What a string pack holds. The first file is the default.
struct AlpkvMainMetaModel {
    std::vector<AlpkvFileMetaModel> files;
    AlpkvKeyMode keyMode = AlpkvKeyMode::String;

    static constexpr auto Schema =
        storage::Record<1>("AlpkvMainMetaModel", storage::ArrayField<1>(&AlpkvMainMetaModel::files),
                           storage::Field<2>(&AlpkvMainMetaModel::keyMode));
};

/// Texts by the name hashes of their keys.
struct AlpkvFileContentModelHash {
    std::map<uint32_t, std::string> translations;

    static constexpr auto Schema =
        storage::Record<3>("AlpkvFileContentModelHash", storage::Field<1>(&AlpkvFileContentModelHash::translations));
};

/// Texts by their keys.
struct AlpkvFileContentModelString {
    std::map<std::string, std::string> translations;

    static constexpr auto Schema = storage::Record<4>("AlpkvFileContentModelString",
                                                      storage::Field<1>(&AlpkvFileContentModelString::translations));
};

}  // namespace veltrix::localization
