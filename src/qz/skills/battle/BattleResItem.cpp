/*
 * Reads the file or files behind one resource and turns them into kept bytes, clip data or an
 * atlas. load() picks the parts by kind, read() starts a loader for one part, and the loader's
 * answer goes to onRead() or, when it brings no bytes, to onFailed(), which reads again or gives
 * up. Loaded or given up, the item ends in finish(), which reports at most once through reported_.
 * The completion function may release the item, so code that runs after finish() must not touch
 * members unless it holds a reference, as loadAtlas() does.
 */
#include "qz/skills/battle/BattleResItem.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/files/File.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/image/ResFileLoader.h"
#include "qz/skills/battle/BattleResNeed.h"
#include "tarvix/XmlElement.h"

namespace qz::skills::battle {

using qz::common::Constants;
using qz::common::Debug;
using qz::common::image::ResFileLoader;

namespace {

// The text of a file, without a byte-order mark.
std::string_view textOf(const ::base::ByteArray& bytes)
{
    std::string_view text = bytes.view();
    // A text shorter than three bytes passes unchanged, because substr() then yields just what
    // there is. The view does not own the text, so callers parse or copy it while the bytes are
    // still held.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

} // namespace

BattleResItem::BattleResItem(std::int32_t type, std::string url) : type(type), resUrl(std::move(url)) {}

BattleResItem::~BattleResItem() = default;

void BattleResItem::load()
{
    switch (type) {
    case BattleResNeed::TYPE_BITMAP: loadBitmap(); break;
    case BattleResNeed::TYPE_XML: loadXml(); break;
    case BattleResNeed::TYPE_ATLAS: loadAtlas(); break;
    // Part::Xml serves here for its plain resUrl path in the trace; an atlas part would also go
    // through the loader clean-up in giveUp().
    default: giveUp(Part::Xml, "unknown kind " + std::to_string(type)); break;
    }
}

void BattleResItem::loadBitmap()
{
    read(Part::Bitmap);
}

void BattleResItem::loadXml()
{
    read(Part::Xml);
}

void BattleResItem::loadAtlas()
{
    const auto self = sharedAs<BattleResItem>(); // a half given up at once reports before the other starts
    read(Part::AtlasXml);
    // A missing description has already reported through giveUp(), so the image is then not read
    // at all.
    if (!reported_) read(Part::AtlasPng);
}

// For a base path "a/b" the atlas halves are "texture/a/b.xml" and "texture/a/b." plus the image
// extension; a bitmap or XML item uses resUrl as it stands.
std::string BattleResItem::pathOf(Part part) const
{
    switch (part) {
    case Part::AtlasXml: return "texture/" + resUrl + ".xml";
    case Part::AtlasPng: return "texture/" + resUrl + "." + Constants::imageExtension();
    default: return resUrl;
    }
}

std::shared_ptr<ResFileLoader>& BattleResItem::loaderOf(Part part)
{
    switch (part) {
    case Part::Bitmap: return bitmapCtfLoader;
    case Part::Xml: return xmlLoader;
    case Part::AtlasXml: return atlas_xmlLoader;
    default: return atlas_ctfLader;
    }
}

// Returned by reference, so that the decrement in onFailed() lasts from one retry to the next.
std::int32_t& BattleResItem::triesLeftOf(Part part)
{
    switch (part) {
    case Part::Bitmap: return bitmapFailedTimeLeft;
    case Part::Xml: return xmlFailTimeLeft;
    case Part::AtlasXml: return atlas_xmlFailTimeLeft;
    default: return atlas_pngFailTimeLeft;
    }
}

std::optional<platform::File> BattleResItem::bitmapLoadUrl() const
{
    return Constants::getSafeFile(pathOf(Part::Bitmap));
}
std::optional<platform::File> BattleResItem::xmlLoadUrl() const
{
    return Constants::getSafeFile(pathOf(Part::Xml));
}
std::optional<platform::File> BattleResItem::atlasXmlLoadUrl() const
{
    return Constants::getSafeFile(pathOf(Part::AtlasXml));
}
std::optional<platform::File> BattleResItem::atlasPngLoadUrl() const
{
    return Constants::getSafeFile(pathOf(Part::AtlasPng));
}

void BattleResItem::read(Part part)
{
    std::optional<platform::File> file;
    switch (part) {
    case Part::Bitmap: file = bitmapLoadUrl(); break;
    case Part::Xml: file = xmlLoadUrl(); break;
    case Part::AtlasXml: file = atlasXmlLoadUrl(); break;
    case Part::AtlasPng: file = atlasPngLoadUrl(); break;
    }
    // A missing file uses up no tries. The report then comes from within load(), before it
    // returns, so the caller must be ready for that.
    if (!file) {
        giveUp(part, "no such file");
        return;
    }
    auto& loader = loaderOf(part);
    loader = ::base::make<ResFileLoader>();
    loader->load(*file, ResFileLoader::Done(this, [this, part](const std::shared_ptr<::base::ByteArray>& bytes) {
        // Released before the result is handled: onFailed() may call read() again and store a new
        // loader in the same field, which a later reset would drop.
        loaderOf(part).reset();
        bytes ? onRead(part, bytes) : onFailed(part);
    }));
}

void BattleResItem::onRead(Part part, const std::shared_ptr<::base::ByteArray>& bytes)
{
    const std::string path = pathOf(part);
    switch (part) {
    case Part::Bitmap:
        Debug::qzTrace("///////战斗资源加载bmp/////// load ok " + path);
        ctfData = bytes;
        finish();
        return;
    case Part::Xml:
        Debug::qzTrace("///////战斗资源加载xml/////// load ok " + path);
        try {
            xml = tarvix::XmlElement::parse(textOf(*bytes));
        } catch (const ::base::Error& e) {
            // Unusable content goes to giveUp() and not to onFailed(), since the file itself was
            // read and reading it again would bring the same text.
            giveUp(part, e.message());
            return;
        }
        finish();
        return;
    case Part::AtlasXml:
        Debug::qzTrace("///////战斗资源加载atlas xml/////// load ok " + path);
        atlas_xml.assign(textOf(*bytes));
        atlas_xmlOk = true;
        // The halves may arrive in either order; the first only sets its flag, and the second
        // finds that flag and builds the atlas.
        if (atlas_pngOk) atlasOK();
        return;
    case Part::AtlasPng:
        Debug::qzTrace("///////战斗资源加载atlas image/////// load ok " + path);
        try {
            atlas_texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
        } catch (const ::base::Error& e) {
            giveUp(part, e.message());
            return;
        }
        atlas_pngOk = true;
        if (atlas_xmlOk) atlasOK();
        return;
    }
}

// The count starts at 3: the first two failures leave 2 and 1 and read again, the third leaves 0
// and gives the part up.
void BattleResItem::onFailed(Part part)
{
    auto& left = triesLeftOf(part);
    --left;
    Debug::qzTrace("///////战斗资源加载/////// load failed " + pathOf(part) + ", tries left " + std::to_string(left));
    if (left < 1) {
        giveUp(part, "three attempts failed");
        return;
    }
    read(part);
}

void BattleResItem::giveUp(Part part, const std::string& why)
{
    Debug::qzTrace("///////战斗资源加载/////// given up " + pathOf(part) + ": " + why);
    if (part == Part::AtlasXml || part == Part::AtlasPng) {
        // The other half is no longer wanted: its arrival would report nothing.
        for (Part other : {Part::AtlasXml, Part::AtlasPng}) {
            if (auto& loader = loaderOf(other)) {
                loader->close();
                loader.reset();
            }
        }
    }
    finish();
}

// When the atlas cannot be made, atlas_texture stays held, and clear() disposes of it later.
void BattleResItem::atlasOK()
{
    try {
        atlas = ::base::make<engine::textures::TextureAtlas>(atlas_texture, std::string_view(atlas_xml));
    } catch (const ::base::Error& e) {
        giveUp(Part::AtlasXml, e.message());
        return;
    }
    atlas_texture.reset(); // the atlas holds it now
    atlas_xml.clear();
    finish();
}

void BattleResItem::finish()
{
    if (reported_) return;
    // Set before the call, so that nothing the completion function sets off can make the item
    // report twice.
    reported_ = true;
    if (_okFunc) _okFunc();
}

// The texture is disposed of here only when no atlas took it over; after atlasOK() the atlas
// answers for it. The flags and try counters keep their values, so an item that has reported stays
// silent even if it is loaded again.
void BattleResItem::clear()
{
    if (atlas) atlas->dispose();
    atlas.reset();
    if (atlas_texture) atlas_texture->dispose();
    atlas_texture.reset();
    if (ctfData) ctfData->clear();
    ctfData.reset();
    xml.reset();
    atlas_xml.clear();
    for (Part part : {Part::Xml, Part::AtlasXml, Part::AtlasPng, Part::Bitmap}) {
        if (auto& loader = loaderOf(part)) {
            loader->close();
            loader.reset();
        }
    }
    _okFunc = {};
}

} // namespace qz::skills::battle
