#pragma once
// The pop-ups of the guild spoils, each on the standard frame with its close button:
//
// FamilySelectMemberPopWindow(memberList) ("选择队员", atlas "ui_selectlist"): the guild's members,
// one FamilySelectMemberRender each, by last login (latest first), then level (highest first),
// then post (lowest first). Picking a row opens a new FamilyFenPeiPop; tapping the picked row
// unpicks it. OK with a pick sends 34/35 {serverId, playerId, num} with the amount confirmed last
// in the run (FamilyDataManager::fenpeiNum, 0 when none) and closes; OK without one and the quit
// button close and send nothing. The heads' texture pool is taken when it is made and released
// when it closes.
//
// FamilySelectMemberRender: name, "级别：" level and "贡献：" contribution on "list_bg" ("list_select"
// while picked) with the radio point; the list row base tells its taps.
//
// FamilyFenPeiPop(bagCount) ("分配道具", atlas "ui_buy_pop", 470 u high): 您分配"闯关宝箱"的数量, the
// amount from 0 with four steps bounded by the chests of the spoils row (baoxiangNum; the argument
// is not used): +1 only while it stays within, +10 up to the bound, -1 never below 1 (0 stays 0),
// -10 to 0 under 11. Confirm stores an amount above 0 in fenpeiNum ("分配宝箱的数量要大于0！"
// otherwise) and closes; it sends nothing.
//
// FamilyZhanLiPinJILuPopWindow(events) ("分配记录"): the log's events in the order received, in
// black (FamilyEventsInfoRender, zhanji 1); an empty list without events. OK closes. Its close lets
// go of this window's hold on the shared frame atlas only, so the next pop-up still draws its frame.
//
// All four are made by name too: [memberList], [bagCount], [events].
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/components/QzListRender.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::banghui {
class BangEvents;
}
namespace qz::ui::components {
class PointRadioBox;
class QZButton;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::family::chuangguan {

class FamilyFenPeiPop : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_buy_pop";
    static constexpr const char* TITLE = "分配道具";
    static constexpr const char* TOO_FEW = "分配宝箱的数量要大于0！";

    explicit FamilyFenPeiPop(std::int32_t bagCount = 0);
    ~FamilyFenPeiPop() override;

    // Made by name: [bagCount].
    void construct(const base::Value& args) override;

    void onTrigger(engine::events::Event* event);
    void dispose() override;

    std::int32_t itemCount() const { return _itemCount; }
    std::int32_t count() const { return _count; }
    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::text::TextField>& numTxt() const { return _numTxt; }
    const std::shared_ptr<components::QZButton>& buyBtn() const { return _buyBtn; }
    const std::shared_ptr<components::QZButton>& exitBtn() const { return _exitBtn; }
    const std::shared_ptr<components::QZButton>& addBtn() const { return btn_add; }
    const std::shared_ptr<components::QZButton>& addMaxBtn() const { return btn_add_max; }
    const std::shared_ptr<components::QZButton>& cutBtn() const { return btn_cut; }
    const std::shared_ptr<components::QZButton>& cutMaxBtn() const { return btn_cut_max; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void showCount();

    std::int32_t _itemCount = 0;
    std::shared_ptr<components::QZButton> _buyBtn;
    std::shared_ptr<components::QZButton> _exitBtn;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::text::TextField> _numTxt;
    std::shared_ptr<engine::textures::TextureAtlas> _popAtlas;
    std::shared_ptr<engine::display::Image> bg_num;
    std::shared_ptr<components::QZButton> btn_add;
    std::shared_ptr<components::QZButton> btn_add_max;
    std::shared_ptr<components::QZButton> btn_cut;
    std::shared_ptr<components::QZButton> btn_cut_max;
    std::int32_t _count = 0;
};

class FamilyZhanLiPinJILuPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* TITLE = "分配记录";

    explicit FamilyZhanLiPinJILuPopWindow(std::shared_ptr<net::data::banghui::BangEvents> events = nullptr);
    ~FamilyZhanLiPinJILuPopWindow() override;

    // Made by name: [events].
    void construct(const base::Value& args) override;

    void onClick(engine::events::Event* event);
    void closeWindow() override;

    const std::shared_ptr<components::QZButton>& btnOk() const { return _btnOk; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

protected:
    void configUI() override;

private:
    bool _closed = false;
    std::shared_ptr<net::data::banghui::BangEvents> _evtInfos;
    std::shared_ptr<components::QZButton> _btnOk;
    std::shared_ptr<components::QzList> _list;
};

class FamilySelectMemberRender : public components::QzListRender {
public:
    FamilySelectMemberRender();

    using QzListRender::setData;
    void setData(const base::Value& value) override;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    double width() const override;
    double height() const override;
    void initSelected();
    void createUI();
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& gongxianTf() const { return _gongxianTf; }
    const std::shared_ptr<engine::text::TextField>& levelTf() const { return _levelTf; }
    const std::shared_ptr<components::PointRadioBox>& check() const { return _check; }

protected:
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void makeBackground();

    bool _isSelected = false;
    bool uiCreated = false;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _gongxianTf;
    std::shared_ptr<engine::text::TextField> _levelTf;
    std::shared_ptr<components::PointRadioBox> _check;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
};

class FamilySelectMemberPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_selectlist";
    static constexpr const char* TITLE = "选择队员";

    explicit FamilySelectMemberPopWindow(base::Value memberList = base::Value());
    ~FamilySelectMemberPopWindow() override;

    // Made by name: [memberList].
    void construct(const base::Value& args) override;

    void onTrigger(engine::events::Event* event);
    void faceLoadComplete();
    void closeWindow() override;

    std::int32_t poolid() const { return _poolid; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<components::QZButton>& quitBtn() const { return _quitBtn; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }

protected:
    void initialize() override;
    void configUI() override;

private:
    bool _closed = false;
    std::int32_t _poolid = 0;
    std::shared_ptr<components::QzList> _list;
    base::Value _memberData;
    std::shared_ptr<components::QZButton> _quitBtn;
    std::shared_ptr<components::QZButton> _okBtn;
};

} // namespace qz::ui::displays::family::chuangguan
