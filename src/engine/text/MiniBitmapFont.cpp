#include "engine/text/MiniBitmapFont.h"

#include "base/ByteArray.h"
#include "base/Rectangle.h"
#include "engine/textures/Texture.h"
#include "minifont/MiniFontData.h"
#include "platform/bitmap/BitmapData.h"

namespace engine::text {

static_assert(minifont::MiniFontData::kSheetWidth == MiniBitmapFont::BITMAP_WIDTH);
static_assert(minifont::MiniFontData::kSheetHeight == MiniBitmapFont::BITMAP_HEIGHT);

std::shared_ptr<textures::Texture> MiniBitmapFont::texture()
{
    auto bitmap = std::make_shared<platform::BitmapData>(BITMAP_WIDTH, BITMAP_HEIGHT, true, 0xFFFFFFFF);
    base::ByteArray bytes;
    bytes.writeBytes(minifont::MiniFontData::kSheetZlib, minifont::MiniFontData::kSheetZlibSize);
    bytes.uncompress();
    bitmap->setPixels(base::Rectangle(0, 0, BITMAP_WIDTH, BITMAP_HEIGHT), bytes);
    return textures::Texture::fromBitmapData(bitmap, false, false, 1);
}

std::string_view MiniBitmapFont::xml()
{
    return minifont::MiniFontData::kXml;
}

} // namespace engine::text
