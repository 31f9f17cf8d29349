#pragma once
// The strips of event headers above the events hubs' paged lists. A strip draws one header per
// record of its data provider into a LayerScrollContainer (all headers in a few shared batches),
// keeps one selected, scrolls it into view and calls `pageChangedFun(index)` after each selection;
// the page sets `selectedItemIndex` when the player swipes its paged list, which calls back only
// when the index differs.
//
// - ActivityHeaderList (events hub, contest hub): atlas "ui_qiyu_header", QiYuCell headers, arrow
//   buttons that step the selection, 141 units high. An index outside the provider is ignored.
// - RewardHeaderList (limited-time events): atlases "ui_qiyu_header" and "ui4_lthuodong",
//   RewardHeaderCell headers, decorative arrows; an index without a header is kept and selected by
//   a later drawing that has it.
//
// Each new provider rebuilds every header; the selected index stays. The provider is shared with
// the page, which may change it and give it again; a strip never empties it.
//
// Ownership: holds its frame, the scroll container (and through it the headers), a texture pool
// of its own (released when disposed) and the provider it was given.
#include "base/Callback.h"
#include "kit/data/Vector.h"
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}

namespace qz::ui::components {

class HeaderCell;
class QZButton;

class HeaderStrip : public QZKitControl {
public:
    using Provider = std::shared_ptr<kit::data::ObjectVector>;
    using PageFunction = base::Callback<void(std::int32_t)>;
    using ListPtr = std::shared_ptr<ui::common::layerScrollController::LayerScrollContainer>;

    ~HeaderStrip() override;

    // Called with the selected index after each selection.
    PageFunction pageChangedFun;

    const Provider& dataProvider() const { return _dataProvider; }
    // Null is ignored. Draws at once when the strip is on the stage with its atlases loaded;
    // otherwise the build draws.
    void setDataProvider(Provider value);

    std::int32_t selectedItemIndex() const { return _selectedIndex; }
    virtual void setSelectedItemIndex(std::int32_t value) = 0;
    // Selects a header (the headers' tap callback): the previous one is deselected, the header is
    // scrolled into view, then the page is called.
    void setSelecetedItem(HeaderCell* cell);
    // One header left or right; nothing at either end.
    void prePage();
    void nextPage();

    void clearList();
    const ListPtr& list() const { return _list; }
    const std::vector<std::shared_ptr<HeaderCell>>& items() const { return _items; }
    std::int32_t poolId() const { return _poolid; }

    void dispose() override;

protected:
    explicit HeaderStrip(std::vector<std::string> atlases);
    void initialize() override;
    virtual void drawList() = 0;
    // The texture pool's completion: re-batches what on-demand pictures joined. Nothing here.
    virtual void imgFlatten() {}
    // A new container at the child place just under `above`, its vertical scrolling off.
    ListPtr makeList(const std::shared_ptr<engine::display::DisplayObject>& above);
    // Files a header: touch callback, index, into the container and the list of headers.
    void addHeader(const std::shared_ptr<HeaderCell>& cell, std::int32_t index);
    // Selects the first header of index i, when headers exist.
    void selectIndex(std::int32_t i);
    // A new untouchable image of the strip's first atlas scaled by u (null when missing).
    std::shared_ptr<engine::display::Image> frameImage(const char* name) const;

    ListPtr _list;
    Provider _dataProvider;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::vector<std::shared_ptr<HeaderCell>> _items;
    HeaderCell* _selectedItem = nullptr;
    std::int32_t _selectedIndex = 0;
    std::int32_t _poolid;

private:
    std::vector<std::string> _atlasNames;
};

class ActivityHeaderList : public HeaderStrip {
public:
    ActivityHeaderList();

    // Always 141 units, whatever is drawn.
    double height() const override;
    void setSelectedItemIndex(std::int32_t value) override;

    const std::shared_ptr<QZButton>& leftArrow() const { return _leftArrow; }
    const std::shared_ptr<QZButton>& rightArrow() const { return _rightArrow; }

    void dispose() override;

protected:
    void initUI() override;
    void drawList() override;
    void imgFlatten() override;

private:
    std::shared_ptr<QZButton> _leftArrow;
    std::shared_ptr<QZButton> _rightArrow;
    std::shared_ptr<engine::display::Image> _rightOrnament;
};

class RewardHeaderList : public HeaderStrip {
public:
    RewardHeaderList();

    // The background band's height (0 before the build).
    double height() const override;
    void setSelectedItemIndex(std::int32_t value) override;

    const std::shared_ptr<engine::display::Image>& leftArrow() const { return leftArrow_; }
    const std::shared_ptr<engine::display::Image>& rightArrow() const { return rightArrow_; }

    void dispose() override;

protected:
    void initUI() override;
    void drawList() override;

private:
    std::shared_ptr<engine::textures::TextureAtlas> _atlas1;
    std::shared_ptr<engine::display::Image> teamBg;
    std::shared_ptr<engine::display::Image> leftArrow_;
    std::shared_ptr<engine::display::Image> rightArrow_;
    std::shared_ptr<engine::display::Image> _rightOrnament;
};

} // namespace qz::ui::components
