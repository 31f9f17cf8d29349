/*
 * Builds raw CTF textures from bitmaps and checks rendered shots against golden PNG files. The
 * golden check decodes the stored picture, counts differing pixels with comparePictures and turns
 * the count into a GoogleTest result. Two environment variables steer it all: one makes a GPU
 * context mandatory, the other rewrites the golden files.
 */
#include "support/Pictures.h"

#include "base/Error.h"
#include "platform/bitmap/ImageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace testing_render {

bool gpuRequired()
{
    // getenv gives null for an unset variable, which must not reach the std::string constructor.
    const char* v = std::getenv("QZ_GPU_TESTS");
    return v && std::string(v) == "required";
}

std::shared_ptr<base::ByteArray> rawCtf(const platform::BitmapData& bitmap)
{
    // Finds the smallest exponents whose powers reach the sides: 128 gives 7 and passes, while 100
    // also gives 7 but fails the check below, as 128 is not 100.
    int log2w = 0, log2h = 0;
    while ((1 << log2w) < bitmap.width()) ++log2w;
    while ((1 << log2h) < bitmap.height()) ++log2h;
    if ((1 << log2w) != bitmap.width() || (1 << log2h) != bitmap.height())
        throw base::ArgumentError("rawCtf: the bitmap's sides must be powers of two");
    const std::uint32_t levelBytes = std::uint32_t(bitmap.width()) * std::uint32_t(bitmap.height()) * 4;
    // The three bytes after the signature hold the length and stay zero until the whole content is
    // known.
    std::string bytes = {'C', 'T', 'F', 0, 0, 0, 0, char(log2w), char(log2h), 1};
    // The level's size goes before its pixels, highest byte first.
    for (int shift : {24, 16, 8, 0}) bytes.push_back(char(levelBytes >> shift));
    const std::uint32_t* px = bitmap.pixels();
    for (int i = 0; i < bitmap.width() * bitmap.height(); ++i) {
        const std::uint32_t p = px[i];
        bytes.push_back(char(p & 0xFF));         // blue
        bytes.push_back(char((p >> 8) & 0xFF));  // green
        bytes.push_back(char((p >> 16) & 0xFF)); // red
        bytes.push_back(char(p >> 24));          // alpha
    }
    // The length counts what follows the six bytes of signature and length. A 4 x 2 bitmap has 32
    // pixel bytes, so 46 in all and 40 here. Three bytes hold lengths below 2^24.
    const std::size_t after = bytes.size() - 6;
    bytes[3] = char(after >> 16);
    bytes[4] = char(after >> 8);
    bytes[5] = char(after);
    return std::make_shared<base::ByteArray>(bytes);
}

PictureDifference comparePictures(const platform::BitmapData& a, const platform::BitmapData& b, int tolerance)
{
    PictureDifference d;
    // Pictures of different sizes are not compared pixel by pixel: all of `a` counts as off.
    if (a.width() != b.width() || a.height() != b.height()) {
        d.pixelsOff = long(a.width()) * a.height();
        d.largest = 255;
        return d;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            // A pixel is judged by its worst channel, and alpha is ignored. 0x102030 against
            // 0x122430 differs by 2, 4 and 0, so it is off at tolerance 3 but not at 4.
            int worst = 0;
            for (int shift : {16, 8, 0})
                worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
            d.largest = std::max(d.largest, worst);
            if (worst > tolerance) ++d.pixelsOff;
        }
    }
    return d;
}

void expectMatchesGolden(const platform::BitmapData& shot, const std::string& pathFromSourceRoot, int tolerance,
                         long maxPixelsOff)
{
    const std::filesystem::path golden = std::filesystem::path(QZ_SOURCE_DIR) / pathFromSourceRoot;
    const char* update = std::getenv("QZ_UPDATE_GOLDEN");
    if ((update && std::string(update) == "1") || !std::filesystem::exists(golden)) {
        std::filesystem::create_directories(golden.parent_path());
        platform::ImageCodec::writePng(shot, golden.string());
        // FAIL() returns from this function, so a golden just written is not compared with the
        // shot it came from.
        FAIL() << "Wrote " << golden.string() << ": look at it, then run again";
    }
    std::ifstream in(golden, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const platform::BitmapData expected = platform::ImageCodec::decodePng(bytes);
    const PictureDifference diff = comparePictures(shot, expected, tolerance);
    // EXPECT_LE lets the function go on after a failure, which the saving of the shot below relies
    // on.
    EXPECT_LE(diff.pixelsOff, maxPixelsOff) << golden.filename().string() << ": largest difference " << diff.largest;
    if (diff.pixelsOff > maxPixelsOff)
        platform::ImageCodec::writePng(shot, (std::filesystem::temp_directory_path() / golden.filename()).string());
}

} // namespace testing_render
