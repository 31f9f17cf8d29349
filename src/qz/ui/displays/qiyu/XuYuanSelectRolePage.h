#pragma once
// Page "0402", the wish tree's member picker (atlas "ui_selectlist"): the player's members of
// aptitude 1 as SelectRoleListRender rows (RoleDataManger::getXuYuanRoleData), the one under the
// tree preselected, under a title panel with OK.
//
// - The bag comes from the data store ("RoleBagData"), or is asked for (8/1) when none is kept; a
//   bag delivered while the page is off the stage only is kept.
// - A member without benefactor shows "无法许愿" and refuses the selection ("不能对该队员许愿哦~").
// - OK with a row sends 25/2 {role} and writes its id into the stored "xuYuan" record (the wish
//   cell's own object); with or without one it returns to the events hub "04".
//
// Ownership: holds its controls, the bag last received and a texture pool for the row pictures,
// given back at dispose.
#include "base/Value.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class RoleBagData;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {

class XuYuanSelectRolePage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* BAG_KEY = "RoleBagData";

    XuYuanSelectRolePage();
    ~XuYuanSelectRolePage() override;

    void setData(std::string_view key, const base::Value& data) override;
    void faceLoadComplete();
    void touchOkBtnHandle(engine::events::Event* event);
    void dispose() override;

    std::int32_t poolId() const { return _poolid; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

protected:
    void initialize() override;
    void initUI() override;

private:
    std::int32_t _poolid = -1;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QZButton> _okBtn;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<net::data::player::RoleBagData> _data;
    std::shared_ptr<components::QZKitControl> _titlePanel;
};

} // namespace qz::ui::displays::qiyu
