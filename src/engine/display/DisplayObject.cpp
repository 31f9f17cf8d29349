/*
 * Keeps an object's placement, its matrix and its link to the parent, and derives coordinates,
 * bounds and tree queries from them. Placement setters only mark the matrix stale;
 * transformationMatrix() rebuilds it on the next read, while setTransformationMatrix goes the
 * other way and derives the placement from a matrix. getTransformationMatrix joins these matrices
 * along the parent chain, and hit tests, point conversion, width and height build on it or on
 * getBounds. Drawing and measuring are left to subclasses. The tree walks end because setParent
 * refuses cycles.
 */
#include "engine/display/DisplayObject.h"

#include "base/Error.h"
#include "base/PropertyTable.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/DisplayObjectsMade.h"
#include "engine/display/Stage.h"
#include "engine/errors/AbstractMethodError.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/utils/MatrixUtil.h"
#include "engine/utils/ScopeExit.h"
#include "platform/native/Mouse.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::display {

namespace {

using core::Constants_Welcome;

// This object and its ancestors, filled and emptied within one getTransformationMatrix call.
std::vector<const DisplayObject*>& ancestorsScratch()
{
    // One list serves all calls, so its storage is reused and a matrix query seldom allocates. It
    // is shared without a lock, which ties these queries to one thread at a time.
    static std::vector<const DisplayObject*> list;
    return list;
}

const char* const kSelfOrDescendant =
    "An object cannot be added as a child to itself or one of its children (or children's children, etc.)";

// acos with its argument kept to [-1, 1], where rounding could otherwise take it past the edge.
double safeAcos(double v)
{
    if (v > 1) v = 1;
    if (v < -1) v = -1;
    return std::acos(v);
}

std::atomic<std::uint64_t> gMade{0};
std::atomic<std::int64_t> gLive{0};

} // namespace

DisplayObject::DisplayObject()
{
    // Relaxed order is enough because the counters only count and no other data is published
    // through them. The first only grows; the second falls again in the destructor.
    gMade.fetch_add(1, std::memory_order_relaxed);
    gLive.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t displayObjectsMade()
{
    return gMade.load(std::memory_order_relaxed);
}

std::int64_t displayObjectsLive()
{
    return gLive.load(std::memory_order_relaxed);
}

DisplayObject::~DisplayObject()
{
    gLive.fetch_sub(1, std::memory_order_relaxed);
}

const DisplayObject* DisplayObject::asDisplayObject(const DisplayObjectContainer* c)
{
    // The conversion needs the full definition of the container class, which this file includes.
    return c;
}

events::EventDispatcher* DisplayObject::bubbleParent() const
{
    return mParent;
}

void DisplayObject::dispose()
{
    if (mFilter) mFilter->dispose();
    removeEventListeners();
}

void DisplayObject::removeFromParent(bool dispose)
{
    if (mParent) {
        // Removal goes through the parent so that its child list and this object's link change
        // together. With a parent, disposal is left to removeChildAt.
        const std::int32_t index = mParent->getChildIndex(this);
        if (index >= 0) mParent->removeChildAt(index, dispose);
        return;
    }
    if (!dispose) return;
    // A dispose override that itself calls removeFromParent(true) reaches here again with no
    // parent; the nested call does not dispose a third time.
    if (mDisposingAlone) return;
    mDisposingAlone = true;
    // Resets the flag even when dispose throws, so that a later call can try again.
    utils::ScopeExit done([this] { mDisposingAlone = false; });
    this->dispose();
}

base::Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const
{
    base::Matrix result;
    const DisplayObject* parent = asDisplayObject(mParent);

    // Cheap cases come first: the object itself gives the identity, and its parent gives its own
    // matrix without any walk.
    if (targetSpace == this) return result;
    if (targetSpace == parent) return transformationMatrix(); // also both null
    if (!targetSpace || targetSpace == base()) {
        // Matrices are joined from the object outwards. With a null target the walk passes the
        // topmost object and includes its matrix; with the topmost object as target it stops
        // before it.
        for (const DisplayObject* o = this; o != targetSpace; o = asDisplayObject(o->mParent)) {
            result.concat(o->transformationMatrix());
        }
        return result;
    }
    // For a direct child the way down is the inverse of the child's way up, so no common ancestor
    // has to be searched.
    if (targetSpace->mParent && asDisplayObject(targetSpace->mParent) == this) {
        result = targetSpace->getTransformationMatrix(this);
        result.invert();
        return result;
    }

    // The common ancestor: the first of the target space and its ancestors that is also this
    // object or one of this object's ancestors.
    auto& ancestors = ancestorsScratch();
    // Entries are added behind whatever the list already holds and cut back to this size on exit,
    // also when the error below is thrown. The search therefore starts at this offset.
    const std::size_t start = ancestors.size();
    utils::ScopeExit empty([&] { ancestors.resize(start); });
    for (const DisplayObject* o = this; o; o = asDisplayObject(o->mParent)) ancestors.push_back(o);
    const DisplayObject* common = targetSpace;
    while (common && std::find(ancestors.begin() + std::ptrdiff_t(start), ancestors.end(), common) == ancestors.end()) {
        common = asDisplayObject(common->mParent);
    }
    // The walk from the target ran past its topmost object without meeting an ancestor of this
    // one, so the two are in separate trees.
    if (!common) throw base::ArgumentError("Object not connected to target");

    for (const DisplayObject* o = this; o != common; o = asDisplayObject(o->mParent)) {
        result.concat(o->transformationMatrix());
    }
    // The target is itself an ancestor, so the way up is already the whole answer.
    if (common == targetSpace) return result;

    base::Matrix towardsTarget;
    for (const DisplayObject* o = targetSpace; o != common; o = asDisplayObject(o->mParent)) {
        towardsTarget.concat(o->transformationMatrix());
    }
    // The target's way up is inverted to lead down from the common ancestor. For siblings at x 10
    // and x 4, the origin of this object goes to 10 in the parent and to 10 - 4 = 6 in the target.
    towardsTarget.invert();
    result.concat(towardsTarget);
    return result;
}

base::Rectangle DisplayObject::getBounds(const DisplayObject*) const
{
    // This class has no shape of its own. The default hitTest, width and height call getBounds, so
    // they work only in subclasses that override it.
    throw errors::AbstractMethodError("Method needs to be implemented in subclass");
}

void DisplayObject::render(core::RenderSupport&, double)
{
    throw errors::AbstractMethodError("Method needs to be implemented in subclass");
}

DisplayObject* DisplayObject::hitTest(const base::Point& localPoint, bool forTouch)
{
    // Only touch queries respect visibility and the touchable flag; with forTouch false a hidden
    // object can be hit as well.
    if (forTouch && (!visible() || !mTouchable)) return nullptr;
    return getBounds(this).containsPoint(localPoint) ? this : nullptr;
}

base::Point DisplayObject::localToGlobal(const base::Point& localPoint) const
{
    // "Global" means the space of the topmost object, which is the stage only while the object is
    // connected to one.
    return getTransformationMatrix(base()).transformPoint(localPoint);
}

base::Point DisplayObject::globalToLocal(const base::Point& globalPoint) const
{
    base::Matrix m = getTransformationMatrix(base());
    m.invert();
    return m.transformPoint(globalPoint);
}

bool DisplayObject::hasVisibleArea() const
{
    return mAlpha != 0.0 && visible() && mScaleX != 0.0 && mScaleY != 0.0;
}

const base::Matrix& DisplayObject::transformationMatrix() const
{
    // Reading the matrix can rebuild it even though the method is const, so the first read after a
    // placement change writes to the object.
    if (!mOrientationChanged) return mTransformationMatrix;
    mOrientationChanged = false;
    base::Matrix& m = mTransformationMatrix;
    m.identity();
    // The order is fixed: scale, skew, rotation, then translation. Each step is skipped at its
    // neutral value, which leaves the matrix exact and saves the trigonometry.
    if (mScaleX != 1.0 || mScaleY != 1.0) m.scale(mScaleX, mScaleY);
    if (mSkewX != 0.0 || mSkewY != 0.0) utils::MatrixUtil::skew(m, mSkewX, mSkewY);
    if (mRotation != 0.0) m.rotate(mRotation);
    if (mX != 0.0 || mY != 0.0) m.translate(mX, mY);
    if (mPivotX != 0.0 || mPivotY != 0.0) {
        // Chooses the translation so that the pivot lands on (mX, mY). With x 100, scale 2 and
        // pivot 10, tx is 100 - 2 * 10 = 80, and the local point 10 maps to 2 * 10 + 80 = 100.
        m.tx = mX - m.a * mPivotX - m.c * mPivotY;
        m.ty = mY - m.b * mPivotX - m.d * mPivotY;
    }
    return m;
}

void DisplayObject::overwriteTransformationMatrix(const base::Matrix& matrix)
{
    // The placement fields keep their old values. The next setter that changes one of them marks
    // the matrix stale, and the rebuild then replaces the matrix given here.
    mOrientationChanged = false;
    mTransformationMatrix = matrix;
}

void DisplayObject::setTransformationMatrix(const base::Matrix& matrix)
{
    mOrientationChanged = false;
    mTransformationMatrix = matrix;

    mX = matrix.tx;
    mY = matrix.ty;

    // The column (a, b) equals scaleX times (cos skewY, sin skewY), so its length gives the size
    // of the scale and acos the angle.
    mScaleX = std::sqrt(matrix.a * matrix.a + matrix.b * matrix.b);
    mSkewY = safeAcos(matrix.a / mScaleX);
    // acos returns only angles from 0 to pi, whose sine is not negative. If b has the other sign,
    // the scale is negated and the angle taken again. A turn by -pi/2 (a 0, b -1, c 1, d 0) thus
    // ends as rotation pi/2 with both scales -1, which is the same matrix.
    if (!isEquivalent(matrix.b, mScaleX * std::sin(mSkewY))) {
        mScaleX = -mScaleX;
        mSkewY = safeAcos(matrix.a / mScaleX);
    }
    mScaleY = std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
    mSkewX = safeAcos(matrix.d / mScaleY);
    if (!isEquivalent(matrix.c, -mScaleY * std::sin(mSkewX))) {
        mScaleY = -mScaleY;
        mSkewX = safeAcos(matrix.d / mScaleY);
    }
    // An axis scaled to nothing has no angle of its own (0 / 0); it takes the other axis's, so
    // that the placement rebuilds the same matrix instead of one made of NaN.
    const bool xGone = mScaleX == 0.0, yGone = mScaleY == 0.0;
    // A scale negated above may be -0.0, which still compares equal to 0.0 and is caught here.
    if (xGone && yGone) {
        mSkewX = mSkewY = 0;
    } else if (xGone) {
        mSkewY = mSkewX;
    } else if (yGone) {
        mSkewX = mSkewY;
    }

    // Equal skews on both axes are a plain rotation, so they are stored as one; otherwise the
    // angles stay skews and the rotation is zero.
    if (isEquivalent(mSkewX, mSkewY)) {
        mRotation = mSkewX;
        mSkewX = mSkewY = 0;
    } else {
        mRotation = 0;
    }
}

void DisplayObject::setUseHandCursor(bool value)
{
    if (value == mUseHandCursor) return;
    mUseHandCursor = value;
    // The listener is built from the same object and method for adding and removing, so the
    // removal can name the one added earlier.
    const Listener listener(this, &DisplayObject::onTouch);
    if (value) {
        addEventListener("touch", listener);
    } else {
        removeEventListener("touch", listener);
    }
}

void DisplayObject::onTouch(events::Event* event)
{
    const auto* touchEvent = dynamic_cast<const events::TouchEvent*>(event);
    if (!touchEvent) return;
    platform::Mouse::setCursor(touchEvent->interactsWith(this) ? platform::Mouse::BUTTON : platform::Mouse::AUTO);
}

double DisplayObject::width() const
{
    return getBounds(asDisplayObject(mParent)).width;
}

void DisplayObject::setWidth(double value)
{
    // Measures at scale 1 first, so the old scale does not enter the quotient. An unrotated object
    // 50 wide that is set to 100 gets the scale 100 / 50 = 2. With no width to measure, the scale
    // stays 1 and no division by zero takes place.
    setScaleX(1.0);
    const double actual = width();
    if (actual != 0.0) setScaleX(value / actual);
}

double DisplayObject::height() const
{
    return getBounds(asDisplayObject(mParent)).height;
}

void DisplayObject::setHeight(double value)
{
    // Works as setWidth does, on the other axis: an object without height keeps the scale 1.
    setScaleY(1.0);
    const double actual = height();
    if (actual != 0.0) setScaleY(value / actual);
}

// A placement write marks the matrix stale only when the value changes; NaN always counts as a
// change.
#define QZ_PLACEMENT_SETTER(Name, field, filterExpr)                                                                   \
    void DisplayObject::Name(double value)                                                                             \
    {                                                                                                                  \
        value = filterExpr;                                                                                            \
        if (field != value) {                                                                                          \
            field = value;                                                                                             \
            mOrientationChanged = true;                                                                                \
        }                                                                                                              \
    }

// The angle setters normalise before they compare, so setting a rotation of 0 to a full turn of 2
// * pi stores nothing and keeps the matrix valid.
QZ_PLACEMENT_SETTER(setX, mX, value)
QZ_PLACEMENT_SETTER(setY, mY, value)
QZ_PLACEMENT_SETTER(setPivotX, mPivotX, value)
QZ_PLACEMENT_SETTER(setPivotY, mPivotY, value)
QZ_PLACEMENT_SETTER(setScaleX, mScaleX, value)
QZ_PLACEMENT_SETTER(setScaleY, mScaleY, value)
QZ_PLACEMENT_SETTER(setSkewX, mSkewX, normalizeAngle(value))
QZ_PLACEMENT_SETTER(setSkewY, mSkewY, normalizeAngle(value))
QZ_PLACEMENT_SETTER(setRotation, mRotation, normalizeAngle(value))

#undef QZ_PLACEMENT_SETTER

void DisplayObject::setAlpha(double value)
{
    // Out-of-range values are clamped rather than refused: 1.5 becomes 1. Alpha is no part of the
    // matrix, so nothing is marked stale.
    if (value < 0.0) value = 0.0;
    if (value > 1.0) value = 1.0;
    mAlpha = value;
}

double DisplayObject::normalizeAngle(double angle)
{
    constexpr double pi = std::numbers::pi;
    // Subtracting a turn from infinity leaves infinity, so the loops below would never end.
    if (!std::isfinite(angle)) return angle; // no number of turns brings it into range
    // Far-off angles are first brought near the range in one step; the loops then give the same
    // result as for an angle that started near it.
    if (angle < -64 * pi || angle > 64 * pi) angle = std::remainder(angle, 2 * pi);
    while (angle < -pi) angle += pi * 2;
    while (angle > pi) angle -= pi * 2;
    // The result lies between -pi and pi, and both ends are kept as they are. An angle of 3 * pi /
    // 2 becomes -pi / 2.
    return angle;
}

void DisplayObject::setParent(DisplayObjectContainer* value)
{
    // Starts at the new parent itself, so an object cannot become its own parent either. The check
    // comes before the assignment, and a refused call leaves the old link in place. Null skips the
    // loop and detaches the object.
    for (const DisplayObject* a = asDisplayObject(value); a; a = asDisplayObject(a->mParent)) {
        if (a == this) throw base::ArgumentError(kSelfOrDescendant);
    }
    mParent = value;
}

DisplayObject* DisplayObject::base()
{
    // An object without a parent is its own base, so the result is never null.
    DisplayObject* o = this;
    while (o->mParent) o = o->mParent;
    return o;
}

const DisplayObject* DisplayObject::base() const
{
    const DisplayObject* o = this;
    while (o->mParent) o = asDisplayObject(o->mParent);
    return o;
}

DisplayObject* DisplayObject::root()
{
    // Finds the ancestor directly below the stage, or this object if it sits there. For a button
    // in a scene on the stage that is the scene; the stage itself and objects off the stage give
    // null.
    for (DisplayObject* o = this; o->mParent; o = o->mParent) {
        if (dynamic_cast<Stage*>(o->mParent)) return o;
    }
    return nullptr;
}

Stage* DisplayObject::stage()
{
    // Null while the topmost object is not a stage, which makes this a test for being connected.
    return dynamic_cast<Stage*>(base());
}

const Stage* DisplayObject::stage() const
{
    return dynamic_cast<const Stage*>(base());
}

double DisplayObject::mx() const
{
    return x() / Constants_Welcome::RationScreenWidth;
}

void DisplayObject::setMx(double value)
{
    // Only x is stored, so mx follows each change of x. With a ratio of 2, setting mx to 50 stores
    // x 100, and mx reads 50 again.
    setX(value * Constants_Welcome::RationScreenWidth);
}

double DisplayObject::my() const
{
    return y() / Constants_Welcome::RationScreenHeight;
}

void DisplayObject::setMy(double value)
{
    setY(value * Constants_Welcome::RationScreenHeight);
}

void DisplayObject::setMwidth(double value)
{
    // Scales the value, then goes through setWidth, so the same measuring and the same zero-width
    // rule apply.
    setWidth(value * Constants_Welcome::RationScreenWidth);
}

void DisplayObject::setMheight(double value)
{
    setHeight(value * Constants_Welcome::RationScreenHeight);
}

void DisplayObject::setScale(double value)
{
    // Holds the last value given here; setScaleX, setScaleY, setWidth and setHeight change the
    // axes without updating it.
    _scale = value;
    setScaleX(value);
    setScaleY(value);
}

const base::PropertyTable& DisplayObject::properties()
{
    using P = base::PropertyTable;
    using D = DisplayObject;
    // Built once, on the first call, and shared by all objects. Each entry ties a name to a getter
    // and setter, so writes by name get the same clamping and normalising as direct calls.
    // "mwidth" and "mheight" have a null getter because they can only be set.
    static const P table({
        P::property<&D::x, &D::setX>("x"),
        P::property<&D::y, &D::setY>("y"),
        P::property<&D::pivotX, &D::setPivotX>("pivotX"),
        P::property<&D::pivotY, &D::setPivotY>("pivotY"),
        P::property<&D::scaleX, &D::setScaleX>("scaleX"),
        P::property<&D::scaleY, &D::setScaleY>("scaleY"),
        P::property<&D::skewX, &D::setSkewX>("skewX"),
        P::property<&D::skewY, &D::setSkewY>("skewY"),
        P::property<&D::rotation, &D::setRotation>("rotation"),
        P::property<&D::alpha, &D::setAlpha>("alpha"),
        P::property<&D::width, &D::setWidth>("width"),
        P::property<&D::height, &D::setHeight>("height"),
        P::property<&D::visible, &D::setVisible>("visible"),
        P::property<&D::scrollVisible, &D::setScrollVisible>("scrollVisible"),
        P::property<&D::touchable, &D::setTouchable>("touchable"),
        P::property<&D::useHandCursor, &D::setUseHandCursor>("useHandCursor"),
        P::property<&D::blendMode, &D::setBlendMode>("blendMode"),
        P::property<&D::name, &D::setName>("name"),
        P::property<&D::filter, &D::setFilter>("filter"),
        P::property<&D::mx, &D::setMx>("mx"),
        P::property<&D::my, &D::setMy>("my"),
        P::property<nullptr, &D::setMwidth>("mwidth"),
        P::property<nullptr, &D::setMheight>("mheight"),
        P::property<&D::scale, &D::setScale>("scale"),
    });
    return table;
}

} // namespace engine::display
