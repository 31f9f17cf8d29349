#pragma once
// The dice treasure hunt's board, page "0501" (atlas "ui_tanbao_second"): a ring of 20 squares
// (TanBaoItemIcon, square k showing prize-table entry choices[k]; square 0 always entry 19) with
// the token, the free rolls, gold and silver, the cost line (one roll, 20 gold), and the quit, roll
// once, roll ten times, gains and die buttons.
//
// Keys: "tanBaoRequest" (Die: the board), "tanBaoDie" (DieRes: one roll), "tanBaoGain" (DieGain:
// the gains, which open TanBaoGainwidow). A board reply that comes before the build is applied
// once the page is built (the screen base keeps it).
//
// A roll (30/3 {"count":1}, the three roll buttons disabled until its prize has flown) turns its
// reply into one chain, on the effect sets and the engine's juggler:
//
//   die effect 23 ends -> die face "shaizi_" + steps -> halo picture flies (0.5 s) -> halo effect 24
//   -> token steps square by square from oldPos (0.5 s each) -> laugh effect 22 -> the landing
//   square's item holder flies to the gains button -> "恭喜你获得" + msg, the square emptied
//
// A move that reaches the last square (pos 0, oldPos not 0) walks on to square 0, shows no notice
// and asks for a new board (30/2). Ten rolls go one after another while free rolls or 20 gold last.
// A reply naming a square outside the board is traced and moves nothing; a pos not after oldPos
// walks to pos alone; a landing square without a prize ends the roll without a flight.
//
// Ownership: owns its display, the three effect sets and the tweens of its token, halo and
// squares; dispose removes the tweens from the juggler and clears the sets, so that no step of a
// chain under way reaches the page.
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Object;
}
namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::skills::effects {
class EffectSet;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::tanbao {

class TanBaoItemIcon;
class TanBaoManager;

class TanBaoPage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_tanbao_second";
    static constexpr std::int32_t SQUARES = 20;
    static constexpr std::int32_t ROLL_PRICE = 20;
    static constexpr const char* EFFECT_TYPE_TOLVAN_FIRST = "tolvanfirst";
    static constexpr const char* EFFECT_TYPE_TOLVAN = "tolvan";
    static constexpr const char* EFFECT_TYPE_SHAIZI = "shaizi";
    static constexpr const char* EFFECT_TYPE_GUANGHUAN = "guanghuan";
    static constexpr const char* EFFECT_TYPE_PRIZE = "dedaoPrize";

    TanBaoPage();
    ~TanBaoPage() override;

    void dispose() override;

    void autoRequestTen();

    const std::vector<std::shared_ptr<TanBaoItemIcon>>& icons() const { return _icons; }
    const std::shared_ptr<components::QZButton>& quitBtn() const { return _quitBtn; }
    const std::shared_ptr<components::QZButton>& xunShiCiBtn() const { return _xunShiCiBtn; }
    const std::shared_ptr<components::QZButton>& deBaoBtn() const { return _deBaoBtn; }
    const std::shared_ptr<components::QZButton>& xunBaoBtn() const { return _xunBaoBtn; }
    const std::shared_ptr<components::QZButton>& shaiziBtn() const { return _shaiziBtn; }
    const std::shared_ptr<engine::display::Image>& tolvanIcon() const { return _tolvanIcon; }
    const std::shared_ptr<engine::display::Image>& guanhuanImg() const { return _guanhuanImg; }
    const std::shared_ptr<engine::display::Sprite>& cellContainer() const { return _cellContainer; }
    const std::shared_ptr<engine::text::TextField>& freeShaiZiNumLabel() const { return _freeShaiZiNumLabel; }
    const std::shared_ptr<components::QZIconLabel>& goldLabel() const { return _goldLabel; }
    const std::shared_ptr<components::QZIconLabel>& silverLabel() const { return _silverLabel; }
    const std::shared_ptr<skills::effects::EffectSet>& effectShaiZi() const { return _effectShaiZi; }
    const std::shared_ptr<skills::effects::EffectSet>& effectGuangHuan() const { return _effectGuangHuan; }
    const std::shared_ptr<skills::effects::EffectSet>& effectTolVanXiao() const { return _effectTolVanXiao; }
    // The die button's default skin's texture name ("shaizi_1" ... "shaizi_6").
    const std::string& dieFace() const { return dieFace_; }
    bool isAuto() const { return _auto; }
    std::int32_t autoNum() const { return _autoNum; }
    std::int32_t freeCnt() const { return _freeCnt; }
    // The token's path still to walk; null when none.
    const std::optional<std::vector<std::int32_t>>& path() const { return _zhuanWanPos; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onBoard(const base::Value& data);
    void onRoll(const base::Value& data);
    void onGains(const base::Value& data);
    void initView(std::int32_t pos, const base::Value& choices);
    void resetItemIcon(const base::Value& choices);
    void tanBaoHandler();
    void showEffect(std::string_view type);
    void shaiziOk();
    void effectStopShaiZi(std::int32_t index);
    void moveGuanHuanImg();
    void guangHuanOk();
    // The steps after the halo effect's and the laugh's start, also when no effect could be made.
    void haloArrived();
    void moveTolVanIcon();
    void tolvanxiaoOk();
    void tokenArrived();
    void removeOneIcon(std::int32_t square);
    void moveEffect(const std::shared_ptr<engine::display::DisplayObject>& target, double x, double y,
                    std::string_view type);
    void onComplete(std::string_view type);
    void onTouchHandler(engine::events::Event* event);
    void rollOnce();
    void setRollEnabled(bool enabled);
    void showMoney();
    bool lapEnd() const;
    std::int32_t destination() const;
    std::shared_ptr<TanBaoItemIcon> square(std::int32_t id) const;
    std::shared_ptr<components::QZButton> button(std::string_view up, std::string_view down);
    void dropEffect(std::shared_ptr<skills::effects::EffectSet>& set);
    void stopTweens();

    TanBaoManager* _tanbaoDataManage = nullptr;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _bgImg;
    std::vector<std::shared_ptr<TanBaoItemIcon>> _icons;
    std::shared_ptr<engine::display::Image> _redShaiZi;
    std::shared_ptr<engine::display::Image> _infoBg;
    std::shared_ptr<components::QZButton> _quitBtn;
    std::shared_ptr<components::QZButton> _xunShiCiBtn;
    std::shared_ptr<components::QZButton> _deBaoBtn;
    std::shared_ptr<engine::display::Image> _shaiZiPrize;
    std::shared_ptr<components::QZButton> _xunBaoBtn;
    std::shared_ptr<engine::display::Image> _tolvanIcon;
    std::shared_ptr<components::QZButton> _shaiziBtn;
    std::shared_ptr<engine::display::Image> _guanhuanImg;
    std::shared_ptr<engine::text::TextField> _freeShaiZiNumLabel;
    std::shared_ptr<components::QZIconLabel> _goldLabel;
    std::shared_ptr<components::QZIconLabel> _silverLabel;
    std::shared_ptr<engine::text::TextField> _shaiZiPrizeLabel;
    std::shared_ptr<components::QZIconLabel> _goldLabel2;
    std::shared_ptr<engine::display::Sprite> _cellContainer;
    std::shared_ptr<skills::effects::EffectSet> _effectShaiZi;
    std::shared_ptr<skills::effects::EffectSet> _effectGuangHuan;
    std::shared_ptr<skills::effects::EffectSet> _effectTolVanXiao;
    std::shared_ptr<engine::display::Sprite> _tolvanxiaoContainer;
    std::shared_ptr<engine::display::Sprite> _guanhuanContainer;
    std::shared_ptr<engine::display::Sprite> _shaiziContainer;
    bool _auto = false;
    std::int32_t _autoNum = 10;
    std::int32_t _freeCnt = 0;
    std::string _msg;
    std::optional<std::vector<std::int32_t>> _zhuanWanPos;
    std::int32_t _prePos = 0;
    std::int32_t _curPos = 0;
    std::int32_t _lastPos = 0;
    std::string dieFace_ = "shaizi_1";
    // The chain's token: every tween, effect and delay call goes through it, and dispose drops it.
    std::shared_ptr<base::Object> chain_;
};

} // namespace qz::ui::displays::qiyu::tanbao
