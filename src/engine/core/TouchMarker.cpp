#include "engine/core/TouchMarker.h"

namespace engine::core {

TouchMarker::TouchMarker()
    : mRealMarker(base::make<display::Sprite>()), mMockMarker(base::make<display::Sprite>())
{
    for (const auto& marker : {mRealMarker, mMockMarker}) {
        marker->setTouchable(false);
        addChild(marker);
    }
}

TouchMarker::~TouchMarker() = default;

void TouchMarker::moveMarker(double x, double y, bool moveCenter)
{
    if (moveCenter) {
        mCenter.x += x - realX();
        mCenter.y += y - realY();
    }
    mRealMarker->setX(x);
    mRealMarker->setY(y);
    mMockMarker->setX(2 * mCenter.x - x);
    mMockMarker->setY(2 * mCenter.y - y);
}

void TouchMarker::moveCenter(double x, double y)
{
    mCenter.x = x;
    mCenter.y = y;
    moveMarker(realX(), realY());
}

double TouchMarker::realX() const
{
    return mRealMarker->x();
}

double TouchMarker::realY() const
{
    return mRealMarker->y();
}

double TouchMarker::mockX() const
{
    return mMockMarker->x();
}

double TouchMarker::mockY() const
{
    return mMockMarker->y();
}

} // namespace engine::core
