#pragma once
// The refining page "02010204" (not cached; under the title bar TitleInfoUI2): one equipment piece,
// the candidate the equipment row left in EquipDataManager::equipJLData, raised from grade 0 to 10
// by feeding it refining materials. Each tap on a material cell spends one piece in a local
// preview: the total T (points of the grades passed plus those toward the next) grows, the bar and
// its label show the points beyond the grade T reaches against the next grade's cost, and the
// arrow with the reached grade's mark appears once a new grade is reached. The refine button sends
// every chosen material in one 5/9 {materials: {"ID": count}, teamMember, memberPos, uid}; the
// give-up button resets the preview, or with nothing chosen leaves for equipOperateFromPage.
//
//   ScreenHandOvers::apply("selectEquip.jingLian", row);   // as the equipment row opens it
//   root.swapPage("02010204");
//
// Replies ("equipJingLian", delivered by EquipDataManager::onReslutJingLIian after it opened the
// result pop-up for a raised grade) rebuild the whole window on the new state. Every delivery
// hides the busy indicator.
//
// Costs are JingLianTable's; a quality class other than 1 or 2 reads none (the bar's maximum is 0,
// taps count and never reach a grade, the request is still sent). Without a candidate only the
// title shows.
//
// Ownership: owns its parts; the piece's and the materials' pictures load in a texture pool of
// its own, released by dispose. Its atlas "ui_jinglian" is the screen base's: dispose only forgets
// the shared reference (atlas()), the loader disposes it.
#include "qz/ui/displays/UIWindow.h"

#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class ProgressBar;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
} // namespace qz::ui::components
namespace qz::ui::data {
class EquipDataManager;
}

namespace qz::ui::displays::equip::jinglian {

class EquipCaiLiaoCell;
class EquipJingLianCell;
class EquipJingLianData;

class EquipJingLianWindow : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_jinglian";
    static constexpr std::int32_t MAXLV = 10;
    static constexpr const char* AT_TOP = "装备精炼已达到最高！";
    static constexpr const char* NOTHING_CHOSEN = "请选择精炼材料！";

    EquipJingLianWindow();
    ~EquipJingLianWindow() override;

    // The window's atlas while a refining window is built; null otherwise.
    static std::shared_ptr<engine::textures::TextureAtlas>& atlas();

    void setData(std::string_view key, const base::Value& data) override;

    // The table helpers over the table as it is now and the candidate's class.
    std::int32_t getDjTotalJinDu(std::int32_t grade) const;
    std::int32_t getDjMaxJinDu(std::int32_t grade) const;
    void getNewMaxJinDu(std::int32_t grade);
    std::int32_t getUpDengJie(std::int32_t total) const;

    // The one touch listener of both buttons and of the material cells that had pieces.
    void touchEventHandle(engine::events::Event* event);
    // The pool's completion: the cells flattened.
    void faceLoadComplete();

    const std::shared_ptr<EquipJingLianData>& equipData() const { return _equipData; }
    const std::shared_ptr<EquipJingLianCell>& equipIcon() const { return _equipIcon; }
    const std::shared_ptr<engine::text::TextField>& equipName() const { return _equipName; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const std::shared_ptr<engine::display::Image>& curStageIcon() const { return _curStageIcon; }
    const std::shared_ptr<engine::display::Image>& nextStageIcon() const { return _nextStageIcon; }
    const std::shared_ptr<engine::display::Image>& jiantouIcon() const { return _jiantouIcon; }
    const std::shared_ptr<kit::controls::ProgressBar>& jindubar() const { return _jindubar; }
    const std::shared_ptr<engine::display::Image>& barFrame() const { return _barFrame; }
    const std::shared_ptr<engine::text::TextField>& jinduNumtf() const { return _jinduNumtf; }
    const std::shared_ptr<components::QZButton>& cancleBtn() const { return _cancleBtn; }
    const std::shared_ptr<components::QZButton>& jinglianBtn() const { return _jinglianBtn; }
    const std::shared_ptr<engine::display::Image>& cailiaoContainerBg() const { return _cailiaoContainerBbg; }
    const std::vector<std::shared_ptr<EquipCaiLiaoCell>>& cailiaos() const { return _cailiaos; }
    const std::shared_ptr<components::QZTitlePanel>& titlePanel() const { return _title; }
    std::int32_t jinduNumTmp() const { return _jinduNumTmp; }
    std::int32_t djTmp() const { return _djTmp; }
    const base::Value& reqData() const { return _reqData; }
    const base::Value& reqclData() const { return _reqclData; }
    std::int32_t poolid() const { return _poolid; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void updateView(const base::Value& data);
    void createUI();
    void showDengJie();
    void resectView();
    void setReqData(std::int32_t itemid);
    void updateCailiaoNumAndJinduBar(EquipCaiLiaoCell& cell);
    void showCaiLiao();
    void removeAllCaiLiao();
    // The bar's maximum, then its value, and the label "value/maximum".
    void showBar(std::int32_t value, std::int32_t maximum);
    void dropButton(std::shared_ptr<components::QZButton>& button);
    // The equipment data manager; null without one.
    static data::EquipDataManager* handle();

    std::int32_t _poolid = 0;
    double _uiscale = 1;
    std::shared_ptr<EquipJingLianData> _equipData;
    std::shared_ptr<components::QZTitlePanel> _title;
    std::shared_ptr<EquipJingLianCell> _equipIcon;
    std::shared_ptr<engine::text::TextField> _equipName;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<engine::display::Image> _curStageIcon;
    std::shared_ptr<engine::display::Image> _nextStageIcon;
    std::shared_ptr<engine::display::Image> _jiantouIcon;
    std::shared_ptr<kit::controls::ProgressBar> _jindubar;
    std::shared_ptr<engine::display::Image> _barFrame;
    std::shared_ptr<components::QZButton> _cancleBtn;
    std::shared_ptr<engine::display::Image> _cailiaoContainerBbg;
    std::shared_ptr<components::QZButton> _jinglianBtn;
    std::shared_ptr<engine::text::TextField> _jinduNumtf;
    std::int32_t _jinduNumTmp = 0;
    std::int32_t _djTmp = 0;
    base::Value _reqData = nullptr;
    base::Value _reqclData = nullptr;
    std::vector<std::shared_ptr<EquipCaiLiaoCell>> _cailiaos;
    bool poolReleased_ = false;
};

} // namespace qz::ui::displays::equip::jinglian
