#pragma once
// A node of the display tree: its placement (position, pivot, scale, skew, rotation), opacity,
// visibility, touchability, blend mode, optional filter and name. From the placement it keeps a
// cached local-to-parent matrix; it converts points between the spaces of any two objects of one
// tree, measures its bounds and hit-tests points.
//
// Ownership: a display object is held by shared_ptr (made with base::make). Its parent owns it;
// its parent link is a plain pointer that the parent sets and clears. It owns its filter.
//
// Design units: mx, my, mwidth and mheight place the object in units of the 640 x 960 design
// screen, converted with the screen ratios of Constants_Welcome on every access.
//
// Only subclasses are made; they supply render and getBounds.
#include "base/Matrix.h"
#include "base/Point.h"
#include "base/Rectangle.h"
#include "engine/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace base {
class PropertyTable;
}
namespace engine::core {
class RenderSupport;
}
namespace engine::filters {
class FragmentFilter;
}

namespace engine::display {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public events::EventDispatcher {
public:
    ~DisplayObject() override;

    // Disposes the filter and removes every listener. Does not detach the object from its parent.
    // May run more than once.
    virtual void dispose();
    // Leaves the parent (disposing when asked); without a parent, disposes when asked.
    void removeFromParent(bool dispose = false);

    // The matrix from this object's space to the target space's; null stands for the space above
    // the topmost ancestor. Objects of different trees raise ArgumentError.
    base::Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The axis-aligned bounds in the target space. Subclasses supply it.
    virtual base::Rectangle getBounds(const DisplayObject* targetSpace) const;
    // The object hit at a point in local coordinates, or null. For touch, objects that are not
    // visible or not touchable are not hit.
    virtual DisplayObject* hitTest(const base::Point& localPoint, bool forTouch = false);
    base::Point localToGlobal(const base::Point& localPoint) const;
    base::Point globalToLocal(const base::Point& globalPoint) const;
    // Draws the object with the opacity parentAlpha × alpha. Subclasses supply it.
    virtual void render(core::RenderSupport& support, double parentAlpha);
    // Not fully transparent, visible, and not scaled to nothing.
    bool hasVisibleArea() const;

    // The local-to-parent matrix: the object's own cached instance, rebuilt after a change.
    const base::Matrix& transformationMatrix() const;
    // Takes the placement apart from a matrix; the pivot is kept.
    virtual void setTransformationMatrix(const base::Matrix& matrix);
    // Overwrites the cached matrix in place, leaving the placement properties as they are: the
    // object draws with `matrix` until a placement setter changes a value, which rebuilds the
    // matrix from the placement again.
    void overwriteTransformationMatrix(const base::Matrix& matrix);

    bool useHandCursor() const { return mUseHandCursor; }
    virtual void setUseHandCursor(bool value);

    // getBounds in the parent's space.
    base::Rectangle bounds() const { return getBounds(mParent ? asDisplayObject(mParent) : nullptr); }

    virtual double width() const;
    virtual void setWidth(double value);
    virtual double height() const;
    virtual void setHeight(double value);
    double x() const { return mX; }
    virtual void setX(double value);
    double y() const { return mY; }
    virtual void setY(double value);
    double pivotX() const { return mPivotX; }
    virtual void setPivotX(double value);
    double pivotY() const { return mPivotY; }
    virtual void setPivotY(double value);
    double scaleX() const { return mScaleX; }
    virtual void setScaleX(double value);
    double scaleY() const { return mScaleY; }
    virtual void setScaleY(double value);
    double skewX() const { return mSkewX; }
    virtual void setSkewX(double value);
    double skewY() const { return mSkewY; }
    virtual void setSkewY(double value);
    double rotation() const { return mRotation; }
    virtual void setRotation(double value);
    double alpha() const { return mAlpha; }
    // Clamped to [0, 1]; NaN is stored as it is.
    virtual void setAlpha(double value);
    // True only when both the visible and the scroll-visible flags are set.
    bool visible() const { return mVisible && mScrollVisible; }
    virtual void setVisible(bool value) { mVisible = value; }
    // The second visibility flag, which scrolling code clears for objects scrolled out of view.
    bool scrollVisible() const { return mScrollVisible; }
    virtual void setScrollVisible(bool value) { mScrollVisible = value; }
    bool touchable() const { return mTouchable; }
    virtual void setTouchable(bool value) { mTouchable = value; }
    const std::string& blendMode() const { return mBlendMode; }
    virtual void setBlendMode(std::string_view value) { mBlendMode.assign(value); }
    const std::optional<std::string>& name() const { return mName; }
    virtual void setName(std::optional<std::string> value) { mName = std::move(value); }
    const std::shared_ptr<filters::FragmentFilter>& filter() const { return mFilter; }
    virtual void setFilter(std::shared_ptr<filters::FragmentFilter> value) { mFilter = std::move(value); }

    DisplayObjectContainer* parent() const { return mParent; }
    // The topmost ancestor; this object when it has no parent.
    DisplayObject* base();
    const DisplayObject* base() const;
    // The ancestor (or this object) whose parent is the stage; null off stage and for the stage.
    DisplayObject* root();
    // The stage at the top of the tree, or null.
    Stage* stage();
    const Stage* stage() const;

    // Position and size in design units.
    double mx() const;
    void setMx(double value);
    double my() const;
    void setMy(double value);
    void setMwidth(double value);
    void setMheight(double value);
    // The last value written through setScale (1 at first); it is not derived from the scales.
    double scale() const { return _scale; }
    void setScale(double value);

    // The named properties that tweens and property bags set: the placement, size, opacity and
    // flags above, by their accessor names ("x", "scaleX", "alpha", "visible", "mx", ...).
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    DisplayObject();

    bool isDisplayObject() const final { return true; }
    events::EventDispatcher* bubbleParent() const final;

    static bool isEquivalent(double a, double b, double epsilon = 0.0001) { return a - epsilon < b && a + epsilon > b; }
    static double normalizeAngle(double angle);

private:
    friend class DisplayObjectContainer;

    // Set by containers only. Refuses this object or one of its descendants.
    void setParent(DisplayObjectContainer* value);
    void onTouch(events::Event* event);
    static const DisplayObject* asDisplayObject(const DisplayObjectContainer* c);

    double mX = 0;
    double mY = 0;
    double mPivotX = 0;
    double mPivotY = 0;
    double mScaleX = 1;
    double mScaleY = 1;
    double mSkewX = 0;
    double mSkewY = 0;
    double mRotation = 0;
    double mAlpha = 1;
    bool mVisible = true;
    bool mTouchable = true;
    bool mUseHandCursor = false;
    bool mScrollVisible = true;
    mutable bool mOrientationChanged = false;
    bool mDisposingAlone = false;
    bool mIsContainer = false; // set by DisplayObjectContainer
    std::string mBlendMode = "auto";
    std::optional<std::string> mName;
    DisplayObjectContainer* mParent = nullptr;
    mutable base::Matrix mTransformationMatrix;
    std::shared_ptr<filters::FragmentFilter> mFilter;
    double _scale = 1;
};

} // namespace engine::display
