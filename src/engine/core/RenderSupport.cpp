#include "engine/core/RenderSupport.h"

#include "base/Error.h"
#include "engine/display/DisplayObject.h"
#include "engine/utils/MatrixUtil.h"

namespace engine::core {

RenderSupport::RenderSupport() : mBlendMode("normal")
{
    // The orthographic projection of the area (0, 0, 400, 300): stage y grows down, clip y up.
    const double width = 400, height = 300;
    mProjectionMatrix.setTo(2 / width, 0, 0, -2 / height, -1, 1);
}

RenderSupport::~RenderSupport() = default;

void RenderSupport::pushMatrix()
{
    if (mMatrixStack.size() < std::size_t(mMatrixStackSize) + 1) mMatrixStack.emplace_back();
    mMatrixStack[std::size_t(mMatrixStackSize)] = mModelViewMatrix;
    ++mMatrixStackSize;
}

void RenderSupport::popMatrix()
{
    if (mMatrixStackSize == 0) throw base::IllegalOperationError("The matrix stack is empty");
    --mMatrixStackSize;
    mModelViewMatrix = mMatrixStack[std::size_t(mMatrixStackSize)];
}

void RenderSupport::transformMatrix(const display::DisplayObject& object)
{
    utils::MatrixUtil::prependMatrix(mModelViewMatrix, object.transformationMatrix());
}

void RenderSupport::setBlendMode(std::string_view value)
{
    if (value != "auto") mBlendMode.assign(value);
}

const base::Matrix& RenderSupport::mvpMatrix()
{
    mMvpMatrix = mModelViewMatrix;
    mMvpMatrix.concat(mProjectionMatrix);
    return mMvpMatrix;
}

void RenderSupport::finishQuadBatch()
{
    // No batches yet: nothing is pending.
}

void RenderSupport::raiseDrawCount(std::uint32_t value)
{
    mDrawCount = std::int32_t(std::uint32_t(mDrawCount) + value);
}

} // namespace engine::core
