#pragma once
// A per-id picture (item, hero, skill, gem, ninja-way item) shown from a small atlas of its own,
// loaded only when a picture first needs it. The atlas is the description "texture/" + filePath +
// ".xml" and its image "texture/" + filePath + ".ctf" under the content folder; the picture's
// record in a game data table names the sub-texture to show.
//
// A picture is made with its id and a texture-pool index (-1: the current pool) and starts at
// once: it registers with its pool, which loads each file once per pool, one file at a time, and
// gives the atlas to every picture waiting for it. Until then the picture reports its predicted
// size (100 x 100). A picture made after its file loaded in the same pool is shown at once; one
// made after its file failed there stays empty.
//
// Loading (done by the first picture waiting for a file, on behalf of all): both files are read
// at once and arrive in either order; each is tried at most 3 times; a file that does not exist
// fails the picture at once. An atlas description or image that cannot be made into an atlas
// fails the picture too. dispose() stops a load the picture runs (the next waiting picture takes
// it over) and takes the picture out of its pool's waiting list.
//
// The kinds (ResPicture) name the table, the file path and the path of the sub-texture name in the
// record; they are made through their own create(id, poolId).
//
// Ownership: holds the image that shows the sub-texture; the atlas belongs to the pool.
#include "base/Point.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace base {
class ByteArray;
}
namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace platform {
class File;
}

namespace qz::common::image {

class ResFileLoader;
class ResTexturePoolItem;
class ResTexturePoolNeed;

class ResTextureImageBase : public engine::display::Sprite {
protected:
    // Only create() makes pictures, so that every one is registered once it is whole.
    class Key {
        friend class ResTextureImageBase;
        Key() = default;
    };

public:
    ResTextureImageBase(Key, std::int32_t id, std::int32_t poolId);
    ~ResTextureImageBase() override;

    // Makes a picture of kind T and registers it with its pool.
    template <class T>
    static std::shared_ptr<T> create(std::int32_t id, std::int32_t poolId)
    {
        auto picture = std::make_shared<T>(Key{}, id, poolId);
        picture->loadImage();
        return picture;
    }

    void dispose() override;
    double width() const override;
    double height() const override;
    virtual double predictWidth() const { return 100; }
    virtual double predictHeight() const { return 100; }

    // Registers the picture with its pool item (done by create()).
    void loadImage();
    // Loads the two files; called by the pool need on its first waiting picture.
    void loadImageNow();
    // Stops the load this picture runs, if any, without reporting it.
    void cancelLoad();

    // The stage position of the picture's origin at the first read, kept afterwards.
    base::Point globelPoint();
    std::int32_t id() const { return id_; }
    std::int32_t poolId() const { return poolId_; }
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas() const { return atlas_; }
    void setAtlas(std::shared_ptr<engine::textures::TextureAtlas> atlas) { atlas_ = std::move(atlas); }
    // Flattens the parent when it is a sprite.
    void flattenParent();

    // The record describing the picture, read on first use (readRecord); undefined when there is
    // none.
    const base::Value& datobj();
    // A record given by the caller takes the place of the table's.
    void setDatobj(base::Value record)
    {
        datobj_ = std::move(record);
        datobjDone_ = true;
    }
    // The sub-texture name: the text at textureStrPath inside the record; none when absent.
    const std::optional<std::string>& textureStr();
    // The table name, computed once.
    const std::optional<std::string>& datType();
    // The item kind of the id.
    std::optional<std::string> createItemType() const;

    // What each kind of picture names (RIPicture.h): its table, its file path and the path of the
    // sub-texture name in the record.
    virtual std::optional<std::string> createDatType() = 0;
    virtual std::optional<std::string> filePath() = 0;
    virtual std::optional<std::string> textureStrPath() const = 0;

    // True once the image showing the sub-texture exists.
    bool atlasExist() const { return image_ != nullptr; }
    // Shows the sub-texture named textureStr from atlas(), then flattens; nothing when the atlas
    // has no such name.
    void atlasOK();

    // The image showing the sub-texture, or null.
    const std::shared_ptr<engine::display::Image>& image() const { return image_; }

protected:
    // The record of the id in the table datType.
    virtual base::Value readRecord();
    // Reads an entry of the section "items" of `table`, keyed by the decimal id.
    base::Value itemsEntry(const std::string& table) const;

private:
    void startLoad(bool xml);
    void onXml(const std::shared_ptr<base::ByteArray>& bytes);
    void onPng(const std::shared_ptr<base::ByteArray>& bytes);
    void onFailed(bool xml);
    void loadOk();
    void loadFailed();
    std::shared_ptr<ResTexturePoolItem> poolItem() const;

    std::int32_t poolId_;
    std::int32_t id_;
    bool xmlOK_ = false;
    bool pngOK_ = false;
    std::int32_t xmlTriesLeft_ = 3;
    std::int32_t pngTriesLeft_ = 3;
    bool datTypeDone_ = false;
    std::optional<std::string> datType_;
    bool datobjDone_ = false;
    base::Value datobj_;
    bool textureStrDone_ = false;
    std::optional<std::string> textureStr_;
    std::optional<std::string> loadPath_; // the file path this picture registered under
    std::weak_ptr<ResTexturePoolItem> poolitem_;
    std::weak_ptr<ResTexturePoolNeed> need_;
    std::shared_ptr<engine::display::Image> image_;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_;
    std::shared_ptr<base::ByteArray> pngBytes_;
    std::string xmlText_;
    std::optional<base::Point> globalpoint_;
    std::shared_ptr<platform::File> xmlFile_;
    std::shared_ptr<platform::File> pngFile_;
    std::shared_ptr<ResFileLoader> xmlLoader_;
    std::shared_ptr<ResFileLoader> ctfLoader_;
};

} // namespace qz::common::image
