#pragma once
// A list of items, one row each (LiBaoItemRanderer: icon, name, count), under a headline, with OK:
//
//   winType "bag"      title "获得物品"   headline "恭喜您获得"            (items just received)
//   winType "libao"    title "预览物品"   headline "礼包包含以下物品："     (a gift pack's contents)
//   any other text     title "预览物品"   headline "恭喜您获得"
//
// Made typed, `LiBaoInfoWindow(items, winType)`, or by name with [items, winType]. The opener may
// set `sureFun`: OK runs it once, then closes; the title bar's close button closes without it.
// Rows are listed in the given order, nothing merged, row i at i × (its height + 15 units); a
// null list shows none, a null or non-object entry an empty row (traced).
//
// The icons load into the window's own texture pool, released once when the window is disposed,
// whatever closed it (its OK, its close button, the disconnect pop-up's clearing).
#include "base/Callback.h"
#include "base/Value.h"
#include "qz/ui/displays/bag/ItemListWindow.h"

#include <string>

namespace qz::ui::displays::bag {

class LiBaoInfoWindow : public ItemListWindow {
public:
    using SureFun = base::Callback<void()>;

    explicit LiBaoInfoWindow(const base::Value& items = base::Value(), std::string winType = "");
    ~LiBaoInfoWindow() override;

    // Made by name: [items, winType].
    void construct(const base::Value& args) override;

    // Run by OK, before the window closes.
    SureFun sureFun;

    void closeWindow() override;
    void dispose() override;

    const base::Value& items() const { return _data; }
    const std::string& winType() const { return _winType; }
    // The title and headline of the window type.
    static std::string titleOf(const std::string& winType);
    static std::string headlineOf(const std::string& winType);

    void drawList();
    void onTouchOkHandler(engine::events::Event* event) override;

protected:
    void configUI() override;

private:
    base::Value _data;
    std::string _winType;
};

} // namespace qz::ui::displays::bag
