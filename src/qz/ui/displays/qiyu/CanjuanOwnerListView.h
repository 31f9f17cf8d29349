#pragma once
// The fragment owners page "0401": a few players who hold a fragment of the skill chosen on a
// fragment row (the fragment manager's selectSkillId), from whom the player may snatch one, as
// CanJuanOwnerListRender rows under the title panel "txt_merger", with the return button at the
// right ("ui_canjuan_owner").
//
// - Opening it asks for the owners of the chosen skill (6/10 {skill_id}). Each "CanjuanOwnerList"
//   fills the list with the manager's rows (at most three owners, then the change row); an empty
//   list shows "暂时没有玩家拥有此残卷". A reply that comes before the atlas, or while the page is
//   off the stage, is kept and shown when the page is built.
// - Back from the page cache with the same skill, the stored reply is shown without a request;
//   with another skill, the owners of that one are asked for.
// - Return goes to the contest activities "09" while they are separate from the hub
//   (SwitchConfig::openQiYuFenli), else to the events hub "04".
//
// The rows read the page's atlas from ScreenAtlases ("CanjuanOwnerListView", atlas()) while the page
// is built.
//
// Ownership: holds its controls, the reply last received and a texture pool for the rows' pictures,
// given back at dispose.
#include "base/Value.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {

class CanjuanOwnerListView : public UIWindow {
public:
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    static constexpr const char* ATLAS = "ui_canjuan_owner";
    static constexpr const char* KEY = "CanjuanOwnerList";
    static constexpr const char* PROMPT = "暂时没有玩家拥有此残卷";

    explicit CanjuanOwnerListView(std::int32_t type = NORMAL);
    ~CanjuanOwnerListView() override;

    // The page's atlas while it is built, for the rows; null otherwise.
    static AtlasPtr atlas();

    void setData(std::string_view key, const base::Value& data) override;
    // The return button's touch.
    void touchEventHandle(engine::events::Event* event);
    // The texture pool's pictures are in: the rows are flattened.
    void imgFlatten();
    // Does nothing.
    void createOwnerList() {}
    void createFromCache() override;
    void dispose() override;

    std::int32_t skillId() const { return _skillId; }
    std::int32_t poolId() const { return _poolid; }
    const base::Value& reply() const { return _data; }
    const std::shared_ptr<components::QZButton>& returnBtn() const { return _returnBtn; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::text::TextField>& promptText() const { return _promptText; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void fillList();
    void askForOwners();

    std::int32_t _poolid = -1;
    std::int32_t _skillId = 0;
    AtlasPtr _atlas;
    std::shared_ptr<components::QZButton> _returnBtn;
    std::shared_ptr<components::QzList> _list;
    base::Value _data = nullptr;
    std::shared_ptr<engine::text::TextField> _promptText;
};

} // namespace qz::ui::displays::qiyu
