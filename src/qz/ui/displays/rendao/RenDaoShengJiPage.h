#pragma once
// The level-up page "0504" (below the top bar TitleInfoUI2): the item being levelled
// (RenDaoManager::shengji_item) with its name, grade, previewed level, its attribute values now and
// at the next level ("   已达到最高等级!" in their place above level 19, shrunk to fit its field),
// the progress bar of its experience, and below them the feed list: the player's other free items
// in rows of four (RenDaoShengJiListRender), with the two bulk toggles, which select every grade-C
// (the toggle wearing "btn_d") or every grade-D item (the one wearing "btn_c"). The preview
// follows every feed change ("levelUp", an item whose exp and addExp are negated when it is
// dropped) by the rules of RenDaoShengJiRules.h, and mirrors its level in
// RenDaoManager::shengji_curLevelNum.
//
// Confirm sends 32/2 {teamMember, memberPos, uid, consumes} for the target and the chosen uids,
// asking first when a grade A or B item is among them; refused with a notice at the table's
// highest level or with nothing chosen. A second confirm while a request is out sends the same
// choice. The reply ("shengJiRenDaoSuccess", a SpiritData) takes the consumed items out of the
// stored "openRenDaoPage", writes the target's level (at most 20) and experience there and in the
// target, rebuilds the list and empties the choice. Cancel drops the choice (the toggles keep their
// state); exit sets shengji_curLevelNum 1 and goes back to RenDaoManager::enterType.
//
// dispose nulls the manager's feed arrays; every reader (the rows, a bulk toggle still pending)
// takes null as an empty choice.
//
// Ownership: owns its parts; the target is shared with the manager.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::controls {
class ProgressBar;
}
namespace qz::common {
class RenDaoItem;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::rendao {

class RenDaoCell;

class RenDaoShengJiPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_rendao_shengji_page";

    RenDaoShengJiPage();
    ~RenDaoShengJiPage() override;

    void okFun() {}
    void setData(std::string_view key, const base::Value& data) override;
    void showList();
    void sureHanlder(engine::events::Event* event);
    void onCbtnHand(engine::events::Event* event);
    void onDbtnHand(engine::events::Event* event);
    void dispose() override;

    std::int32_t getLevelUpTotalExpByLevel(std::int32_t level, const qz::common::RenDaoItem& item) const;
    std::int32_t getLevel(std::int32_t level) const;
    std::int32_t getMaxLevelByCurJinDu(std::int64_t progress);
    std::int32_t getMinLevelByCurJinDu(std::int64_t progress);
    std::int32_t getRenDaoMaxLevel() const;

    std::int64_t curJinDu() const { return _curJinDu; }
    std::int64_t realJinDu() const { return _realJinDu; }
    std::int32_t curLevelNum() const { return _curLevelNum; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<RenDaoCell>& rendaoCell() const { return _rendaoCell; }
    const std::shared_ptr<engine::text::TextField>& nameTf() const { return _nameTf; }
    const std::shared_ptr<components::QZIconLabel>& curLevel() const { return _curLevel; }
    const std::shared_ptr<components::QZIconLabel>& curGong() const { return _curGong; }
    const std::shared_ptr<components::QZIconLabel>& curGong2() const { return _curGong2; }
    const std::shared_ptr<engine::text::TextField>& nextLevelTf() const { return _nextLevelTf; }
    const std::shared_ptr<components::QZIconLabel>& nextLevel() const { return _nextLevel; }
    const std::shared_ptr<components::QZIconLabel>& nextLevel2() const { return _nextLevel2; }
    const std::shared_ptr<kit::controls::ProgressBar>& jinDuBar() const { return _jinDuBar; }
    const std::shared_ptr<engine::text::TextField>& jinduTf() const { return _jinduTf; }
    const std::shared_ptr<components::QZButton>& sureBtn() const { return _sureBtn; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<components::QZButton>& quitBtn() const { return _quitBtn; }
    const std::shared_ptr<components::QZButton>& cBtn() const { return _cBtn; }
    const std::shared_ptr<components::QZButton>& dBtn() const { return _dBtn; }

protected:
    void initialize() override;
    void initUI() override;

private:
    // The feed change of one item.
    void levelUp(const qz::common::RenDaoItem& item);
    void applyReply(const base::Value& data);
    void sendLevelUp();
    void cancel();
    // A bulk toggle for grade `apt`.
    void toggle(components::QZButton& pressed, components::QZButton& other, std::int32_t apt);
    // The level label and the attribute values (now and next) at `level`.
    void showLevel(std::int32_t level);
    // The progress text and the bar: `progress` against T(level).
    void showProgress(std::int64_t progress, std::int32_t level);
    // The target's own state: its level, values and progress; the preview reset to it.
    void showOwnState(std::int32_t levelNum);
    void showButtons(bool changed);
    void storeLevelNum();

    std::int32_t _poolid = -1;
    std::int64_t _realJinDu = 0;
    std::int64_t _curJinDu = 0;
    std::int32_t _curLevelNum = 0;
    std::shared_ptr<components::QZTitlePanel> _tabPanel;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<RenDaoCell> _rendaoCell;
    std::shared_ptr<engine::text::TextField> _nameTf;
    std::shared_ptr<engine::display::Image> _aptIcon;
    std::shared_ptr<components::QZIconLabel> _curLevel;
    std::shared_ptr<engine::text::TextField> _curGongTf;
    std::shared_ptr<components::QZIconLabel> _curGong;
    std::shared_ptr<components::QZIconLabel> _curGong2;
    std::shared_ptr<engine::text::TextField> _nextLevelTf;
    std::shared_ptr<components::QZIconLabel> _nextLevel;
    std::shared_ptr<components::QZIconLabel> _nextLevel2;
    std::shared_ptr<kit::controls::ProgressBar> _jinDuBar;
    std::shared_ptr<engine::display::Image> _jinDuFill;
    std::shared_ptr<engine::display::Image> _barFrame;
    std::shared_ptr<engine::text::TextField> _jinduTf;
    std::shared_ptr<engine::display::Image> _downBg;
    std::shared_ptr<engine::display::Image> _cornerLeft;
    std::shared_ptr<engine::display::Image> _cornerRight;
    std::shared_ptr<components::QZButton> _sureBtn;
    std::shared_ptr<components::QZButton> _backBtn;
    std::shared_ptr<components::QZButton> _quitBtn;
    std::shared_ptr<components::QZButton> _cBtn;
    std::shared_ptr<components::QZButton> _dBtn;
    std::shared_ptr<qz::common::RenDaoItem> _item;
};

} // namespace qz::ui::displays::rendao
