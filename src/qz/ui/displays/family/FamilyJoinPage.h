#pragma once
// The join-guild page ("0507", opened by the create-or-join view's join button; built anew on
// every entry). Once its atlas is in it builds the title "txt_joinfamily", the column headers, the
// search row (field with the placeholder "输入家族名称", search button) and the row list, then asks
// for the guild list (34/3). Rows (FamilyJoinCell) come only from replies:
//
// - "familyRankList": the list without its first entry (the player's own guild on the ranking);
// - "familyJoinSearchRes": the whole list;
// - either replaces every row, in the server's order; a missing or non-array `banghuis` is an
//   empty list, and an entry that is no guild is left out (traced);
// - "FamilyApplyRes": the first row of that guild takes the new `applied`; none matching, nothing;
// - "familyDetail": one guild information pop-up (FamilyInfoPopWindow, modal) per delivery.
//
// A tap on a row (FamilyRowTap's rule) closes every strip, opens the row's and lays the list out
// again; the closed strips' parts are disposed on the next frame. Search sends the field's text as
// typed (34/15) unless it is the placeholder; back switches to "0506".
//
// Ownership: owns its title, field, buttons, list and rows.
#include "qz/ui/displays/UIWindow.h"
#include "qz/ui/displays/family/FamilyRowTap.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace kit::controls {
class ScrollContainer;
class TextInput;
} // namespace kit::controls
namespace qz::net::data::banghui {
class BangApplyRes;
class Banghui;
} // namespace qz::net::data::banghui
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::family {

class FamilyJoinCell;

class FamilyJoinPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_join";
    static constexpr const char* BACK_PAGE = "0506";

    FamilyJoinPage();

    const std::string DEFAULT_TXT = "输入家族名称";

    void focusoutlistener(engine::events::Event* event);
    void focusinlistener(engine::events::Event* event);
    void onTriggeredListener(engine::events::Event* event);
    void onListHandler(engine::events::Event* event);
    // Takes every row out of the list and adds it again, in order.
    void updateFamilyList();
    // Replaces the rows by one per guild, in order.
    void addFamilyCell(const std::vector<std::shared_ptr<net::data::banghui::Banghui>>& guilds);
    void updateFamilyListView(const std::shared_ptr<net::data::banghui::BangApplyRes>& res);

    const std::vector<std::shared_ptr<FamilyJoinCell>>& cells() const { return _cells; }
    const std::shared_ptr<kit::controls::ScrollContainer>& searchResult() const { return _searchResult; }
    const std::shared_ptr<kit::controls::TextInput>& searchTf() const { return _searchTf; }
    const std::shared_ptr<components::QZButton>& searchBtn() const { return _searchBtn; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const FamilyRowTap& tap() const { return _tap; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onRankList(const base::Value& value);
    void onSearchResult(const base::Value& value);
    void onApplyRes(const base::Value& value);
    void onDetail(const base::Value& value);
    // Disposes the parts of the strips closed before this frame.
    void disposeClosedStrips();

    FamilyRowTap _tap;
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<engine::display::Image> _searchbg;
    std::shared_ptr<kit::controls::TextInput> _searchTf;
    std::shared_ptr<components::QZButton> _searchBtn;
    std::shared_ptr<kit::controls::ScrollContainer> _searchResult;
    std::shared_ptr<components::QZButton> _backBtn;
    std::vector<std::shared_ptr<FamilyJoinCell>> _cells;
};

} // namespace qz::ui::displays::family
