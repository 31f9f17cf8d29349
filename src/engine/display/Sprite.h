#pragma once
// The plain concrete container, base of controls and most views. A sprite can be flattened: its
// subtree is compiled into quad batches at the next render and drawn from them, without walking
// the subtree, until it is unflattened or flattened again.
//
// Ownership: holds its children and its compiled batches.
#include "engine/display/DisplayObjectContainer.h"

#include <memory>
#include <vector>

namespace engine::display {

class QuadBatch;

class Sprite : public DisplayObjectContainer {
public:
    Sprite();
    ~Sprite() override;

    // Makes a compile due at the next render and broadcasts "flatten" through the subtree.
    void flatten();
    // Drops the compiled batches.
    void unflatten();
    // True when compiled batches exist or a compile is due.
    bool isFlattened() const { return mFlattenedContents != nullptr || mFlattenRequested; }

    void dispose() override;
    void render(core::RenderSupport& support, double parentAlpha) override;

private:
    void disposeFlattenedContents();

    std::unique_ptr<std::vector<std::shared_ptr<QuadBatch>>> mFlattenedContents; // null when none
    bool mFlattenRequested = false;
};

} // namespace engine::display
