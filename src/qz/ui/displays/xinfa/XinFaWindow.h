#pragma once
// The mind-art list "0104" (with the top bar TitleInfoUI2, from level 5): one row per mind art of
// the player (XinFaListRender) with its level, the vigour gathered toward the next level and its
// bonus; a row's upgrade button hands the row over as XinFaDataManager::selectXinFa and opens the
// upgrade page "01010401".
//
// Making the page asks for the list (14/1); the reply comes as "XinFaListData". A delivery before
// the build is kept and shown once built. The page does not register the base's "removedFromStage"
// handler, so a cached instance off the stage still counts as shown and rebuilds its list on a
// later delivery; createFromCache shows the list the data centre stores (the upgrade reply
// replaces its entry there without delivering it).
//
// The page sets ScreenAtlases' "XinFaWindow" to its "ui_xinfalist", from which the rows draw, and
// clears it on dispose.
//
// Ownership: owns its controls.
#include "qz/ui/displays/UIWindow.h"

#include "base/Value.h"

#include <memory>
#include <string_view>

namespace engine::display {
class Image;
}
namespace qz::ui::components {
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::xinfa {

class XinFaWindow : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui_xinfalist";
    static constexpr const char* KEY = "XinFaListData";

    explicit XinFaWindow(std::int32_t type = 0);
    ~XinFaWindow() override;

    void createFromCache() override;
    void dispose() override;

    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::display::Image>& title() const { return _title; }
    const base::Value& data() const { return _data; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onList(const base::Value& data);

    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<engine::display::Image> _title;
    base::Value _data;
};

} // namespace qz::ui::displays::xinfa
