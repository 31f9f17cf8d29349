#pragma once
// The guild challenge page's two pop-ups and the standings' rows, each on the standard frame with
// its close button.
//
// FamilyGuanZhanAndLingJiangPopWindow(prize) ("观战并领奖"): the heading "家族获得战利品(由族长分配)："
// with the guild's spoils row (`rankPrizeItemId` of "Banghui"/"war", "数量：" + total), the heading
// "本队参战获得：" with the silver row ("银币", yinbi) and the gate prize row (`gatePrizeItemId`,
// itemCount); a row of count 0 or less is left out. Without the record "war" both item rows are
// left out and the silver one stays. The watch button sends 34/32 once and closes. The icons'
// texture pool is taken when the window is made and released when it closes.
//
// FamilyZhanKuangPopWindow(type, list) (atlas "ui2_family_zhankuang"): type 1 "昨日战况" with
// "本家族昨日闯过：N关", anything else today's texts; "排名：" + myrank; a scrolling column of one
// FamilyZhanKuangCell per ranked guild (rank 0 or round 0 left out), the own guild's
// FamilyZhanKuangCell2 last; OK closes.
//
// Both are made by name too, with [prize] and [type, list]. Their content is placed against the
// frame's background, which stands at the window's left edge.
//
// FamilyZhanKuangCell: the badge "zk_rankbg" (ranks up to 3) or "zk_rankbg1" with "zk_" + rank,
// the name cut to 7 characters (shrunk to fit its field), "闯过N关", level and token labels, the
// prize 23010001 with its count from `rankPrize`[rank] (1 without the record).
// FamilyZhanKuangCell2: the gates, the best record, the token use on the four attributes,
// "参与成员：" and one line per member (name cut to 8 characters, level, "使用", tokens).
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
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
class ScrollContainer;
}
namespace qz::net::data::banghui {
class BangMemberLing;
class BangWarInfo;
class BangWarPrize;
class BangWarRankList;
class BangWarSimpleInfo;
} // namespace qz::net::data::banghui
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components
namespace qz::ui::displays::qiandao {
class ItemIcon;
}

namespace qz::ui::displays::family::chuangguan {

// The record "war" of the table "Banghui", or undefined when it is missing.
base::Value warRecord();
// The first `count` characters of a UTF-8 text (never a part of one).
std::string firstChars(const std::string& text, std::size_t count);

class FamilyGuanZhanAndLingJiangPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* TITLE = "观战并领奖";
    static constexpr const char* DES2 = "家族获得战利品(由族长分配)：";
    static constexpr const char* DES3 = "本队参战获得：";

    explicit FamilyGuanZhanAndLingJiangPopWindow(std::shared_ptr<net::data::banghui::BangWarPrize> data = nullptr);
    ~FamilyGuanZhanAndLingJiangPopWindow() override;

    // Made by name: [prize].
    void construct(const base::Value& args) override;

    void onfun();
    void onTrigger(engine::events::Event* event);
    std::shared_ptr<engine::display::Sprite> getItemSp(std::int32_t itemId, std::int32_t count);
    void closeWindow() override;

    std::int32_t poolid() const { return _poolid; }
    const std::shared_ptr<engine::display::Sprite>& baoxiangItemSp() const { return _baoxiangItemSp; }
    const std::shared_ptr<engine::display::Sprite>& yinbiItemSp() const { return _yinbiItemSp; }
    const std::shared_ptr<engine::display::Sprite>& junzhouItemSp() const { return _junzhouItemSp; }
    const std::shared_ptr<components::QZButton>& guanzhanBtn() const { return _guanzhanBtn; }
    const std::shared_ptr<engine::text::TextField>& fPrizeTf() const { return _fPrizeTf; }
    const std::shared_ptr<engine::text::TextField>& tPrizeTf() const { return _tPrizeTf; }

protected:
    void configUI() override;

private:
    std::int32_t _poolid = 0;
    bool _closed = false;
    std::shared_ptr<net::data::banghui::BangWarPrize> _dataObj;
    std::shared_ptr<engine::text::TextField> _fPrizeTf;
    std::shared_ptr<engine::text::TextField> _tPrizeTf;
    std::shared_ptr<engine::display::Sprite> _baoxiangItemSp;
    std::shared_ptr<engine::display::Sprite> _yinbiItemSp;
    std::shared_ptr<engine::display::Sprite> _junzhouItemSp;
    std::shared_ptr<components::QZButton> _guanzhanBtn;
};

class FamilyZhanKuangCell : public engine::display::Sprite {
public:
    static constexpr std::int32_t PRIZE_ITEM = 23010001;

    FamilyZhanKuangCell(std::shared_ptr<engine::textures::TextureAtlas> atlas, std::int32_t itemId,
                        std::shared_ptr<net::data::banghui::BangWarSimpleInfo> info, std::int32_t poolId);

    std::shared_ptr<engine::display::Sprite> getRank(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                     const net::data::banghui::BangWarSimpleInfo& info);
    // The prize count of a rank: `rankPrize`[rank] of "Banghui"/"war", 0 without an entry, 1 without
    // the record.
    static std::int32_t prizeCount(std::int32_t rank);
    void dispose() override;

    const std::string& badgeBackground() const { return badgeBg_; }
    const std::shared_ptr<engine::text::TextField>& nameTf() const { return _nameTf; }
    const std::shared_ptr<engine::text::TextField>& infoTf() const { return _infoTf; }
    std::int32_t prize() const { return prize_; }

private:
    std::string badgeBg_;
    std::int32_t prize_ = 0;
    std::shared_ptr<engine::display::Image> _cellBg;
    std::shared_ptr<engine::display::Sprite> _numBg;
    std::shared_ptr<engine::text::TextField> _nameTf;
    std::shared_ptr<engine::text::TextField> _infoTf;
    std::shared_ptr<components::QZIconLabel> _levelIcon;
    std::shared_ptr<components::QZIconLabel> _lingIcon;
    std::shared_ptr<qiandao::ItemIcon> _itemicon;
};

class FamilyZhanKuangCell2 : public engine::display::Sprite {
public:
    FamilyZhanKuangCell2(std::shared_ptr<net::data::banghui::BangWarInfo> info, std::int32_t myround,
                         std::int32_t type);

    std::shared_ptr<engine::display::Sprite> getMemberInfo(const net::data::banghui::BangMemberLing& member);
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& cgTf() const { return _cgTf; }
    const std::shared_ptr<engine::text::TextField>& cgMaxTf() const { return _cgMaxTf; }
    const std::shared_ptr<engine::text::TextField>& memberTf() const { return _memberTf; }
    const std::vector<std::shared_ptr<components::QZIconLabel>> labels() const
    {
        return {_hpLabel, _gongLabel, _defLabel, _mpLabel};
    }
    const std::vector<std::shared_ptr<engine::display::Sprite>>& memberArr() const { return _memberArr; }
    // The names the member lines show.
    std::vector<std::string> memberNames() const { return memberNames_; }

private:
    std::shared_ptr<engine::text::TextField> _cgTf;
    std::shared_ptr<engine::text::TextField> _cgMaxTf;
    std::shared_ptr<engine::text::TextField> _cgLingUsedTf;
    std::shared_ptr<components::QZIconLabel> _gongLabel;
    std::shared_ptr<components::QZIconLabel> _defLabel;
    std::shared_ptr<components::QZIconLabel> _hpLabel;
    std::shared_ptr<components::QZIconLabel> _mpLabel;
    std::shared_ptr<engine::text::TextField> _memberTf;
    std::vector<std::shared_ptr<engine::display::Sprite>> _memberArr;
    std::vector<std::string> memberNames_;
};

class FamilyZhanKuangPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui2_family_zhankuang";

    FamilyZhanKuangPopWindow(std::int32_t type = 0,
                             std::shared_ptr<net::data::banghui::BangWarRankList> list = nullptr);
    ~FamilyZhanKuangPopWindow() override;

    // Made by name: [type, list].
    void construct(const base::Value& args) override;

    void addMemberCell(const std::vector<std::shared_ptr<net::data::banghui::BangWarSimpleInfo>>& list);
    void onTrigger(engine::events::Event* event);
    void onfun();
    void closeWindow() override;

    std::int32_t type() const { return _type; }
    const std::shared_ptr<engine::text::TextField>& infoTf() const { return _infoTf; }
    const std::shared_ptr<engine::text::TextField>& infoTf1() const { return _infoTf1; }
    const std::vector<std::shared_ptr<FamilyZhanKuangCell>>& cells() const { return _cells; }
    const std::shared_ptr<FamilyZhanKuangCell2>& ownRow() const { return ownRow_; }
    const std::shared_ptr<kit::controls::ScrollContainer>& cellList() const { return _cellList; }
    const std::shared_ptr<components::QZButton>& btnOk() const { return _btnOk; }

protected:
    void initialize() override;
    void configUI() override;

private:
    std::int32_t _poolid = 0;
    std::int32_t _type = 0;
    bool _closed = false;
    std::shared_ptr<net::data::banghui::BangWarRankList> _zkdata;
    std::shared_ptr<engine::text::TextField> _infoTf;
    std::shared_ptr<engine::text::TextField> _infoTf1;
    std::shared_ptr<engine::display::Image> _cellBg;
    std::shared_ptr<kit::controls::ScrollContainer> _cellList;
    std::shared_ptr<components::QZButton> _btnOk;
    std::vector<std::shared_ptr<FamilyZhanKuangCell>> _cells;
    std::shared_ptr<FamilyZhanKuangCell2> ownRow_;
};

} // namespace qz::ui::displays::family::chuangguan
