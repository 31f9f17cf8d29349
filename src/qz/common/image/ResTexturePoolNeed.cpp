/*
 * Runs one picture's load through the first waiting image still alive and shares the result with
 * the rest. Images join with addNeed(); loadImageNow() picks one and holds it while it loads. Once
 * state and atlas are set from outside, notifyAllOK() hands the atlas round, while
 * notifyAllFailed() and release() let the images go without it.
 */
#include "qz/common/image/ResTexturePoolNeed.h"

#include "engine/textures/TextureAtlas.h"
#include "qz/common/image/ResTextureImageBase.h"

#include <algorithm>

namespace qz::common::image {

ResTexturePoolNeed::ResTexturePoolNeed(std::string path) : path_(std::move(path)) {}

ResTexturePoolNeed::~ResTexturePoolNeed() = default;

void ResTexturePoolNeed::addNeed(const std::shared_ptr<ResTextureImageBase>& image)
{
    if (!image) return;
    std::erase_if(waiting_, [](const auto& w) { return w.expired(); });
    for (const auto& w : waiting_) {
        if (w.lock() == image) return;
    }
    waiting_.push_back(image);
}

bool ResTexturePoolNeed::loadImageNow()
{
    for (const auto& w : waiting_) {
        if (auto image = w.lock()) {
            // Set before the call, so a load that ends inside it already finds its image here.
            loadingImage_ = image;
            image->loadImageNow();
            return true;
        }
    }
    return false;
}

std::size_t ResTexturePoolNeed::waitingCount() const
{
    return std::size_t(std::count_if(waiting_.begin(), waiting_.end(), [](const auto& w) { return !w.expired(); }));
}

void ResTexturePoolNeed::notifyAllOK()
{
    if (state_ != STATE_OK || !atlas_) return;
    // Taken out first, since atlasOK() may reach back into this need: an image added meanwhile
    // joins a fresh list and the loop stays valid.
    const auto waiting = std::move(waiting_);
    waiting_.clear();
    // Keeps the loading image alive through the loop, whose list holds only weak references.
    const auto loading = std::move(loadingImage_);
    loadingImage_.reset();
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        if (auto image = it->lock()) {
            image->setAtlas(atlas_);
            image->atlasOK();
        }
    }
}

void ResTexturePoolNeed::notifyAllFailed()
{
    waiting_.clear();
    loadingImage_.reset();
}

void ResTexturePoolNeed::release()
{
    if (atlas_) {
        auto atlas = std::move(atlas_);
        atlas_.reset();
        atlas->dispose();
    }
    if (loadingImage_) {
        // Cleared before cancelLoad(), so a removeImage() called from there finds no load to pass
        // on.
        auto image = std::move(loadingImage_);
        loadingImage_.reset();
        image->cancelLoad();
    }
    waiting_.clear();
}

bool ResTexturePoolNeed::removeImage(const ResTextureImageBase& image)
{
    std::erase_if(waiting_, [&](const auto& w) {
        const auto p = w.lock();
        return !p || p.get() == &image;
    });
    if (loadingImage_.get() != &image) return false;
    loadingImage_.reset();
    return true;
}

} // namespace qz::common::image
