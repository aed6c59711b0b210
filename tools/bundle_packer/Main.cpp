/*
 * Packs each FOLDER OUTPUT pair in turn and stops at the first failure, leaving the bundles
 * already written in place.
 */
#include <fstream>
#include <iostream>

#include "bundle_packer/BundlePacker.h"

int main(int argc, char** argv) {
    // Pairs plus the program name make `argc` odd: 3 is one pair, 4 lacks an output.
    if (argc < 3 || argc % 2 == 0) {
        std::cerr << "Usage: bundle_packer FOLDER OUTPUT [FOLDER OUTPUT]...\nPacks each folder into a bundle.\n";
        return 2;
    }
    try {
        for (int i = 1; i < argc; i += 2) {
            const veltrix::engine::Bytes bundle = veltrix::bundle_packer::PackFolder(argv[i]);
            std::ofstream output(argv[i + 1], std::ios::binary);
            // Flushing brings a failed write to light before the stream is tested.
            output << veltrix::engine::AsText(bundle) << std::flush;
            if (!output) throw std::runtime_error(std::string(argv[i + 1]) + " cannot be written");
        }
    } catch (const std::exception& error) {
        std::cerr << "bundle_packer: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
