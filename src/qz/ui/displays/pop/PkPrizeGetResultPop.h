#pragma once
// What an arena points exchange gave ("队长！有惊喜！"), 700s high with a close button: the count in
// words of training scrolls whatever the item, the item's icon, name and description (empty for an
// item without a record, such as silver or yuanbao), the training scrolls (25070001) the bag holds,
// and two buttons: exchange the same prize again (13/5; its reply queues a new pop-up) and member
// training (page "0101"). Either closes the window. Made by name with [prize] (an ArenaPrize, or
// its fields as an object) and queued by the arena data manager once the exchange effect has
// played.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::net::data::arena {
class ArenaPrize;
}
namespace qz::ui::components {
class ItemIcon;
}

namespace qz::ui::displays::pop {

class PkPrizeGetResultPop : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    // The training scroll, whose owned count the window always shows.
    static constexpr std::int32_t XIULIAN_ITEM = 25070001;

    PkPrizeGetResultPop();
    explicit PkPrizeGetResultPop(std::shared_ptr<net::data::arena::ArenaPrize> prize);
    ~PkPrizeGetResultPop() override;

    // Made by name: [prize]; written in the ordered log as "PkPrizeGetResultPop.new ARGS".
    void construct(const base::Value& args) override;

    const std::shared_ptr<components::QZButton>& goonButton() const { return _goon; }
    const std::shared_ptr<components::QZButton>& fosterButton() const { return _foster; }
    const std::shared_ptr<components::ItemIcon>& item() const { return _item; }
    const std::shared_ptr<engine::text::TextField>& titleDesc() const { return _titleDesc; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& itemDesc() const { return _itemDesc; }
    const std::shared_ptr<engine::text::TextField>& itemCount() const { return _itemCount; }
    const std::shared_ptr<engine::text::TextField>& bottomDesc() const { return _bottomDesc; }

    void dispose() override;

protected:
    void configUI() override;

private:
    void onTrigger(engine::events::Event* event);
    void imgFlatten();

    std::shared_ptr<components::QZButton> _goon;
    std::shared_ptr<net::data::arena::ArenaPrize> _data;
    std::shared_ptr<components::QZButton> _foster;
    std::shared_ptr<components::ItemIcon> _item;
    std::shared_ptr<engine::text::TextField> _titleDesc;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _itemDesc;
    std::shared_ptr<engine::text::TextField> _itemCount;
    std::shared_ptr<engine::text::TextField> _bottomDesc;
    std::int32_t _poolid = -1;
};

} // namespace qz::ui::displays::pop
