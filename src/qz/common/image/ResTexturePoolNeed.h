#pragma once
// One picture file of one texture pool, with the images waiting for it.
//
// The need's key is the picture's file path. It goes once from STATE_ZERO to STATE_OK (its atlas
// is set and handed to every waiting image) or to STATE_FAILED (the waiting images are let go
// without a picture). Its load runs through one of its waiting images, which the need holds while
// that load runs; the other waiting images are held weakly, so a picture that its screen dropped
// is not kept alive by the pool.
//
// Ownership: holds its atlas (disposed by release()) and the image loading for it.
#include "base/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::common::image {

class ResTextureImageBase;

class ResTexturePoolNeed : public base::Object {
public:
    static constexpr std::int32_t STATE_ZERO = 0;
    static constexpr std::int32_t STATE_OK = 1;
    static constexpr std::int32_t STATE_FAILED = 2;

    explicit ResTexturePoolNeed(std::string path);
    ~ResTexturePoolNeed() override;

    const std::string& textureStr() const { return path_; }
    std::int32_t state() const { return state_; }
    void setState(std::int32_t state) { state_ = state; }
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas() const { return atlas_; }
    void setAtlas(std::shared_ptr<engine::textures::TextureAtlas> atlas) { atlas_ = std::move(atlas); }

    // Appends the image unless it waits already.
    void addNeed(const std::shared_ptr<ResTextureImageBase>& image);
    // Starts the load through the first waiting image that is still there. False when none is.
    bool loadImageNow();
    // The image whose load runs for this need, or null.
    const std::shared_ptr<ResTextureImageBase>& loadingImage() const { return loadingImage_; }
    // Waiting images that are still there.
    std::size_t waitingCount() const;

    // With STATE_OK and an atlas: gives the atlas to each waiting image, the last first, and calls
    // its atlasOK(); the list is emptied. Otherwise nothing.
    void notifyAllOK();
    // Empties the waiting list without calling the images.
    void notifyAllFailed();
    // Disposes and drops the atlas, stops a load still running and empties the waiting list.
    void release();
    // Takes the image out of the waiting list. True when it was the image loading for the need;
    // its load is then over and the need is not loading any more.
    bool removeImage(const ResTextureImageBase& image);

private:
    std::int32_t state_ = STATE_ZERO;
    std::shared_ptr<engine::textures::TextureAtlas> atlas_;
    std::string path_;
    std::vector<std::weak_ptr<ResTextureImageBase>> waiting_;
    std::shared_ptr<ResTextureImageBase> loadingImage_;
};

} // namespace qz::common::image
