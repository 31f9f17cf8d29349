#pragma once
// The guild challenge page ("0513", from the guild home; back to "0506"). Once its atlas is in it
// builds the background, the title art and description, the info and event panels with their
// clouds, the battle status button, the event log with its age column and the back button, then
// asks for the day's state (34/29). The phase comes only from records:
//
// - "familyChuangGuanOpen": status 0 registration ("18:30前报名" in gold, the join button), 1 the
//   add-bonus view, 2 the line-up view ("time19"; only the leader reaches "0514"), 3 the
//   preparation view (countdown from `time` seconds, "已开战" at zero), 4 the fight ("开战中" on the
//   watch button); any other status keeps the views. The events are appended to the log.
// - "familyAddBuffView": the add-bonus view with the record's bonuses; the page keeps its own copy
//   as the pending allocation, so the presses never change the record the data centre holds.
// - "familyGuanZhanOrLingJiangView": `prizeGained` 1 the day's result (re-broadcast, today's
//   standings), else the collect button with "本家族今日闯过N关".
// - "familyGuanZhanRes" with rounds: "0515" shown and handed the report; no rounds, nothing.
// - "familyZhanKuangRes": FamilyZhanKuangPopWindow of the standings last asked for (1 yesterday).
// - "familyGuanZhanAndLingJiang": FamilyGuanZhanAndLingJiangPopWindow, then 34/29 again.
//
// Tokens: a press before any token record changes nothing (traced); with no token shown
// "闯关令用完了，去历练获得吧"; at the limit (`buffItemLimit` of "Banghui"/"war", 20 without it)
// "已达上限，不能在使用闯关令了!". Confirm sends 34/34 with the totals; give up restores.
// Countdown: the shared 100 ms timer every 10 ticks, measured on the loop clock; removed with the
// view and on dispose. The log is never cleared.
//
// Ownership: owns every element it shows; the pop-ups are the pop-up manager's.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::banghui {
class BangWarJoinStatus;
class BangWarLingStatus;
class BangWarPrizeStatus;
} // namespace qz::net::data::banghui
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::family::chuangguan {

class FamilyChuangGuanPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui2_family_chuangguan_page";
    static constexpr const char* BACK_PAGE = "0506";
    static constexpr const char* BUZHEN_PAGE = "0514";
    static constexpr const char* FIGHT_PAGE = "0515";
    static constexpr const char* DES1 = "家族闯关，家族实力一较高下";
    static constexpr const char* DES3 = "明日可再报名参战";
    static constexpr const char* DES4 = "18:30前报名";
    static constexpr const char* DES6 = "布阵结束，准备战斗";
    static constexpr const char* DES7 = "你可以对报名的队伍进行布阵";
    static constexpr const char* DES8 = "族长正在布阵，请等待参战";
    static constexpr const char* DES9 = "闯关令用完了，去历练获得吧";
    static constexpr const char* DES10 = "已达上限，不能在使用闯关令了!";
    static constexpr const char* DES11 = "使用闯关令（历练可得）加成属性";
    static constexpr const char* FIGHTING = "开战中";
    static constexpr const char* STARTED = "已开战";
    static constexpr const char* NO_RIGHT = "你没有权限";
    static constexpr std::int32_t DEFAULT_BUFF_ITEM = 24000057;
    static constexpr std::int32_t DEFAULT_BUFF_LIMIT = 20;

    const std::int32_t TYPE_BAOMING = 1;
    const std::int32_t TYPE_GUANZHAN = 2;
    const std::int32_t TYPE_LINGJIAG = 3;
    const std::int32_t TYPE_BUZHEN_VIEW = 4;
    const std::int32_t TYPE_ADDBUFF_VIEW = 5;
    const std::int32_t TYPE_ZHUNBEIFIGHT_VIEW = 6;

    FamilyChuangGuanPage();
    ~FamilyChuangGuanPage() override;

    void showOverView();
    void hideBaoMingView();
    void showBaoMingView(std::int32_t type);
    void updateBtn(std::int32_t type);
    void hideAddShuXingView();
    void showAddShuXingView(std::int32_t type);
    void updateTime();
    void addBuffHandler(engine::events::Event* event);
    void updateAddBuffView(const net::data::banghui::BangWarLingStatus& status);
    std::shared_ptr<components::QZIconLabel> getQzIconLabel(const std::string& icon, const std::string& text);
    std::shared_ptr<engine::display::Sprite> getLingDesc();
    void onTriggeredListener(engine::events::Event* event);
    void setEventInfo(const base::Value& events);
    void createFamilyFightView(const base::Value& report);

    void dispose() override;

    // What the tests read.
    std::int32_t baomingType() const { return _baomingType; }
    std::int32_t zhankType() const { return _zhankType; }
    bool counting() const;
    const std::shared_ptr<engine::text::TextField>& baoMingTf() const { return _baoMingTf; }
    const std::shared_ptr<components::QZButton>& baoMingBtn() const { return _baoMingBtn; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<components::QZButton>& zhankuangBtn() const { return _zhankuangBtn; }
    const std::shared_ptr<components::QZButton>& jinriZhanKBtn() const { return _jinriZhanKBtn; }
    const std::shared_ptr<components::QZButton>& chongBoBtn() const { return _chongBoBtn; }
    const std::shared_ptr<components::QZButton>& buzhenBtn() const { return _buzhenBtn; }
    const std::shared_ptr<components::QZButton>& sureBtn() const { return _sureBtn; }
    const std::shared_ptr<components::QZButton>& cacelBtn() const { return _cacelBtn; }
    const std::shared_ptr<components::QZButton>& xueBtn() const { return _xueBtn; }
    const std::shared_ptr<components::QZButton>& gongBtn() const { return _gongBtn; }
    const std::shared_ptr<components::QZButton>& fangBtn() const { return _fangBtn; }
    const std::shared_ptr<components::QZButton>& chaBtn() const { return _chaBtn; }
    const std::shared_ptr<components::QZIconLabel>& xueLabel() const { return _xueLabel; }
    const std::shared_ptr<components::QZIconLabel>& gongLabel() const { return _gongLabel; }
    const std::shared_ptr<components::QZIconLabel>& fangLabel() const { return _fangLabel; }
    const std::shared_ptr<components::QZIconLabel>& chaLabel() const { return _chaLabel; }
    const std::shared_ptr<engine::text::TextField>& lingNumTf() const { return _lingNumTf; }
    const std::shared_ptr<engine::text::TextField>& buzhenDescTf() const { return _buzhenDescTf; }
    const std::shared_ptr<engine::text::TextField>& zbFightTimeTf() const { return _zbFightTimeTf; }
    const std::shared_ptr<engine::text::TextField>& chuangGuanNumTf() const { return _chuangGuanNumTf; }
    const std::shared_ptr<engine::text::TextField>& overDescTf() const { return _overDescTf; }
    const std::shared_ptr<engine::text::TextField>& zhankuangTf() const { return _zhankuangTf; }
    const std::shared_ptr<engine::text::TextField>& zhankuangTiemTf() const { return _zhankuangTiemTf; }
    const std::shared_ptr<engine::display::Image>& startFightTime() const { return _startFightTime; }
    // The time banner's region, and the main button's two skins ("UP DOWN").
    const std::string& bannerName() const { return bannerName_; }
    const std::string& baoMingSkins() const { return baoMingSkins_; }
    const std::shared_ptr<engine::display::Image>& chuangGuanBG() const { return _chuangGuanBG; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onJoin(const base::Value& value);
    void onLing(const base::Value& value);
    void onPrizeStatus(const base::Value& value);
    void onReplay(const base::Value& value);
    void onRank(const base::Value& value);
    void onPrize(const base::Value& value);
    void stopCountdown();
    std::shared_ptr<engine::display::Image> image(const char* name);
    std::shared_ptr<components::QZButton> button(const char* up, const char* down);
    std::int32_t bagTokens() const;

    std::int32_t _baomingType = 1;
    std::int32_t _zhankType = 0;
    std::shared_ptr<net::data::banghui::BangWarJoinStatus> _joinData;
    std::shared_ptr<net::data::banghui::BangWarPrizeStatus> _gzData;
    std::shared_ptr<net::data::banghui::BangWarLingStatus> _buffInfoNow;
    std::shared_ptr<net::data::banghui::BangWarLingStatus> _buffInfo;
    std::shared_ptr<net::data::banghui::BangWarLingStatus> _curBuffInfo;
    std::string bannerName_;
    std::string baoMingSkins_;
    double _startTime = 0;
    double _totalTime = 0;

    std::shared_ptr<engine::display::Image> _chuangGuanBG;
    std::shared_ptr<engine::display::Image> _chuangGuan;
    std::shared_ptr<engine::text::TextField> _descTf;
    std::shared_ptr<engine::display::Image> _cgInfoBG;
    std::shared_ptr<engine::display::Image> _cgInfoBG1;
    std::shared_ptr<engine::display::Image> _left_huaWen;
    std::shared_ptr<engine::display::Image> _right_huaWen;
    std::shared_ptr<engine::display::Image> _yun1;
    std::shared_ptr<engine::display::Image> _yun2;
    std::shared_ptr<components::QZButton> _zhankuangBtn;
    std::shared_ptr<engine::text::TextField> _zhankuangTf;
    std::shared_ptr<engine::text::TextField> _zhankuangTiemTf;
    std::shared_ptr<components::QZButton> _backBtn;
    std::shared_ptr<engine::text::TextField> _baoMingTf;
    std::shared_ptr<components::QZButton> _baoMingBtn;
    std::shared_ptr<engine::text::TextField> _chuangGuanNumTf;
    std::shared_ptr<engine::text::TextField> _overDescTf;
    std::shared_ptr<components::QZButton> _chongBoBtn;
    std::shared_ptr<components::QZButton> _jinriZhanKBtn;

    std::shared_ptr<engine::display::Image> _startFightTimeBg;
    std::shared_ptr<engine::display::Image> _startFightTime;
    std::shared_ptr<engine::display::Sprite> _descsp;
    std::shared_ptr<engine::display::Image> _lingIconBg;
    std::shared_ptr<engine::display::Image> _lingIcon;
    std::shared_ptr<engine::text::TextField> _lingNumTf;
    std::shared_ptr<engine::text::TextField> _lingDescTf;
    std::shared_ptr<engine::text::TextField> _buzhenDescTf;
    std::shared_ptr<components::QZButton> _xueBtn;
    std::shared_ptr<components::QZButton> _gongBtn;
    std::shared_ptr<components::QZButton> _fangBtn;
    std::shared_ptr<components::QZButton> _chaBtn;
    std::shared_ptr<components::QZIconLabel> _xueLabel;
    std::shared_ptr<components::QZIconLabel> _gongLabel;
    std::shared_ptr<components::QZIconLabel> _fangLabel;
    std::shared_ptr<components::QZIconLabel> _chaLabel;
    std::shared_ptr<components::QZButton> _cacelBtn;
    std::shared_ptr<components::QZButton> _sureBtn;
    std::shared_ptr<components::QZButton> _buzhenBtn;
    std::shared_ptr<engine::text::TextField> _zbFightTimeTf;
};

} // namespace qz::ui::displays::family::chuangguan
