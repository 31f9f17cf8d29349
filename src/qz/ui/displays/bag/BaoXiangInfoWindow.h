#pragma once
// What opening chests gave, titled "开启宝箱": a headline that congratulates the captain, naming
// the first item for one chest ("恭喜队长，获得100个元宝！") or the ten-fold opening
// ("恭喜队长，成功开启10次宝箱！"), "恭喜您获得" without items; one row per item received (its icon,
// its name over its description, the amount instead for the two currencies; nothing merged),
// row i at i × (its height + 10 units), filled a frame after the window is built; OK closes.
//
// Made typed, `BaoXiangInfoWindow(data, isTenCi)`, or by name with [data, isTenCi]; `data` is the
// opening's result (LibaoData, or a plain object with `itemid` and `items`). Null, or `items` that
// is no list, shows the headline over an empty list (traced); a null or non-object entry an empty
// row. The icons load into the window's own pool, released once when the window is disposed.
#include "base/Value.h"
#include "qz/ui/displays/bag/ItemListWindow.h"

#include <string>

namespace qz::ui::displays::bag {

class BaoXiangInfoWindow : public ItemListWindow {
public:
    explicit BaoXiangInfoWindow(const base::Value& data = base::Value(), bool isTenCi = false);
    ~BaoXiangInfoWindow() override;

    // Made by name: [data, isTenCi].
    void construct(const base::Value& args) override;

    const base::Value& result() const { return _data; }
    bool isTenCi() const { return _isTenCi; }
    // The headline of a result.
    static std::string headlineOf(const base::Value& data, bool isTenCi);

    void drawList();

protected:
    // Sets the control's own height to 0.6 × the stage's before the base's (the atlas "ui_bag", the
    // frame); the frame, the centring and the layout keep the base window's size.
    void initialize() override;
    void configUI() override;

private:
    base::Value _data;
    bool _isTenCi = false;
};

} // namespace qz::ui::displays::bag
