#pragma once
// The item module's listener in the reply-dispatch target: every record it is handed is read back as
// JSON; a changed item must be of the kind its item id tells.
#include "reply_dispatch_checks.h"

#include "qz/common/enum/ItemType.h"
#include "qz/net/client/listeners/IItemListener.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <cstdlib>
#include <memory>

namespace reply_dispatch {

class ItemChecker final : public qz::net::client::listeners::IItemListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using ItemBagData = qz::net::data::player::ItemBagData;
    using ItemData = qz::net::data::player::ItemData;
    using SkillData = qz::net::data::player::SkillData;
    using EquipData = qz::net::data::player::EquipData;
    using LibaoData = qz::net::data::player::LibaoData;
    using ExpCardUseRes = qz::net::data::player::ExpCardUseRes;
    using ItemType = qz::common::enums::ItemType;

    void onOpenBag(const Ptr<ItemBagData>& r) override { checkRecord(r); }
    void onItemUpdate(const Ptr<ItemData>& r) override
    {
        checkRecord(r);
        // The item id read into the record is the one the kind was told by.
        const bool skill = std::dynamic_pointer_cast<SkillData>(r) != nullptr;
        const bool equip = std::dynamic_pointer_cast<EquipData>(r) != nullptr;
        if (skill != ItemType::isItemASkill(r->itemid) || equip != ItemType::isItemAEquip(r->itemid)) std::abort();
    }
    void onOpenLibao(const Ptr<LibaoData>& r) override { checkRecord(r); }
    void onUseExpCardRes(const Ptr<ExpCardUseRes>& r) override { checkRecord(r); }
    void onOpenBoxes(const Ptr<LibaoData>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
