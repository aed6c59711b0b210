/*
 * Builds small PVR files in memory and loads them as textures, checking the result, the refusals
 * and the part that the graphics device plays. Picture makes a valid file, and a test may pass it
 * a function that spoils one header field. The file's length stays fixed, so a larger claim in the
 * header no longer matches the bytes that follow.
 */
#include <array>
#include <cstring>

#include "core/textures/PvrEngineExtensions.h"
#include "engine/render/Graphics.h"
#include "support/engine/RenderTest.h"

namespace veltrix::core {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using PvrTest = test::EngineTest;

/// An 8x4 ETC2 picture with two mip levels (16 and 8 bytes), after 3 bytes of metadata that start with 0x4D.
PVRImage Picture(void (*change)(PVRHeader&) = [](PVRHeader&) {}) {
    PVRHeader header{.version = PVRImage::kHeaderVersion,
                     .pixelFormat = PixelFormat::ETC2_RGB,
                     .height = 4,
                     .width = 8,
                     .mipMapCount = 2,
                     .metaDataSize = 3};
    change(header);
    // The 24 bytes are the two levels: 8x4 is two 4x4 blocks of 8 bytes, and 4x2 still takes one
    // whole block.
    Bytes file(PVRImage::kHeaderSize + 3 + 24);
    std::memcpy(file.data(), &header, sizeof header);
    file[PVRImage::kHeaderSize] = 0x4D;
    file[PVRImage::kHeaderSize + 3] = 0xAB;
    return PVRImage(file);
}

TEST_F(PvrTest, TheDataAfterTheMetadataBecomesTheTexture) {
    const TexturePtr texture = LoadIntoTexture(Picture());
    EXPECT_EQ(texture->Size(), Vec2(8, 4));
    EXPECT_EQ(texture->Format(), TextureFormat::Etc2Rgb);
    EXPECT_EQ(texture->MipCount(), 2);
    EXPECT_TRUE(texture->IsLinear());
    EXPECT_EQ(texture->Data()[0], 0xAB);

    // The metadata is what lies between the header and the texture data.
    const PVRImage picture = Picture();
    // Filled with ones so that the last byte shows that only three are copied.
    std::array<uint8_t, 4> metadata{1, 1, 1, 1};
    picture.GetMetaData(metadata);
    EXPECT_THAT(metadata, testing::ElementsAre(0x4D, 0, 0, 1));
    EXPECT_EQ(picture.GetMetaData().size(), 3u);
    EXPECT_EQ(picture.TextureDataOffset(), PVRImage::kHeaderSize + 3);
    EXPECT_THROW(picture.GetMetaData(std::span(metadata).first(2)), PvrException);

    EXPECT_NO_THROW(LoadIntoTexture(Picture(), *texture));
    // The size matches, but a texture made with the defaults is still refused as a target.
    EXPECT_THROW(LoadIntoTexture(Picture(), *Texture::Create(8, 4)), PvrException);
}

TEST_F(PvrTest, NothingInTheHeaderIsTrusted) {
    // The expected numbers follow from whole blocks. A height of 5 needs two rows of blocks, 32 +
    // 8 = 40 bytes; a third level adds one more block, 16 + 8 + 8 = 32; one more byte of metadata
    // leaves 23 of the 24.
    const std::pair<void (*)(PVRHeader&), const char*> cases[] = {
        {[](PVRHeader& header) { header.version = 0x50565203; }, "Not a little-endian PVR"},
        {[](PVRHeader& header) { header.pixelFormat = PixelFormat::DXT2; }, "Unsupported PixelFormat! DXT2"},
        {[](PVRHeader& header) { header.height = 5; }, "needs 40 bytes"},
        {[](PVRHeader& header) { header.mipMapCount = 3; }, "needs 32 bytes"},
        {[](PVRHeader& header) { header.metaDataSize = 4; }, "holds 23"},
        {[](PVRHeader& header) { header.metaDataSize = UINT32_MAX; }, "past the end"},
        {[](PVRHeader& header) { header.width = 0; }, "cannot be"},
        {[](PVRHeader& header) { header.width = UINT32_MAX; }, "cannot be"},
        {[](PVRHeader& header) { header.mipMapCount = UINT32_MAX; }, "cannot be"},
    };
    for (const auto& [change, message] : cases) {
        EXPECT_THAT([&] { LoadIntoTexture(Picture(change)); }, ThrowsMessage<PvrException>(HasSubstr(message)));
    }
    // Too short for a header, so the constructor itself throws, before any load.
    EXPECT_THROW(PVRImage(Bytes(51)), PvrException);
}

TEST_F(PvrTest, ARealDeviceTakesEtc2) {
    const test::OffscreenGraphics graphics;
    EXPECT_NO_THROW(LoadIntoTexture(Picture()));
}

struct PlainDevice final : NullDevice {
    bool Supports(TextureFormat format) const override { return format == TextureFormat::Rgba32; }
};

TEST_F(PvrTest, AFormatThatTheDeviceLacksIsNamed) {
    // The load is given no device, so this object must stay alive while it runs.
    const Graphics graphics(std::make_unique<PlainDevice>());
    EXPECT_THAT([] { LoadIntoTexture(Picture()); }, ThrowsMessage<PvrException>(HasSubstr("PixelFormat ETC2_RGB")));
}

}  // namespace
}  // namespace veltrix::core
