#pragma once
// Module 7, the item bag: loading it, using an item, using an experience card on a hero, opening
// several boxes at once; the server pushes a changed item (3) and what an opened gift pack gave (4).
//
// Using an item (2) has no reply handler: what changed comes as the pushes 3 and 4. The changed
// item is made as the record of its kind, told by its item id (a skill, an equipment piece, or a
// plain item), and handed over as an ItemData; a push without data calls nothing.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IItemListener;
}

namespace qz::net::client::handlers {

class ItemProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACTION_OPEN = 1;
    static constexpr std::int32_t ACTION_USE = 2;
    static constexpr std::int32_t ACTION_UPDATE = 3;
    static constexpr std::int32_t ACTION_OPEN_LIBAO = 4;
    static constexpr std::int32_t ACTION_USE_EXPCARD = 5;
    static constexpr std::int32_t ACTION_OPEN_BOXES = 6;

    ItemProcessor();

    std::weak_ptr<listeners::IItemListener> listener;

    // {}.
    void requestOpenBag();
    // {itemid, data}: the item and what goes with it (the bag sends null). No reply handler.
    void requestUseItem(std::int32_t itemid, const base::Value& data = base::Value(nullptr));
    // {itemid, roleid}: the card and the hero.
    void requestUseExpCard(std::int32_t itemid, std::int32_t roleid);
    // {itemid, count}: the box and how many to open.
    void requestOpenBoxes(std::int32_t itemid, std::int32_t count);

protected:
    void onInit() override;

private:
    void handleUpdate(std::int32_t act, const base::Value& data);
};

} // namespace qz::net::client::handlers
