#pragma once
// What a control that shows its content through an inner scroller shares with every other such
// control (the list and the scroll container): the scroller itself, created and listened to once;
// copies of its positions, limits and page indices for callers to read; page requests carried out
// at the next validation; the settings bag copied onto the scroller; the background skins; and
// the sizing of the scroller inside the host's paddings.
//
// The host never draws by itself: each subclass's draw() decides what to pass on when, then ends
// with finishDraw().
//
// Events on the host, none bubbling: "scroll" (a position changed, set here or by the scroller)
// and "scrollComplete".
//
// Ownership: owns the scroller as a child once made; holds its skins while they are its children
// (never disposing one that it replaces); shares its property bag with whoever set it.
#include "kit/core/KitControl.h"

#include <cstdint>
#include <memory>
#include <string>

namespace base {
class PropertyTable;
class Value;
} // namespace base
namespace kit::core {
class PropertyProxy;
}

namespace kit::controls {
class Scroller;
}

namespace kit::controls::supportClasses {

class ScrollerHost : public kit::core::KitControl {
public:
    ~ScrollerHost() override;

    // The name given to the scroller when it is made.
    std::string scrollerName;
    // Made when the host first joins the stage.
    const std::shared_ptr<Scroller>& scroller() const { return _scroller; }

    double horizontalScrollPosition() const { return _horizontalScrollPosition; }
    // Sends "scroll" at once; the scroller follows at the next validation. NaN is refused with
    // ArgumentError "horizontalScrollPosition cannot be NaN." and the old value stays.
    void setHorizontalScrollPosition(double value);
    double verticalScrollPosition() const { return _verticalScrollPosition; }
    void setVerticalScrollPosition(double value);
    double maxHorizontalScrollPosition() const { return _maxHorizontalScrollPosition; }
    double maxVerticalScrollPosition() const { return _maxVerticalScrollPosition; }
    std::int32_t horizontalPageIndex() const { return _horizontalPageIndex; }
    std::int32_t verticalPageIndex() const { return _verticalPageIndex; }

    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return _backgroundSkin; }
    void setBackgroundSkin(std::shared_ptr<DisplayObject> value);
    const std::shared_ptr<DisplayObject>& backgroundDisabledSkin() const { return _backgroundDisabledSkin; }
    void setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> value);
    const std::shared_ptr<DisplayObject>& currentBackgroundSkin() const { return _currentBackgroundSkin; }

    // Settings copied by name onto the scroller; names it lacks are skipped. Made empty on first
    // read. A plain object is copied into a new bag; null is taken as the host was made to take
    // it (see the constructor).
    const std::shared_ptr<kit::core::PropertyProxy>& scrollerProperties();
    void setScrollerProperties(const base::Value& value);
    // Forwarded to the scroller once it exists; dropped before. Reads 0 before the scroller exists.
    double scrollerDelayMoveDuration() const;
    void setScrollerDelayMoveDuration(double value);

    // A page request for the next validation; negative indices leave that axis alone.
    void scrollToPageIndex(std::int32_t horizontalPageIndex, std::int32_t verticalPageIndex,
                           double animationDuration = 0);
    void stopScrolling();

    // The control's properties and the scroll positions, limits and page indices, and
    // scrollerDelayMoveDuration.
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    // Space between the host's edges and the scroller.
    struct Paddings {
        double top = 0;
        double right = 0;
        double bottom = 0;
        double left = 0;
    };

    // `nullScrollerPropertiesStayNull`: whether setting the scroller's settings to null leaves
    // no bag until the next read (else it stores a new empty bag at once).
    ScrollerHost(std::string scrollerName, bool nullScrollerPropertiesStayNull);

    // Makes the scroller, named and listened to, and keeps it; the caller sets it up and adds it.
    Scroller& makeScroller();
    // The scroller moved or its limits changed: copies them and sends "scroll". Subclasses may
    // extend it.
    virtual void scroller_scrollHandler();
    // Takes the scroller's positions, limits and page indices.
    void copyFromScroller();
    void refreshBackgroundSkin();
    void refreshScrollerStyles();
    // Gives the scroller the host's explicit, minimum and maximum sizes less the paddings.
    void sizeScroller(const Paddings& paddings);
    // The end of every draw: measures the host around the scroller and its paddings where its
    // size is not explicit, sizes the current background skin when the size changed or
    // `skinInvalid`, validates the scroller and takes its state.
    void finishDraw(bool sizeInvalid, bool skinInvalid, const Paddings& paddings);
    // Carries out a pending page request; false when there is none.
    bool throwToRequestedPage();
    void childProperties_onChange();

    std::shared_ptr<Scroller> _scroller;
    double _horizontalScrollPosition = 0;
    double _maxHorizontalScrollPosition = 0;
    std::int32_t _horizontalPageIndex = 0;
    double _verticalScrollPosition = 0;
    double _maxVerticalScrollPosition = 0;
    std::int32_t _verticalPageIndex = 0;
    // The pending request (at most one): an item (-1: none; only lists ask for one) or a page on
    // either axis (-1: none), and its animation duration.
    std::int32_t _scrollToIndex = -1;
    std::int32_t _scrollToHorizontalPageIndex = -1;
    std::int32_t _scrollToVerticalPageIndex = -1;
    double _scrollToIndexDuration;

private:
    bool autoSizeIfNeeded(const Paddings& paddings);
    void scroller_scrollCompleteHandler();
    void replaceSkin(std::shared_ptr<DisplayObject>& slot, const std::shared_ptr<DisplayObject>& other,
                     std::shared_ptr<DisplayObject> value);

    bool nullScrollerPropertiesStayNull_;
    std::shared_ptr<kit::core::PropertyProxy> _scrollerProperties;
    std::shared_ptr<DisplayObject> _currentBackgroundSkin;
    std::shared_ptr<DisplayObject> _backgroundSkin;
    std::shared_ptr<DisplayObject> _backgroundDisabledSkin;
};

} // namespace kit::controls::supportClasses
