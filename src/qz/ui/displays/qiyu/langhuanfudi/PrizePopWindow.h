#pragma once
// The prize dig's prize window ("获得物品", with a close button): under "你获得如下物品：" one row
// per prize, its picture and the line "物品名称：" + name + "  ×" + count (a skill adds " 等级：" +
// level), rows stacked a picture height + 15 units apart, and OK. The dig cell opens it modal with
// the one prize it drew; any number of prizes is shown.
//
// A prize is an object {itemid, count, type, select}: type 2 gold (a gold cell by count: up to 100
// little, 300 normal, 1000 big, above large), 3 silver (up to 300,000 small, 1,000,000 normal,
// above big), 4 a skill (SkillIcon of itemid, select its level), any other an item (the prize icon
// of itemid). Names: "元宝", "银币"; an equipment fragment the equipment's (id + 9,000,000) name +
// "的碎片"; a skill or equipment its record's name; any other item the name in its record's info;
// no record (a non-positive item id among them) an empty name.
//
// OK closes it on a touch that ends on it, as the close button does; closing disposes the pictures
// and gives back the window's texture pool, once.
//
// Made by name with [prizes] (an array of prize objects), written in the ordered log as
// "PrizePopWindow.new ARGS".
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::displays::qiyu::langhuanfudi {

class PrizePopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr std::int32_t TYPE_YINBI = -2;
    static constexpr std::int32_t TYPE_YUANBAO = -3;

    explicit PrizePopWindow(std::vector<base::Value> items = {});
    ~PrizePopWindow() override;

    void construct(const base::Value& args) override;

    void faceLoadComplete();
    void onTrigger(engine::events::Event* event);
    void closeWindow() override;
    void dispose() override;

    // The picture of the currency cell for a prize of `type` 2 (gold) or 3 (silver) and `count`:
    // the cells QZCommonUI makes ("yuanbao_l", "yuanbao", "yuanbao_b", "yuanbao_la"; "yinbi_s",
    // "yinbi", "yinbi_b").
    static const char* currencyPicture(std::int32_t type, std::int32_t count);
    // The name a prize's line shows for its icon id (TYPE_YINBI, TYPE_YUANBAO or an item id).
    static std::string prizeName(std::int32_t iconId, std::int32_t type);

    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& icons() const { return _iconArr; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& lines() const { return lines_; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _btnOk; }
    std::int32_t poolId() const { return _poolid; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void showPrizeItem();
    void releaseParts();

    std::vector<base::Value> _items;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _iconArr;
    std::vector<std::shared_ptr<engine::text::TextField>> lines_;
    std::int32_t _poolid = -1;
    bool poolHeld_ = true;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<components::QZButton> _btnOk;
};

} // namespace qz::ui::displays::qiyu::langhuanfudi
