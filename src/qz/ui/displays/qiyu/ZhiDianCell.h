#pragma once
// A master tutoring's page in the events hub "04" (atlas "ui_zhidian"), one per running tutoring:
// the master's head (RoleHeadCell of int(face mod 1000000 + 10000000) of "Huodong"/"zhidian", in
// the cell's texture pool) beside the speech panel, then one of two views:
//
//   countdown  seconds left = time − whole seconds since QiYuDataManager::zhiDianQueryTime, at least
//              1: "你的队员天赋不错，…", the clock counted down by the HubCell's CellCountdown
//              (kTutoring: n − 1 at once, the thanks view after 0) and the experience line
//   thanks     below 1: "你的队员果然聪明，…", "上阵队员获得{exp}经验。" with the thanks button (23/2
//              {index, doubling 0}) and "承上{quantity}份谢礼，获得双倍奖励" with the double-thanks
//              button ({index, doubling 1}); both stay active after a tap
//
// The cell's data is {zhiDian, index} (the hub's row); `zhiDianIndex` answers the hub's
// finishedOneZhiDian. A refresh (setData) shows one head and one view, still counting. A master
// the table lacks draws no head (traced) and the double-thanks row keeps its button without its
// text. Opened alone (not a page of a list), the cell builds in the stage width and 700 units.
//
// Ownership: owns its display; the countdown and the texture pool are the HubCell's.
#include "base/Value.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/qiyu/HubCell.h"

#include <cstdint>
#include <memory>
#include <string_view>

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
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class Zhidian;
}
namespace qz::ui::components {
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu {

class ZhiDianCell : public HubCell, public data::ZhiDianCellCalls, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_zhidian";
    static constexpr const char* COUNTING_TEXT = "你的队员天赋不错，就让我来指点他们一段时间吧！";
    static constexpr const char* THANKS_TEXT =
        "你的队员果然聪明，稍微指点一下竟然可以领会这么多东西，来确认一下成果吧。";

    ZhiDianCell();
    explicit ZhiDianCell(const base::Value& data);
    ~ZhiDianCell() override;

    // Made by name: [data].
    void construct(const base::Value& args) override;
    std::int32_t zhiDianIndex() const override { return _zhiDianIndex; }

    double width() const override;
    double height() const override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void resetCacheView() override;
    void dispose() override;

    // The master's entry of "Huodong"/"zhidian" for an id (null when the table lacks it).
    static base::Value masterEntry(std::int32_t id);
    // The hero id of a master's head: int(face mod 1000000 + 10000000).
    static std::int32_t masterHeroId(const base::Value& master);

    const std::shared_ptr<net::data::huodong::Zhidian>& zhiDian() const { return _data; }
    std::int32_t leftTime() const { return _leftTime; }
    const std::shared_ptr<components::RoleHeadCell>& headCell() const { return _headCell; }
    const std::shared_ptr<engine::text::TextField>& descField() const { return _descField; }
    const std::shared_ptr<engine::display::Sprite>& zhiDianView() const { return _zhiDianView; }
    const std::shared_ptr<engine::display::Sprite>& baiXieView() const { return _baiXiewView; }
    const std::shared_ptr<engine::text::TextField>& timeField() const { return _timeField; }
    const std::shared_ptr<components::QZButton>& baiXieBtn() const { return _baiXieBtn; }
    const std::shared_ptr<components::QZButton>& doubleBaiXieBtn() const { return _doubleBaiXieBtn; }
    // The texts of the thanks view's two rows ("" for a row without one).
    std::string rowText(std::int32_t row) const;

protected:
    void initialize() override;
    void initUI() override;

private:
    void parseData(const base::Value& data);
    void drawUI();
    void updateView();
    void computeLeftTime();
    void drawZhiDianView();
    void drawBaiXieView();
    void clearZhiDianView();
    void clearBaiXieView();
    void updateTime(std::int32_t left);
    void imgLoadComplete();
    void onBaixieHandler(engine::events::Event* event);
    void onDoubleBaixieHandler(engine::events::Event* event);

    std::int32_t _zhiDianIndex = 0;
    std::int32_t _leftTime = 0;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<net::data::huodong::Zhidian> _data;
    std::shared_ptr<components::RoleHeadCell> _headCell;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Image> _textSkin;
    std::shared_ptr<engine::display::Image> _textImage;
    std::shared_ptr<engine::text::TextField> _descField;
    std::shared_ptr<engine::display::Sprite> _zhiDianView;
    std::shared_ptr<engine::display::Sprite> _baiXiewView;
    std::shared_ptr<engine::text::TextField> _timeField;
    std::shared_ptr<components::QZButton> _baiXieBtn;
    std::shared_ptr<components::QZButton> _doubleBaiXieBtn;
    std::shared_ptr<engine::text::TextField> _rowTexts[2];
};

} // namespace qz::ui::displays::qiyu
