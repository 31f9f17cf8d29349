#pragma once
// The page of one consecutive-login event in the events hub "04" (atlas "ui2_continuous_landing"):
// the title, the streak ("您已连续登录" + loginDay + "天"), the event's description and period
// ("活动时间从" + beginTime + "到" + endTime; none when beginTime is "0", and the list moves up under
// the description), a list of one ContinuousLandingListRender per prize day and the bottom tip.
//
// The hub hands it element n of "continuousLoginResult" (the event record, which it holds) and of
// "continuousPrizeResult" (a claim reply, whose gainInfo replaces the held record's; the rows are
// rebuilt). A claim reply before any event record changes only the kind held. A record delivered
// while stripped is held and shown by the next build; the first build without a record asks for
// the events (20/11, no busy indicator).
//
// Opened alone (not a page of a list), the cell builds at once in the stage width and 700 units.
//
// Ownership: owns its display, dropped with it; its texture pool (the prize icons) lives from its
// construction to its dispose.
#include "qz/ui/displays/qiyu/HubCell.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class ContinuousLoginQueryResult;
}
namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::qiyu {

class ContinuousLandingCell : public HubCell {
public:
    static constexpr const char* ATLAS = "ui2_continuous_landing";

    ContinuousLandingCell();
    ~ContinuousLandingCell() override;

    void setData(std::string_view key, const base::Value& data) override;
    void createUIWidthData() override;
    void removeDisExceptData() override;
    void dispose() override;
    // Shows the held record by the kind of the last data taken.
    void updateView();

    const std::string& type() const { return _type; }
    const std::shared_ptr<net::data::huodong::ContinuousLoginQueryResult>& record() const { return _data; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }
    const std::shared_ptr<engine::text::TextField>& loginDays() const { return _loginDays; }
    const std::shared_ptr<engine::text::TextField>& descTf() const { return _descTf; }
    const std::shared_ptr<engine::text::TextField>& timeTf() const { return _timeTf; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void parseData(const base::Value& data);
    void drawUI();
    void faceLoadComplete();
    // The list's top under `field`, and its height down to the tip.
    void placeListUnder(engine::text::TextField& field);

    std::int32_t _poolId = -1;
    std::shared_ptr<engine::text::TextField> _loginDays;
    std::shared_ptr<engine::text::TextField> _descTf;
    std::shared_ptr<engine::text::TextField> _timeTf;
    std::shared_ptr<engine::display::Image> _tipSkin;
    std::shared_ptr<components::QzList> _list;
    std::shared_ptr<net::data::huodong::ContinuousLoginQueryResult> _data;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::string _type;
};

} // namespace qz::ui::displays::qiyu
