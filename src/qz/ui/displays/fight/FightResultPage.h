#pragma once
// The fight result page, page "0701" (full-screen), shown after a fight report was played: the
// outcome (victory or defeat, rounds, stars), the prestige and silver won, and per member of the
// player's side the experience and levels (victory) or the rounds it lasted (defeat), from the
// report alone. Buttons: replay (plays the report again on "07"), close (back to the page the
// fight came from), and on a defeat view-lookup (the opponent's line-up; not for campaign fights)
// and strengthen ("0102").
//
//   ui->createFightResultView(report);   // switches to "0701" and hands the report to the page
//
// Atlases "ui_fightresult" and "ui_quest_bg_" + the background id ("xuezhan" for the gate war,
// the chapter's for a campaign stage, "xianren" otherwise). Close goes to
// WarDataManager::fightFromPage when set (dispose clears it), else by type: 1 "04", 2 "05", 4 "03",
// 5 "0502", 7 "09", 92 "9902", 3 ends the gate war's battle (onBattleEnd, no switch), others none;
// then the next delayed pop-up. Replay sets the skip wait (jumpRound) to 0, every other button 4.
// A player's first battles show guide step 2 (or 11) on the close button; finishing it closes and
// hands the guide over to the bottom bar (step 3), 200 ms later.
//
// Decided: a "win_", "fail_" or "reasion_" picture the atlas lacks shows nothing (traced); a second
// report on the stage removes the outcome shown before drawing, as the page cache's path does,
// and the replay and close buttons start each drawing at their first places; a winner other than
// 1 or 2 shows the defeat without its two buttons.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace qz::net::data::fight {
class FightReport;
}
namespace qz::ui::components {
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::fight {

class FightResultPage : public UIWindow {
public:
    using ReportPtr = std::shared_ptr<qz::net::data::fight::FightReport>;

    static constexpr const char* ATLAS = "ui_fightresult";

    explicit FightResultPage(std::int32_t type = NORMAL);
    ~FightResultPage() override;

    static std::string getBgId(const qz::net::data::fight::FightReport& report);

    void setData(std::string_view key, const base::Value& data) override;
    void initUI() override;
    void addToCache() override;
    void createFromCache() override;
    void dispose() override;

    void initAtlas();
    void reInitUI();
    void drawUI();
    void disposeViews();
    void showGuideView();
    void onFinishGuide();
    void nextGuide();
    virtual void onTrigger(engine::events::Event* event);
    void jumpToFromPage();
    void initFlatten();

    // What the tests look at.
    const ReportPtr& report() const { return _data; }
    const std::shared_ptr<components::QZButton>& replayBtn() const { return _replayBtn; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }
    const std::shared_ptr<components::QZButton>& seeBtn() const { return _seeBtn; }
    const std::shared_ptr<components::QZButton>& strengthBtn() const { return _strengthBtn; }
    const std::vector<std::shared_ptr<components::RoleHeadCell>>& cells() const { return _cells; }
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& views() const { return _views; }
    const std::shared_ptr<engine::display::Image>& backgroundImage() const { return _bgImage; }
    std::int32_t poolid() const { return _poolid; }

private:
    std::shared_ptr<components::QZButton> makeButton(const char* up, const char* down, const char* icon);
    // A picture of the page's atlas at design units, scale uiScale, kept with the drawing; null
    // (traced) for one the atlas lacks when `mayLack`.
    std::shared_ptr<engine::display::Image> picture(const std::string& name, double mx, double my,
                                                    bool mayLack = false);
    void keep(const std::shared_ptr<engine::display::DisplayObject>& view);
    void makeBackground();
    void drawRows(bool victory);

    std::int32_t _poolid = 0;
    bool _isCreate = false;
    bool _dataChanged = false;
    ReportPtr _data;
    std::string _bgId;
    std::shared_ptr<engine::display::Image> _bgImage;
    std::shared_ptr<engine::display::Image> _black;
    std::shared_ptr<components::QZButton> _replayBtn, _closeBtn, _seeBtn, _strengthBtn;
    std::vector<std::shared_ptr<components::RoleHeadCell>> _cells;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _views;
};

} // namespace qz::ui::displays::fight
