#pragma once
// The calls the data managers and the interface shell's link make on particular screens, one small
// interface per screen, so that a caller needs only the screen's name (Screens.h) and this
// interface, never the screen's class.
// A screen takes the calls by implementing its interface; the screen's placeholder implements it
// by writing each call into the ordered log ("TeamPage.updateTeamCell"). A screen found without
// its interface is skipped.
//
// A screen made by name (Screens::make) takes its constructor's arguments through
// MadeWithArguments, right after it is made.
#include "base/Value.h"
#include "qz/game/dataCenter/managers/ManagerRecords.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::display {
class DisplayObject;
}

namespace qz::ui::data {

// What a screen made by name is given: its constructor's arguments, an array in order.
class MadeWithArguments {
public:
    virtual ~MadeWithArguments() = default;
    virtual void construct(const base::Value& args) = 0;
    // The arguments as a tool may print them: as given, but for a screen that is handed secrets.
    virtual base::Value shownArguments(const base::Value& args) const { return args; }
};

// Writes "SCREEN.call ARGS" in the ordered log (ARGS as JSON, left out when undefined): how the
// placeholders take their calls.
void recordScreenCall(std::string_view screen, std::string_view call, const base::Value& args = base::Value());

// The fight page ends the fight it shows at once and switches to the world boss's page (the world
// boss's manager calls it on the page on the stage before it shows its prize).
class FightPageCalls {
public:
    virtual ~FightPageCalls() = default;
    virtual void skipFightScene() = 0;
};

// The team page's member cells redraw in the current view.
class TeamPageCalls {
public:
    virtual ~TeamPageCalls() = default;
    virtual void updateTeamCell() = 0;
    // Shows the line-up page's page of that index.
    virtual void selectRole(std::int32_t index) = 0;
};

// The show-team pop-up's member cells redraw in the current view.
class ShowTeamPopWindowCalls {
public:
    virtual ~ShowTeamPopWindowCalls() = default;
    virtual void updateTeamCell() = 0;
};

// The pages of a line-up (the team page's and the show-team pop-up's), made by name; each also
// takes its entry through setData with an empty key where it is refilled.
// A member page (TeamRoleCellRender: entry, atlas, poolId, isMe) shows view 0, 1 or 2 of its member.
class TeamRoleCellRenderCalls {
public:
    virtual ~TeamRoleCellRenderCalls() = default;
    virtual void switchViewNow(std::int32_t view) = 0;
    // Shows a new entry, as the team page refreshes a kept page coming back from the page cache.
    virtual void updateData(const base::Value& entry, bool flag) = 0;
};
// The substitutes page (SubTeamCellRender: atlas, substituteAtlas, formation, flag) refilled.
class SubTeamCellRenderCalls {
public:
    virtual ~SubTeamCellRenderCalls() = default;
    virtual void updateView(const base::Value& formation) = 0;
};
// A member's awakening page (OtherTrainPage), marked while its member is the one shown.
class OtherTrainPageCalls {
public:
    virtual ~OtherTrainPageCalls() = default;
    virtual void setSelected(bool selected) = 0;
};
// The titles page (ChengHaoCellRender: infos, atlas, worthText, momentumText) refilled.
class ChengHaoCellRenderCalls {
public:
    virtual ~ChengHaoCellRenderCalls() = default;
    virtual void updateView(const base::Value& infos, const std::string& momentumText,
                            const std::string& worthText) = 0;
};

// The confirmation with an item count shows the count owned again.
class NoticePopWindow2Calls {
public:
    virtual ~NoticePopWindow2Calls() = default;
    virtual void updateNum() = 0;
};

// The experience-transfer page keeps the preview's numbers and shows the scroll chosen.
class DiscipleTransPageCalls {
public:
    virtual ~DiscipleTransPageCalls() = default;
    virtual void updateBallNum(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2,
                               std::int32_t itemNum3, std::int32_t itemNum4) = 0;
    virtual void setSelectJuanZhou(std::int32_t itemId) = 0;
};

// The recruit result view: where its return leads; after the store's recruit effect, its own
// ending and the soul selection's animation.
class RoleGetViewCalls {
public:
    virtual ~RoleGetViewCalls() = default;
    virtual void setFromPage(const std::string& page) = 0;
    virtual void onEffectEnd() = 0;
    virtual void startSoulSelectAnimation() = 0;
};

// The skill page redraws its fusion part.
class SkillPageCalls {
public:
    virtual ~SkillPageCalls() = default;
    virtual void refreshRongHeUI() = 0;
};

// The events hub page redraws what depends on the bag, closes its level-prize page once every
// prize is claimed, and drops a thanked tutor's cell.
class QiYuPageCalls {
public:
    virtual ~QiYuPageCalls() = default;
    // The event cell shown (the contest's is a XueZhanCell); null when none.
    virtual std::shared_ptr<engine::display::DisplayObject> curentPageView() const = 0;

    virtual void onItemDataChanged() = 0;
    virtual void hideHuoDongPage() = 0;
    virtual void finishedOneZhiDian(std::int32_t index) = 0;
};

// The calls the two event hubs ("04", "09") make on particular page cells, beside the hub cell
// contract every cell follows (QzLayerPageListRender). A cell takes the calls its hub makes on its
// class by implementing these; a hub skips a cell without them.
//
// Asks the server for the event's state as its page comes into view (the world boss, the ring
// tournament, the treasure hunt, the eight gates).
class CellOpenCalls {
public:
    virtual ~CellOpenCalls() = default;
    virtual void requestOpen() = 0;
};

// A kept fragment page shows the hub's new row for it (type, icon, text, pageid, skills, ...).
class CellUpdateCalls {
public:
    virtual ~CellUpdateCalls() = default;
    virtual void updateData(const base::Value& entry) = 0;
};

// The noodle page plays its steam while it is shown (true) and stops it otherwise.
class CellEffectCalls {
public:
    virtual ~CellEffectCalls() = default;
    virtual void setShowEffect(bool value) = 0;
};

// The lucky-cat page shows the player's gold again.
class CellPlayerCalls {
public:
    virtual ~CellPlayerCalls() = default;
    virtual void onPlayerDataChanged() = 0;
};

// The wish-tree page shows the count of its item again.
class CellItemCountCalls {
public:
    virtual ~CellItemCountCalls() = default;
    virtual void updateItemCount() = 0;
};

// A tutoring page: the index of its offer in the tutoring query.
class ZhiDianCellCalls {
public:
    virtual ~ZhiDianCellCalls() = default;
    virtual std::int32_t zhiDianIndex() const = 0;
};

// The contest hub's page cells: the ring tournament's, the world boss's and the gate-climbing
// war's (LeitaiCell, KouYeCell, XueZhanCell) and the skill-fragment pages (CanJuanCell2). Each
// also takes the contest's data keys through setData.
class FireCellCalls : public CellOpenCalls, public CellUpdateCalls {};

// The skill information panel (Constants::currentSkillInfoPanel) shows a member's seals again.
class SkillInfoPanelCalls {
public:
    virtual ~SkillInfoPanelCalls() = default;
    // `skills`: the member's skills, as an array of records.
    virtual void updateTabenData(const base::Value& skills) = 0;
};

// The equipment strengthening window shows the selected piece again. Its class field
// `autoStrengthObj` is the piece being strengthened over and over (a row record with `teamMember`,
// `memberPos` and `uid`); null while automatic strengthening is off.
class EquipStrengthenWindowCalls {
public:
    virtual ~EquipStrengthenWindowCalls() = default;
    virtual void refreshData() = 0;

    static base::Value autoStrengthObj();
    static void setAutoStrengthObj(base::Value piece);
};

// The strengthening result page shows the last result again.
class EquipStrengthResultPageCalls {
public:
    virtual ~EquipStrengthResultPageCalls() = default;
    virtual void refreshData() = 0;
};

// The enchantment strengthening page: the piece of the enchantment manager's selectFumo shown
// again at its level (after a strengthening answered).
class FumoStrengthenWindowCalls {
public:
    virtual ~FumoStrengthenWindowCalls() = default;
    virtual void refreshData() = 0;
};

// The arena's use-item window, one open at a time: `window()` while it is open.
class UseItemWindowCalls {
public:
    virtual ~UseItemWindowCalls() = default;
    virtual void updateItemCount(const game::dataCenter::managers::Rec<net::data::player::ItemData>& item) = 0;

    // The open window (its class's static field); null when none. The window sets it when it
    // opens and clears it when it closes.
    static std::shared_ptr<UseItemWindowCalls> window();
    static void setWindow(const std::shared_ptr<UseItemWindowCalls>& window);
};

// The team-naming window puts a random name into its name field.
class TeamCreateWindowCalls {
public:
    virtual ~TeamCreateWindowCalls() = default;
    virtual void onRandName(const std::string& name) = 0;
};

// The campaign page redraws its stage cells: all of them, the chapter's reward row, or one
// mission's row.
class WarPageCalls {
public:
    virtual ~WarPageCalls() = default;
    virtual void updateAllCell() = 0;
    virtual void updateEated(const game::dataCenter::managers::Rec<net::data::player::QuestChapterEat>& eat) = 0;
    virtual void refreshQuest(const game::dataCenter::managers::Rec<net::data::player::QuestRefreshRes>& res) = 0;
};

// The stamina pop-up shows the purchase figures of DataCenter::tili again.
class TiLiAddPopWindowCalls {
public:
    virtual ~TiLiAddPopWindowCalls() = default;
    virtual void refreshTili() = 0;
};

// The cross-server encouragement pop-up: shows a newer encouragement state, or the player's
// counters after a state update.
class JiLiPopWindowCalls {
public:
    virtual ~JiLiPopWindowCalls() = default;
    virtual void updateView(const base::Value& attrs) = 0;
    virtual void updatePlayerData(const base::Value& update) = 0;
};

// A page that keeps the materials chosen on its tiles: a tile was tapped, a soul or a hero, with its
// index in the list and its record.
class MaterialTilesCalls {
public:
    virtual ~MaterialTilesCalls() = default;
    virtual void setCellSelected(bool isSoul, std::int32_t index, const base::Value& record) = 0;
};

// The breakthrough page ("01010106", "01010107"): the one soul in use as its material.
class DiscipleBreakPageCalls : public MaterialTilesCalls {
public:
    // The id of the soul in use (`_usedSoul`); none when no soul is in use.
    virtual const std::optional<std::string>& usedSoul() const = 0;
    virtual void setUsedSoul(std::optional<std::string> soulId) = 0;
};

// The mind-art level-up window ("01010401"): the heroes and souls chosen to consume.
class XinFaUpWindowCalls : public MaterialTilesCalls {};

// The hero page: its fusion panel selects the recipe of that index.
class DisciplePageCalls {
public:
    virtual ~DisciplePageCalls() = default;
    virtual void selectTargetRongHeRole(std::int32_t index) = 0;
};

// The daily sign-in window rebuilds its day list.
class QianDaoPopWindowCalls {
public:
    virtual ~QianDaoPopWindowCalls() = default;
    virtual void updateListData() = 0;
};

// The recharge rebate window rebuilds its rows from the rebate data manager.
class ChongZhiYouLiPopWindowCalls {
public:
    virtual ~ChongZhiYouLiPopWindowCalls() = default;
    virtual void updateListData() = 0;
};

// The login page builds its server list from the whole server-list reply (servers, logined,
// last_login); after a refused sign-in it lets a touch reopen the channel's sign-in again.
class LoginPage2Calls {
public:
    virtual ~LoginPage2Calls() = default;
    virtual void showChanelView(const base::Value& reply) = 0;
    virtual void loginRefused() {}
};

// A host of a new-player guide step shows its pending step (GuideManager::showStep), if any: the
// bottom bar, the home page, the picker pages after their first row's step.
class GuideViewCalls {
public:
    virtual ~GuideViewCalls() = default;
    virtual void showGuideView() = 0;
};

// The home page takes a chat line for its ticker (a guild line with the prefix on its sender).
class FirstPageCalls {
public:
    virtual ~FirstPageCalls() = default;
    virtual void onMessageChat(const game::dataCenter::managers::Rec<net::data::message::MessageChat>& chat) = 0;
};

// The recharge pop-up rebuilds its rows from the VIP data manager's list.
class ChongZhiPopWindowCalls {
public:
    virtual ~ChongZhiPopWindowCalls() = default;
    virtual void resetChongzhi() = 0;
};

// The store page redraws its first-recharge part.
class StorePageCalls {
public:
    virtual ~StorePageCalls() = default;
    virtual void refreshFirstPay() = 0;
};

} // namespace qz::ui::data
