#pragma once

#include <map>
#include <string>

#include "liveops_packer/PackModule.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {

/// The events module as the back end serves it, by file name: packed once for every test of the program that reads it.
inline const std::map<std::string, Bytes>& PackedEvents() {
    static const std::map<std::string, Bytes> packages = [] {
        const std::filesystem::path assets = std::filesystem::canonical(TestData("")) / "../../assets";
        std::map<std::string, Bytes> packed;
        for (liveops_packer::PackedPackage& package :
             liveops_packer::PackModule(assets / "liveops/events", assets / "levels")) {
            packed[package.file] = std::move(package.bytes);
        }
        return packed;
    }();
    return packages;
}

}  // namespace veltrix::test
