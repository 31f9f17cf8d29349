#pragma once
// The recruit result page "06010105": what one recruitment brought, as the store's recruit, a soul
// recruit and a fusion draw hand it over (RecruitRes through setData with the key ""). The member's
// body card (TeamRoleView, the soul mark for `is_soul` 1) on the decorated background, its four
// attributes from the member's role record (0 without one) and either its fates from "Combine"
// (two columns, rows filling 81 units) or, for an owned member, the souls it was turned into.
//
// A record with prizes of the recruit event lays out a prize pick: the page moves up, the prizes
// (up to six, three a row) go under it and the buttons hide. startSoulSelectAnimation runs it on the
// shared timer: a highlight hops among the cells, 21 hops 100 ms apart, the first at once, lands
// on the server's `pos` and 300 ms later the board announces the prize and the buttons show. A `pos`
// outside the cells made (past the list, or past the sixth prize) gives no pick (traced; the
// buttons stay shown). Nothing here decides an outcome.
//
// Continue and the body card go to fromPage ("0101" until an opener sets it), the member list to
// "0101"; guide step 5 points at continue, its end goes to "02".
//
// Ownership: owns its controls; the pick's timer registration and delayed call end with dispose.
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace kit::controls {
class ScrollContainer;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::cashshop {
class RecruitRes;
}
namespace qz::ui::components {
class ItemIcon2;
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class TeamRoleView;

class RoleGetView : public UIWindow, public data::RoleGetViewCalls {
public:
    using ImagePtr = std::shared_ptr<engine::display::Image>;
    using LabelPtr = std::shared_ptr<components::QZIconLabel>;

    explicit RoleGetView(std::int32_t type = NORMAL);
    ~RoleGetView() override;

    std::string fromPage = "0101";

    void setFromPage(const std::string& page) override { fromPage = page; }
    void onEffectEnd() override;
    void startSoulSelectAnimation() override;
    void showGuideView();
    void touchEventHandle(engine::events::Event* event);
    // The display name of a prize id; the id itself where no record names it.
    static std::string getNameByItemId(std::int32_t id);
    // The fate labels' place in the fate panel (design units): two columns, rows filling 81 units.
    static double fateX(std::size_t i);
    static double fateY(std::size_t i, std::size_t count);

    void loadAtlasComplete() override;
    void dispose() override;

    const std::shared_ptr<components::QZButton>& goonButton() const { return btn_goon; }
    const std::shared_ptr<components::QZButton>& memberButton() const { return btn_member; }
    const std::shared_ptr<TeamRoleView>& body() const { return _body; }
    const ImagePtr& bgImage() const { return _bgImage; }
    const std::shared_ptr<kit::controls::ScrollContainer>& effectCon() const { return _effectCon; }
    const ImagePtr& fateIcon() const { return yuan; }
    const std::shared_ptr<engine::display::Sprite>& fatePanel() const { return _yuanSprite; }
    const std::shared_ptr<engine::text::TextField>& soulText() const { return _soulTxt; }
    std::vector<LabelPtr> attributeLabels() const { return {hp, attack, define, mp}; }
    const std::vector<LabelPtr>& fateLabels() const { return fates_; }
    const std::vector<std::shared_ptr<components::ItemIcon2>>& prizeCells() const { return _getSoulSelects; }
    const ImagePtr& highlight() const { return _getSoulSelectMask; }
    const ImagePtr& board() const { return _getSoulDoneBoard; }
    const std::shared_ptr<engine::text::TextField>& boardTitle() const { return _getSoulDoneTextIntro; }
    const std::shared_ptr<engine::text::TextField>& boardLine() const { return _getSoulDoneTextGet; }
    std::int32_t hops() const { return _loop; }
    bool pickPending() const { return _canAnimation; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onRecord(const base::Value& data);
    void showRecord();
    void showMember(const std::shared_ptr<net::data::player::RoleData>& role);
    void showFates();
    void refreshUI();
    void refreshSoulUI(const std::vector<std::shared_ptr<net::data::player::SimpleItemData>>& items);
    void randamGetSoul();
    void hideSouls();
    void showDoneBoard();
    void onFinishGuide();
    void placeButtons(double memberX, double goonShift, double y);

    std::shared_ptr<components::QZButton> btn_goon, btn_member;
    std::shared_ptr<engine::display::Sprite> _yuanSprite;
    ImagePtr _bgImage;
    // The overlay sweep's container: it has no content, so it stays hidden and goes with the page.
    std::shared_ptr<kit::controls::ScrollContainer> _effectCon;
    std::shared_ptr<TeamRoleView> _body;
    ImagePtr attBg;
    ImagePtr yuan;
    std::shared_ptr<engine::text::TextField> _soulTxt;
    game::dataCenter::managers::Rec<net::data::cashshop::RecruitRes> _data;
    std::vector<ImagePtr> _cornerImgs;
    ImagePtr _cloud1, _cloud2;
    LabelPtr hp, attack, define, mp;
    ImagePtr _getSoulDoneBoard;
    std::shared_ptr<engine::text::TextField> _getSoulDoneTextIntro, _getSoulDoneTextGet;
    std::vector<std::shared_ptr<components::ItemIcon2>> _getSoulSelects;
    ImagePtr _getSoulSelectMask;
    std::int32_t _finalSoulPos = -1;
    std::int32_t _finalSoulCount = -1;
    std::int32_t _loop = 0;
    bool _canAnimation = false;

    std::vector<LabelPtr> fates_;
    std::int32_t poolId_ = 0;
    std::uint32_t doneTimer_ = 0;
};

} // namespace qz::ui::displays::team
