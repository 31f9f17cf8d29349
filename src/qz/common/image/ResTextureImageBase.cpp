/*
 * Takes a picture from its id to a shown sub-texture. loadImage finds the pool and its need for
 * the file path: a loaded need is shown at once, an unfinished one takes the picture onto its
 * waiting list. The picture chosen to load reads both files through startLoad and joins them in
 * loadOk, which gives the atlas to the need; loadFailed is the other way out. While the pool
 * lives, both report to it so that its queue goes on. atlasOK then shows the sub-texture, whose
 * name comes through datType, datobj and textureStr.
 */
#include "qz/common/image/ResTextureImageBase.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "platform/files/File.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResFileLoader.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/common/image/ResTexturePoolItem.h"
#include "qz/common/image/ResTexturePoolNeed.h"

namespace qz::common::image {

using engine::textures::TextureAtlas;

ResTextureImageBase::ResTextureImageBase(Key, std::int32_t id, std::int32_t poolId) : poolId_(poolId), id_(id) {}

ResTextureImageBase::~ResTextureImageBase()
{
    // The loop's timer shares the loader and can outlive the picture, so a pending read is closed
    // here to keep its callback from reaching a destroyed picture.
    if (xmlLoader_) xmlLoader_->close();
    if (ctfLoader_) ctfLoader_->close();
}

std::shared_ptr<ResTexturePoolItem> ResTextureImageBase::poolItem() const
{
    // A released pool counts as gone, so a late load result or a dispose leaves it alone.
    auto item = poolitem_.lock();
    return item && !item->released() ? item : nullptr;
}

void ResTextureImageBase::loadImage()
{
    auto& pools = ResTexturePool::getInstance();
    std::shared_ptr<ResTexturePoolItem> item;
    if (poolId_ != -1) item = pools.getPoolByIndex(poolId_);
    if (!item) item = pools.currentPool();
    poolitem_ = item;

    // Path and pool are stored before addNeed, because that call can start the load and fail at
    // once, and loadFailed finds the need through both.
    loadPath_ = filePath();
    if (!loadPath_) {
        // Nothing names a file for this picture: it stays empty, as after a failed load.
        Debug::qzTrace("ResTextureImageBase: no picture file for id " + std::to_string(id_));
        flatten();
        return;
    }
    const auto self = sharedAs<ResTextureImageBase>();
    if (auto need = item->getNeed(*loadPath_)) {
        need_ = need;
        switch (need->state()) {
        case ResTexturePoolNeed::STATE_OK:
            atlas_ = need->atlas();
            atlasOK();
            return;
        case ResTexturePoolNeed::STATE_FAILED: flatten(); return;
        default: need->addNeed(self); return;
        }
    }
    need_ = item->addNeed(*loadPath_, self);
}

void ResTextureImageBase::loadImageNow()
{
    Debug::qzTrace("pool开始加载一个新图片");
    xmlOK_ = pngOK_ = false;
    xmlTriesLeft_ = pngTriesLeft_ = 3;
    pngBytes_.reset();
    xmlText_.clear();
    auto xml = Constants::getSafeFile("texture/" + *loadPath_ + ".xml");
    auto png = Constants::getSafeFile("texture/" + *loadPath_ + "." + Constants::imageExtension());
    // Without both files the load ends inside this very call and uses up no tries, so callers must
    // be ready for the failure report before it returns.
    if (!xml || !png) {
        Debug::qzTrace("ResTextureImageBase: no picture file texture/" + *loadPath_);
        loadFailed();
        return;
    }
    xmlFile_ = std::make_shared<platform::File>(*xml);
    pngFile_ = std::make_shared<platform::File>(*png);
    startLoad(true);
    startLoad(false);
}

void ResTextureImageBase::startLoad(bool xml)
{
    auto loader = base::make<ResFileLoader>();
    (xml ? xmlLoader_ : ctfLoader_) = loader;
    if (xml) {
        loader->load(*xmlFile_, ResFileLoader::Done(this, [this](const std::shared_ptr<base::ByteArray>& bytes) {
            bytes ? onXml(bytes) : onFailed(true);
        }));
    } else {
        loader->load(*pngFile_, ResFileLoader::Done(this, [this](const std::shared_ptr<base::ByteArray>& bytes) {
            bytes ? onPng(bytes) : onFailed(false);
        }));
    }
}

void ResTextureImageBase::onXml(const std::shared_ptr<base::ByteArray>& bytes)
{
    Debug::qzTrace("ResTextureImageBase xml load complete: " + *loadPath_);
    xmlLoader_.reset();
    xmlOK_ = true;
    std::string_view text = bytes->view();
    // A leading three-byte UTF-8 mark is dropped before the text is kept; a text shorter than
    // three bytes simply does not match.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    xmlText_.assign(text);
    if (pngOK_) {
        loadOk();
    } else {
        Debug::qzTrace("ResTexutreImageBase png/ctf 还没有加完，等待 Png/ctf 加载完成");
    }
}

// Keeps the image bytes undecoded until the description is there too. Whichever of onXml and onPng
// comes second finds the other's flag set and calls loadOk, so it runs once per load.
void ResTextureImageBase::onPng(const std::shared_ptr<base::ByteArray>& bytes)
{
    Debug::qzTrace("ResTextureImageBase LoadComplete png/ctf:" + *loadPath_);
    ctfLoader_.reset();
    pngOK_ = true;
    pngBytes_ = bytes;
    if (xmlOK_) {
        Debug::qzTrace("ResTexutreImageBase xml已经加完了，通知上层" + *loadPath_);
        loadOk();
    } else {
        Debug::qzTrace("ResTexutreImageBase xml 还没有加完，等待 xml 加载完成" + *loadPath_);
    }
}

void ResTextureImageBase::onFailed(bool xml)
{
    auto& left = xml ? xmlTriesLeft_ : pngTriesLeft_;
    (xml ? xmlLoader_ : ctfLoader_).reset();
    // The count goes 3, 2, 1, 0: the first two failures read the same file again, the third ends
    // the load for both files.
    --left;
    Debug::qzTrace("ResTextureImageBase load failed: texture/" + *loadPath_ + (xml ? ".xml" : ".ctf") +
                   ", tries left " + std::to_string(left));
    if (left < 1) {
        loadFailed();
        return;
    }
    startLoad(xml);
}

void ResTextureImageBase::loadOk()
{
    const auto self = sharedAs<ResTextureImageBase>(); // the need lets go of its loading picture below
    auto bytes = std::move(pngBytes_);
    pngBytes_.reset();
    const std::string xml = std::move(xmlText_);
    xmlText_.clear();
    const auto item = poolItem();
    const auto need = item ? item->getNeed(*loadPath_) : nullptr;
    if (!need) return; // the pool was released meanwhile: nothing is made

    std::shared_ptr<TextureAtlas> atlas;
    try {
        auto texture = engine::textures::Texture::fromCtfData(bytes, 1, false, nullptr);
        try {
            atlas = base::make<TextureAtlas>(texture, std::string_view(xml));
        } catch (...) {
            // The texture has no owner until the atlas is built, so when the description is
            // unusable it is disposed here before the error goes on to the outer handler, which
            // fails the picture.
            texture->dispose();
            throw;
        }
    } catch (const base::Error& e) {
        Debug::qzTrace("ResTextureImageBase: picture texture/" + *loadPath_ + " unusable: " + e.message());
        loadFailed();
        return;
    }
    atlas_ = atlas;
    // The atlas goes in before the state, and the state before the notice: a picture made during
    // notifyAllOK finds STATE_OK and takes the atlas straight from the need. The pool hears last
    // and then starts its next file.
    need->setAtlas(atlas);
    need->setState(ResTexturePoolNeed::STATE_OK);
    need->notifyAllOK();
    item->handlerOneNeedLoadOk();
}

void ResTextureImageBase::loadFailed()
{
    const auto self = sharedAs<ResTextureImageBase>();
    cancelLoad();
    const auto item = poolItem();
    const auto need = item && loadPath_ ? item->getNeed(*loadPath_) : nullptr;
    // A need already marked failed is not reported again; a second report would make the pool move
    // on while another file may be loading.
    if (!need || need->state() == ResTexturePoolNeed::STATE_FAILED) return;
    need->setState(ResTexturePoolNeed::STATE_FAILED);
    need->notifyAllFailed();
    item->handlerOneNeedLoadOk();
}

void ResTextureImageBase::cancelLoad()
{
    // Dropping the reference alone would not stop the read: the timer still holds the loader, and
    // its result would arrive.
    if (xmlLoader_) xmlLoader_->close();
    if (ctfLoader_) ctfLoader_->close();
    xmlLoader_.reset();
    ctfLoader_.reset();
    pngBytes_.reset();
    xmlText_.clear();
    xmlOK_ = pngOK_ = false;
}

void ResTextureImageBase::dispose()
{
    const auto self = sharedAs<ResTextureImageBase>();
    if (image_) {
        // image_ is emptied before the child is taken out, so width and height give the predicted
        // size from here on and do not read the disposed image.
        auto image = std::move(image_);
        image_.reset();
        removeChild(image);
        image->dispose();
    }
    // Read before cancelLoad, which clears both loaders. The pool must hear that a running load
    // was dropped, or its loading mark would stay set and hold up the files queued behind it.
    const bool wasLoading = xmlLoader_ || ctfLoader_;
    cancelLoad();
    if (const auto need = need_.lock()) {
        const bool loader = need->removeImage(*this);
        if (loader || wasLoading) {
            if (const auto item = poolItem()) item->loadingImageGone(need);
        }
    }
    need_.reset();
    Sprite::dispose();
}

double ResTextureImageBase::width() const
{
    return image_ ? image_->texture()->width() : predictWidth();
}

double ResTextureImageBase::height() const
{
    return image_ ? image_->texture()->height() : predictHeight();
}

base::Point ResTextureImageBase::globelPoint()
{
    if (!globalpoint_) globalpoint_ = localToGlobal(base::Point{0, 0});
    return *globalpoint_;
}

void ResTextureImageBase::flattenParent()
{
    if (auto* sprite = dynamic_cast<engine::display::Sprite*>(parent())) sprite->flatten();
}

const base::Value& ResTextureImageBase::datobj()
{
    if (!datobjDone_) {
        // Marked done before reading, so a missing record is looked up only once; setDatobj sets
        // the same mark, which keeps the table from replacing its record.
        datobjDone_ = true;
        datobj_ = readRecord();
    }
    return datobj_;
}

base::Value ResTextureImageBase::readRecord()
{
    const auto& table = datType();
    if (!table) return {};
    try {
        return dat::DatTool::getDatObj(*table, base::Value(id_));
    } catch (const base::Error& e) {
        Debug::qzTrace("ResTextureImageBase: no record " + std::to_string(id_) + " in " + *table + ": " + e.message());
        return {};
    }
}

base::Value ResTextureImageBase::itemsEntry(const std::string& table) const
{
    try {
        dat::DatTool::getDatFileObj(table);
        const base::Value items = dat::DatTool::getDatObj(table, base::Value("items"));
        const std::string key = std::to_string(id_);
        if (items.isObject() && items.has(key)) return items.get(key);
    } catch (const base::Error& e) {
        Debug::qzTrace("ResTextureImageBase: no items of " + table + ": " + e.message());
    }
    return {};
}

// The name is settled at the first call, found or not: a record passed to setDatobj after that
// changes datobj but not this text.
const std::optional<std::string>& ResTextureImageBase::textureStr()
{
    if (!textureStrDone_) {
        textureStrDone_ = true;
        const auto path = textureStrPath();
        const base::Value value = QZUtil::getFromObject(datobj(), path ? base::Value(*path) : base::Value());
        if (!value.isNullish()) textureStr_ = value.toString();
    }
    return textureStr_;
}

const std::optional<std::string>& ResTextureImageBase::datType()
{
    if (!datTypeDone_) {
        datTypeDone_ = true;
        datType_ = createDatType();
    }
    return datType_;
}

std::optional<std::string> ResTextureImageBase::createItemType() const
{
    return enums::ItemType::getItemTypeByItemid(id_);
}

void ResTextureImageBase::atlasOK()
{
    // Calling again once the image exists changes nothing. Without a name or a matching
    // sub-texture the picture keeps its predicted size and is not flattened here.
    if (!atlas_ || image_) return;
    const auto& name = textureStr();
    if (!name) return;
    auto texture = atlas_->findTexture(*name);
    if (!texture) return;
    image_ = base::make<engine::display::Image>(std::move(texture));
    addChild(image_);
    flatten();
}

} // namespace qz::common::image
