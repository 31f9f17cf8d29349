#pragma once
// The member list "0101" (with the cached top bar): a tab bar over the member bag's lists and the
// fusion panel.
//
// - Tabs by the server's switches, read at the build: openRongHe off "txt_disciple", "txt_soul";
//   on with openRealm off the fusion tab "txt_ronghe" third; both on "txt_disciple", "txt_realm",
//   "txt_soul", "txt_ronghe". Each list tab shows its heading of "ui_disciple" (same key) and its
//   rows: members (DiscipleListRender), members for the realm (RealmListRender), souls
//   (SoulListRender); the fusion tab hides the list and shows a RongHePanel instead.
// - The selected tab is remembered in RoleDataManger::disciplePageSelectIndex on every change the
//   page handles; a remembered tab past those offered opens the first and remembers 0.
// - The bag is "RoleBagData": the stored one at the build and at createFromCache, else 8/1 is asked;
//   the skill and equipment bags (6/1, 5/1) are asked for the fusion panel when none is stored.
//   Each delivery refreshes the selected tab (a list tab's rows and heading, or a new fusion panel).
//   Tab changes before the first bag change the highlight only.
// - selectTargetRongHeRole (the fusion strip's heads call it) turns the fusion panel's pages; on
//   another tab it does nothing.
//
// Ownership: holds its controls, the last bag and a texture pool for the row pictures, given back
// at dispose; the fusion panel lives only while its tab is shown.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class RoleBagData;
}
namespace qz::ui::components {
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class RongHePanel;

class DisciplePage : public UIWindow, public data::DisciplePageCalls {
public:
    static constexpr const char* ATLAS = "ui_disciple";
    static constexpr const char* BAG_KEY = "RoleBagData";

    DisciplePage();
    ~DisciplePage() override;

    // The keys of the tabs offered, in order (fixed at the build).
    const std::vector<std::string>& tabs() const { return tabs_; }
    void tabBar_changeHandler();
    void creatRonghePanel();
    void selectTargetRongHeRole(std::int32_t index) override;
    void faceLoadComplete();
    void createFromCache() override;
    void dispose() override;

    const std::shared_ptr<components::QZTitlePanel>& tabPanel() const { return _tabPanel; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::display::Image>& title() const { return _title; }
    const std::shared_ptr<RongHePanel>& ronghePanel() const { return _ronghePanel; }
    const std::shared_ptr<net::data::player::RoleBagData>& bag() const { return _data; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onBag(const base::Value& data);
    // B4: the stored bag, else the request.
    void takeStoredBag();
    // The key of the selected tab; empty when none is at that position.
    std::string selectedKey() const;
    void showHeading(const std::string& key);
    void showRows(const std::string& key);
    void dropPanel();

    std::int32_t _poolid = -1;
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<engine::display::Image> _title;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<net::data::player::RoleBagData> _data;
    std::shared_ptr<RongHePanel> _ronghePanel;
    std::vector<std::string> tabs_;
};

} // namespace qz::ui::displays::team
