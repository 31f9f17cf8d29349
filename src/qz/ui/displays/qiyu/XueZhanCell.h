#pragma once
// The gate-climbing war's page of the contest hub "09" (and of the events hub "04" when its list
// holds the war): no view of its own, but one of the war's five views, chosen by the key of the
// last record the hub handed it (setData) and made by name with the cell's atlas "ui_xuezhan" and
// the record:
//
//   "xueZhanIndex"            XueZhanIndexCell              the war's front page
//   "xueZhanYesterdayBuffer"  XueZhanSelectedPropCell_IOS   yesterday's head-start bonus
//   "xueZhanGateInfo"         XueZhanTeamCell_IOS           the current gate's opponents
//   "xueZhanNodeBuffer"       XueZhanSelectedPropCell2_IOS  a gate's bonus
//   "xueZhanNodePrize"        XueZhanPrizeCell_IOS          a gate's prize
//
// Each record replaces the view; a key outside the table removes the view and shows none; an
// empty record changes nothing. The pair (key, record) outlives the display: a stripped cell keeps
// it, a delivery while stripped or off the stage only replaces it, and the next build shows its
// view without asking. Only a cell that never had a record asks for the front page (24/1, under
// the busy indicator). Opened alone (not a page of a list), the cell takes the stage width and 700
// units as its frame and builds when it reaches the stage.
//
// The contest hub's calls: the war asks for nothing as its page comes into view (requestOpen) and
// takes nothing from the hub's row (updateData).
//
// Ownership: owns the view shown, dropped with the display.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiyu {

class XueZhanCell : public HubCell, public data::FireCellCalls {
public:
    static constexpr const char* ATLAS = "ui_xuezhan";

    XueZhanCell();
    ~XueZhanCell() override;

    // The view made for a data key; empty for a key outside the table.
    static std::string_view viewOf(std::string_view key);

    void setData(std::string_view key, const base::Value& data) override;
    void requestOpen() override {}
    void updateData(const base::Value&) override {}
    // Drops the view shown, then builds the view of the pair, or asks for the front page.
    void updateView();

    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;

    const std::string& type() const { return _type; }
    const base::Value& data() const { return _data; }
    const std::shared_ptr<engine::display::DisplayObject>& currentPage() const { return _currentPage; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void dropPage();

    base::Value _data = nullptr;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::string _type;
    std::shared_ptr<engine::display::DisplayObject> _currentPage;
};

} // namespace qz::ui::displays::qiyu
