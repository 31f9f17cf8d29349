/*
 * Turns PNG and JPEG bytes into bitmaps and bitmaps into PNG bytes. decode looks at the leading
 * bytes and passes the data to one of two decoders, each of which reads the header, checks the
 * dimensions and then allocates pixels. The PNG paths test return values, while the JPEG path gets
 * its errors through a long jump to a single cleanup point. Library failures leave as exceptions
 * once the library's state has been released.
 */
#include "platform/bitmap/ImageCodec.h"

#include "base/Error.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <jpeglib.h>

namespace platform {
namespace {

void checkSize(uint64_t width, uint64_t height, const char* kind)
{
    // The sides arrive as 64-bit values, so the product of two 32-bit sides cannot wrap round and
    // slip under the pixel limit.
    if (width < 1 || height < 1 || width > uint64_t(BitmapData::kMaxSide) || height > uint64_t(BitmapData::kMaxSide) ||
        width * height > uint64_t(BitmapData::kMaxPixels))
        throw base::ArgumentError(std::string(kind) + " picture of " + std::to_string(width) + " x " +
                                  std::to_string(height) + " pixels is too large for a bitmap");
}

// libjpeg reports errors through a callback that must not return: it jumps back to the decoder.
struct JpegError {
    // Must stay the first member: the callbacks get a pointer to mgr and cast it back to the whole
    // JpegError.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr cinfo)
{
    // The text is formatted before the jump because the handler in decodeJpeg puts err.message
    // into its exception.
    auto* err = reinterpret_cast<JpegError*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Takes the place of libjpeg's default handler, which would print warnings to stderr.
void jpegSilence(j_common_ptr, int) {}

// Progressive pictures can hold thousands of tiny scans that each cost a full pass; stop early.
struct JpegProgress {
    jpeg_progress_mgr mgr;
};

void jpegProgress(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        // The library calls this monitor repeatedly as it works, so a file is given up on reaching
        // scan 101, however many more follow.
        if (d->input_scan_number > 100) {
            auto* err = reinterpret_cast<JpegError*>(cinfo->err);
            std::snprintf(err->message, sizeof err->message, "too many progressive scans");
            std::longjmp(err->jump, 1);
        }
    }
}

} // namespace

bool ImageCodec::isPng(std::span<const uint8_t> b)
{
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The size test comes first so that memcmp does not read past the end of a short input.
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}

bool ImageCodec::isJpeg(std::span<const uint8_t> b)
{
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

BitmapData ImageCodec::decode(std::span<const uint8_t> bytes)
{
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return decodeJpeg(bytes);
    throw base::ArgumentError("The data is neither a PNG nor a JPEG picture");
}

BitmapData ImageCodec::decodePng(std::span<const uint8_t> bytes)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw base::ArgumentError(std::string("Bad PNG picture: ") + image.message);
    // Read now, because image.format is overwritten below with the wanted output layout.
    bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    try {
        checkSize(image.width, image.height, "PNG");
    } catch (...) {
        // After a successful begin the image owns libpng's read state, which has to be released
        // before the exception goes on.
        png_image_free(&image);
        throw;
    }
    // BGRA bytes in memory are native-endian 0xAARRGGBB words: the bitmap's own layout.
    image.format = PNG_FORMAT_BGRA;
    BitmapData bitmap(int(image.width), int(image.height), alpha, 0);
    // The row stride is width * 4 because this format has four one-byte components per pixel; a 10
    // pixel row takes 40 bytes. A successful finish releases the read state itself.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels(), int(image.width) * 4, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw base::ArgumentError("Bad PNG picture: " + message);
    }
    return bitmap;
}

BitmapData ImageCodec::decodeJpeg(std::span<const uint8_t> bytes)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    JpegProgress progress;
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegErrorExit;
    err.mgr.emit_message = jpegSilence;
    err.message[0] = 0;
    // Nothing with a destructor lives between here and the jumps back.
    std::vector<uint8_t>* volatile rows = nullptr;
    // setjmp returns 0 at first and 1 after a jump, so this block is the one cleanup for errors in
    // any later library call. rows is volatile because it is assigned after setjmp, and an
    // ordinary local would have an indeterminate value here; it is null if the failure came before
    // the allocation.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete rows;
        throw base::ArgumentError(std::string("Bad JPEG picture: ") + err.message);
    }
    jpeg_create_decompress(&cinfo);
    // Set after jpeg_create_decompress, which clears the structure except for a few fields such as
    // err.
    progress.mgr.progress_monitor = jpegProgress;
    cinfo.progress = &progress.mgr;
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width < 1 || cinfo.image_height < 1 || cinfo.image_width > unsigned(BitmapData::kMaxSide) ||
        cinfo.image_height > unsigned(BitmapData::kMaxSide) ||
        uint64_t(cinfo.image_width) * cinfo.image_height > uint64_t(BitmapData::kMaxPixels)) {
        std::snprintf(err.message, sizeof err.message, "a picture of %u x %u pixels is too large for a bitmap",
                      cinfo.image_width, cinfo.image_height);
        // Jumping to the handler above, instead of throwing here, makes it destroy the
        // decompressor as for the library's own errors.
        std::longjmp(err.jump, 1);
    }
    cinfo.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    int width = int(cinfo.output_width), height = int(cinfo.output_height);
    rows = new std::vector<uint8_t>(size_t(width) * size_t(height) * 4);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and gives the row's
    // offset: in a picture 10 wide, row 3 starts at byte 120.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rows->data() + size_t(cinfo.output_scanline) * size_t(width) * 4;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    // From here on no library call can jump back, so objects with destructors may be created
    // again.
    jpeg_destroy_decompress(&cinfo);

    BitmapData bitmap(width, height, false, 0);
    std::memcpy(bitmap.pixels(), rows->data(), rows->size());
    delete rows;
    // Every alpha is already 0xFF: the decoder fills the fourth byte.
    return bitmap;
}

std::vector<uint8_t> ImageCodec::encodePng(const BitmapData& bitmap)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bitmap.width());
    image.height = png_uint_32(bitmap.height());
    image.format = PNG_FORMAT_BGRA;
    const uint32_t* pixels = bitmap.pixels();
    // Compressed once, into room for the worst case (the pixels stored uncompressed): asking for
    // the size first would compress the picture twice.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> out(size);
    // size goes in as the capacity of out and comes back as the number of bytes written. A row
    // stride of 0 means the rows are packed without gaps.
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr))
        throw base::Error(std::string("Cannot write PNG: ") + image.message);
    out.resize(size);
    out.shrink_to_fit();
    return out;
}

void ImageCodec::writePng(const BitmapData& bitmap, const std::string& path)
{
    // Encoding comes before the file is opened, so a failed encoding does not truncate a file
    // already at that path.
    std::vector<uint8_t> bytes = encodePng(bitmap);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closed before the test so that an error in flushing the last buffered bytes is seen too.
    file.close();
    if (!file) throw base::IOError("Cannot write " + path);
}

} // namespace platform
