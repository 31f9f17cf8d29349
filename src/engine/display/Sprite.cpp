/*
 * Draws a sprite either by walking its children or, once flattened, from a list of compiled quad
 * batches. Flattening only sets a request; the next render compiles the subtree into the list and
 * clears the request, and later renders reuse the list until it is dropped. Flattening again keeps
 * the old list, so the compile can reuse its batches.
 */
#include "engine/display/Sprite.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/QuadBatch.h"
#include "engine/events/Event.h"

#include <algorithm>

namespace engine::display {

Sprite::Sprite() = default;

Sprite::~Sprite() = default;

void Sprite::flatten()
{
    mFlattenRequested = true;
    broadcastEventWith(events::Event::FLATTEN);
}

void Sprite::unflatten()
{
    // Also cancels a flatten that no render has compiled yet.
    mFlattenRequested = false;
    disposeFlattenedContents();
}

void Sprite::disposeFlattenedContents()
{
    if (!mFlattenedContents) return;
    // Taken out first: a batch's dispose cannot reach a list being torn down.
    const auto batches = std::move(mFlattenedContents);
    for (const auto& batch : *batches) batch->dispose();
}

void Sprite::dispose()
{
    disposeFlattenedContents();
    DisplayObjectContainer::dispose();
}

void Sprite::render(core::RenderSupport& support, double parentAlpha)
{
    if (!mFlattenedContents && !mFlattenRequested) {
        DisplayObjectContainer::render(support, parentAlpha);
        return;
    }
    if (!mFlattenedContents) mFlattenedContents = std::make_unique<std::vector<std::shared_ptr<QuadBatch>>>();
    if (mFlattenRequested) {
        QuadBatch::compile(*this, *mFlattenedContents);
        // Cleared only after the compile returns: if it throws, the request stands and the next
        // render tries again.
        mFlattenRequested = false;
    }

    // The sprite's own alpha is applied at draw time: 0.5 under a parent alpha of 0.5 draws the
    // batches at 0.25.
    const double alpha = parentAlpha * this->alpha();
    const auto fullAlpha = [](const std::shared_ptr<QuadBatch>& batch) { return batch->alpha() == 1.0; };
    // A single batch with an alpha other than 1 sends the whole list down the direct path below.
    // An empty list passes this test and draws nothing.
    if (support.batchGroupOpen() && std::all_of(mFlattenedContents->begin(), mFlattenedContents->end(), fullAlpha)) {
        for (const auto& batch : *mFlattenedContents) {
            const std::string& blendMode = batch->blendMode();
            support.groupQuadBatch(batch, alpha, blendMode == "auto" ? support.blendMode() : blendMode);
        }
        return;
    }
    const base::Matrix mvpMatrix = support.mvpMatrix();
    support.finishQuadBatch();
    support.raiseDrawCount(std::uint32_t(mFlattenedContents->size()));
    // Each batch is held while it draws; the list is checked afresh, since drawing could unflatten.
    for (std::size_t i = 0; mFlattenedContents && i < mFlattenedContents->size(); ++i) {
        const std::shared_ptr<QuadBatch> batch = (*mFlattenedContents)[i];
        const std::string& blendMode = batch->blendMode();
        batch->renderCustom(mvpMatrix, alpha, blendMode == "auto" ? support.blendMode() : blendMode);
    }
}

} // namespace engine::display
