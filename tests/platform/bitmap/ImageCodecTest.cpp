/*
 * Encodes and decodes small pictures and checks that damaged or oversized ones are refused with a
 * fitting message. Sources are built in memory: rgbPng and jpeg give complete files of a single
 * colour, and the bad cases are made from these by cutting them short or overwriting the size in
 * the header. The refusal helper turns a rejected decode into its message, so that the bad inputs
 * can be listed in one table.
 */
#include "platform/bitmap/ImageCodec.h"

#include "base/Error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

// The tests make their own pictures with the system codecs, so that no binary fixture is needed.
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

using platform::BitmapData;
using platform::ImageCodec;

namespace {

std::vector<uint8_t> rgbPng(int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    std::vector<uint8_t> rgb;
    for (int i = 0; i < w * h; ++i)
        rgb.insert(rgb.end(), {r, g, b});
    png_image image;
    // libpng expects its image struct to be cleared, with the version set, before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // This call only measures. The second one writes the file and sets the size to the bytes used,
    // to which the buffer is then trimmed. A row stride of 0 means tightly packed rows.
    png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr);
    std::vector<uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, rgb.data(), 0, nullptr);
    out.resize(size);
    return out;
}

std::vector<uint8_t> jpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error handler has to be in place before the compressor is created, since creating it can
    // already report errors.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates one itself and leaves it to the caller to
    // free. Pointer and size are final only after jpeg_finish_compress, so the bytes are copied
    // out after that.
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; the quality comes later
    // because the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row;
    for (int i = 0; i < w; ++i)
        row.insert(row.end(), {r, g, b});
    // The rows are all alike, so one buffer serves for each scanline.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&cinfo);
    std::free(mem);
    return out;
}

// Rewrites the size in a PNG's header chunk, with a valid checksum.
void setPngSize(std::vector<uint8_t>& png, uint32_t w, uint32_t h)
{
    uint8_t* ihdr = png.data() + 12; // "IHDR" after the signature and the chunk length
    for (int i = 0; i < 4; ++i) {
        ihdr[4 + i] = uint8_t(w >> (24 - 8 * i));
        ihdr[8 + i] = uint8_t(h >> (24 - 8 * i));
    }
    // The checksum covers the 4 type bytes and the 13 data bytes, and is stored right behind them.
    // With a stale one the picture could be refused as damaged before its size matters.
    uint32_t crc = uint32_t(crc32(0, ihdr, 17));
    for (int i = 0; i < 4; ++i)
        ihdr[17 + i] = uint8_t(crc >> (24 - 8 * i));
}

// An empty result means that the bytes were accepted. Exceptions of another type are not caught
// and fail the test.
std::string refusal(const std::vector<uint8_t>& bytes)
{
    try {
        ImageCodec::decode(bytes);
    } catch (const base::ArgumentError& e) {
        return e.message();
    }
    return "";
}

} // namespace

TEST(ImageCodec, PngRoundTripKeepsStraightAlpha)
{
    BitmapData b(3, 2, true, 0);
    const uint32_t px[6] = {0xFFFF0000, 0x80FF8000, 0x00000000, 0x01FFFFFF, 0xFF0000FF, 0x7F102030};
    // Relies on the pixels lying row after row without gaps, so px[i] is the pixel at (i % 3, i /
    // 3).
    std::memcpy(b.pixels(), px, sizeof px);
    auto png = ImageCodec::encodePng(b);
    EXPECT_TRUE(ImageCodec::isPng(png));
    BitmapData back = ImageCodec::decode(png);
    EXPECT_TRUE(back.transparent());
    ASSERT_EQ(back.width(), 3);
    ASSERT_EQ(back.height(), 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(back.getPixel32(i % 3, i / 3), px[i]) << i;
}

TEST(ImageCodec, PngWithoutAlphaIsOpaque)
{
    BitmapData b = ImageCodec::decodePng(rgbPng(4, 3, 10, 20, 30));
    EXPECT_FALSE(b.transparent());
    // 10, 20 and 30 are 0x0A, 0x14 and 0x1E; the alpha is filled in as 0xFF.
    EXPECT_EQ(b.getPixel32(3, 2), 0xFF0A141Eu);
}

TEST(ImageCodec, JpegDecodesOpaque)
{
    auto bytes = jpeg(16, 8, 200, 40, 90);
    EXPECT_TRUE(ImageCodec::isJpeg(bytes));
    BitmapData b = ImageCodec::decode(bytes);
    EXPECT_FALSE(b.transparent());
    EXPECT_EQ(b.width(), 16);
    EXPECT_EQ(b.height(), 8);
    uint32_t p = b.getPixel32(7, 4);
    EXPECT_EQ(p >> 24, 0xFFu);
    // JPEG is lossy, so the colour may be off by a few levels even in an even picture.
    EXPECT_NEAR(int((p >> 16) & 0xFF), 200, 4);
    EXPECT_NEAR(int((p >> 8) & 0xFF), 40, 4);
    EXPECT_NEAR(int(p & 0xFF), 90, 4);
}

TEST(ImageCodec, RefusesDamagedAndOversizedPictures)
{
    auto png = rgbPng(2, 2, 1, 2, 3);
    // The signature and header chunk take 33 bytes, so the size can still be read and the data
    // after it is what is missing.
    auto cutPng = std::vector<uint8_t>(png.begin(), png.begin() + 40);
    auto hugePng = png;
    setPngSize(hugePng, 9000, 9000);
    auto widePng = png;
    // 8191 * 2049 is 16,783,359 pixels.
    setPngSize(widePng, 8191, 2049); // within each side but past the pixel count
    auto jpg = jpeg(8, 8, 0, 0, 0);
    // The start is intact, so the bytes are still recognised as a JPEG and fail as a bad one, not
    // as an unknown format.
    auto cutJpg = std::vector<uint8_t>(jpg.begin(), jpg.begin() + 30);
    auto hugeJpg = jpg;
    // The frame header (FFC0) holds the height, then the width, big-endian.
    for (size_t i = 0; i + 8 < hugeJpg.size(); ++i) {
        // After the two marker bytes come a two-byte length and one byte of precision, which puts
        // the height at offset 5 and the width at 7. 0x7FFF is 32767. The loop bound keeps the
        // last write inside the file.
        if (hugeJpg[i] == 0xFF && hugeJpg[i + 1] == 0xC0) {
            hugeJpg[i + 5] = 0x7F;
            hugeJpg[i + 6] = 0xFF;
            hugeJpg[i + 7] = 0x7F;
            hugeJpg[i + 8] = 0xFF;
            break;
        }
    }
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"empty", {}, "neither a PNG nor a JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "neither a PNG nor a JPEG"},
        {"cut PNG", cutPng, "Bad PNG picture"},
        {"9000 x 9000 PNG", hugePng, "too large for a bitmap"},
        {"8191 x 2049 PNG", widePng, "too large for a bitmap"},
        {"cut JPEG", cutJpg, "Bad JPEG picture"},
        {"32767 x 32767 JPEG", hugeJpg, "too large for a bitmap"},
    };
    for (const Case& c : cases) {
        std::string m = refusal(c.bytes);
        EXPECT_NE(m.find(c.message), std::string::npos) << c.what << ": \"" << m << "\"";
    }
}

TEST(ImageCodec, WritesPngFiles)
{
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("qz_png_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    BitmapData b(2, 2, true, 0x80102030);
    ImageCodec::writePng(b, (dir / "a.png").string());
    std::ifstream in(dir / "a.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ImageCodec::decodePng(bytes).getPixel32(1, 1), 0x80102030u);
    // Writing does not create a missing directory; it fails with an IOError.
    EXPECT_THROW(ImageCodec::writePng(b, (dir / "missing" / "a.png").string()), base::IOError);
    std::filesystem::remove_all(dir);
}
