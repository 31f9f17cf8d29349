#pragma once
// The member-development pages (training "01010101", its result "01010102", breakthrough
// "01010106"/"01010107") on the interface root over the real data managers and the stand-in's
// answers, as the arena's fixture has them: the member their openers leave in selectRole, the
// bag's training scrolls, the pages found on the board.
#include "qz/ui/displays/pk/PkFixture.h"

#include "base/Json.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/team/DiscipleBreakPage.h"
#include "qz/ui/displays/team/DiscipleFostePager.h"
#include "qz/ui/displays/team/FosterResultView.h"

#include <memory>
#include <string>

namespace ui_test {

class GrowthPagesFixture : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        qz::ui::displays::team::DiscipleFostePager::setSelectIndex(0);
    }

    static qz::ui::data::RoleDataManger& roles() { return *qz::ui::data::manager<qz::ui::data::RoleDataManger>(); }

    // The member list's row of hero 1001 (鸣风, grade A), with `json`'s fields over it.
    static base::Value memberRow(const char* json = "{}")
    {
        base::Value row = base::Json::parse(R"({"role_id": 1001, "name": "鸣风", "level": 35, "quality": 1,
            "qianli": 15, "total_attr": {"hp": 2520, "atk": 385, "def": 240, "mp": 300}})");
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { row.set(k, v); });
        return row;
    }
    // The realm row's member: hero 1001 at break level 2, with `json`'s fields over it.
    static std::shared_ptr<qz::net::data::player::RoleData> member(const char* json = "{}")
    {
        base::Value fields = base::Json::parse(R"({"role_id": 1001, "level": 35, "potential": 15, "cengci": 2,
            "realm_Num": 3, "realm_Lv": 1, "cur_realm": {"hp": 100, "atk": 20, "def": 10, "mp": 10},
            "next_realm": {"hp": 200, "atk": 40, "def": 20, "mp": 20},
            "grow_realm": {"hp": 10, "atk": 2, "def": 1, "mp": 1},
            "limit_realm": {"hp": 500, "atk": 100, "def": 50, "mp": 50}})");
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { fields.set(k, v); });
        auto role = base::make<qz::net::data::player::RoleData>();
        role->fromObject(fields);
        return role;
    }
    // The item bag with `count` training scrolls.
    static void scrolls(int count)
    {
        auto bag = base::make<qz::net::data::player::ItemBagData>();
        bag->fromObject(base::Json::parse(R"({"items": [{"uid": "s", "itemid": 25070001, "quantity": )" +
                                          std::to_string(count) + "}]}"));
        data().saveClintData("BagData", base::Value(bag));
    }

    // The system notices shown so far taken off the stage.
    void clearNotices()
    {
        for (int i = stage->numChildren() - 1; i >= 0; --i) {
            if (std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                stage->removeChildAt(i, true);
        }
    }

    template <class T>
    static std::shared_ptr<T> shown()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<T>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    std::shared_ptr<qz::ui::displays::team::DiscipleFostePager> training()
    {
        go("01010101");
        return shown<qz::ui::displays::team::DiscipleFostePager>();
    }
};

} // namespace ui_test
