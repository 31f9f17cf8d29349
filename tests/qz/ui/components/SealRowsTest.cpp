// The skill-seal rows: the pick kept in step in the row, its record and the manager's uid list;
// the attached mark; the grade tables; the fragment row's shortfall or merge button and the merge
// it sends; parts replaced across records.
#include "ListRowsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ISkillDataManager.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/SkillIcon.h"
#include "qz/ui/components/listRender/TaBenListRender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using ::testing::Contains;
using ::testing::ElementsAre;

using SealRowsTest = ListRowsTest;

// Builds whole-seal and fragment rows from JSON records, taps their parts, and compares the result
// with three places: the row's own getters, the record, and the uid list held by the skill data
// manager. A record starts from a full default that each test overlays with the fields it cares
// about, replacing top-level keys whole. The rows write into the manager's list as they are tapped
// or built, so the expected lists depend on the order of picks within a test.
base::Value sealRecord(const char* json = "{}")
{
    base::Value r = base::Json::parse(R"({"skillName": "火遁", "name": "火遁拓本", "skill_id": 21000001, "poolid": -1,
        "apt": "C", "type": "VOLLEY", "desc": "群攻", "skillPos": -1, "uid": "tb-1",
        "quantity": 3, "itemid": 14000003})");
    base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
    return r;
}

// The value returned still refers to the manager's own array, which is why pushing to it in the
// first test is seen by the row and by later reads. A deep copy here would lose the seeded entry.
base::Value soldIds()
{
    return qz::game::handlers::GameHandle::getInstance().data()->skillData->tanbenToBeSoldIds();
}

std::vector<std::string> idTexts()
{
    std::vector<std::string> out;
    for (const auto& v : soldIds().elements()) out.push_back(v.toString());
    return out;
}

TEST_F(SealRowsTest, TheCheckBoxPicksTheUidOnceAndTakesItBack)
{
    // A foreign id is seeded first, so the checks below show that a pick appends after it and that
    // taking a pick back removes the row's own uid and not the whole list.
    soldIds().push("other");
    auto l = list<TaBenListRender>({sealRecord(), sealRecord(R"({"uid": "tb-2", "skillPos": 3})")});
    auto& r = row<TaBenListRender>(*l, 0);
    // A row whose skillPos is not -1 has no box, so the pointer is asserted before it is
    // dereferenced.
    ASSERT_TRUE(r.check());
    EXPECT_EQ(r.keyingDone(), nullptr);
    tap(*r.check());
    EXPECT_TRUE(r.isselected());
    EXPECT_TRUE(r.check()->selected());
    EXPECT_TRUE(r.data().get("itemSelected") == base::Value(true));
    r.setIsselected(true); // picked again: still once
    EXPECT_EQ(idTexts(), (std::vector<std::string>{"other", "tb-1"}));
    tap(*r.check());
    EXPECT_FALSE(r.isselected());
    EXPECT_EQ(idTexts(), std::vector<std::string>{"other"});
    r.setIsselected(false); // not there: nothing else goes
    EXPECT_EQ(idTexts(), std::vector<std::string>{"other"});

    // Attached to a skill: the mark, no box, and a tap on the row changes nothing.
    auto& attached = row<TaBenListRender>(*l, 1);
    EXPECT_EQ(attached.check(), nullptr);
    EXPECT_EQ(partName(attached.keyingDone().get()), "?") << "from the page atlas";
    ASSERT_TRUE(attached.keyingDone());
    tap(*attached.keyingDone());
    EXPECT_FALSE(attached.isselected());
    EXPECT_EQ(idTexts(), std::vector<std::string>{"other"});
}

TEST_F(SealRowsTest, ARebuiltRowShowsThePickOfItsRecord)
{
    auto picked = sealRecord(R"({"itemSelected": true})");
    auto l = list<TaBenListRender>({picked});
    auto& r = row<TaBenListRender>(*l, 0);
    EXPECT_TRUE(r.check()->selected());
    // Nothing was tapped yet: building a row from a record with itemSelected already true puts its
    // uid in the list.
    EXPECT_EQ(idTexts(), std::vector<std::string>{"tb-1"});

    // The row reused for a record not picked starts unpicked, and its tap picks it.
    const auto oldCheck = r.check();
    // These handles keep the old parts alive past setData, so their parent can still be read to
    // show they were detached.
    const auto oldIcon = r.cell();
    r.setData(sealRecord(R"({"uid": "tb-2"})"));
    EXPECT_EQ(oldCheck->parent(), nullptr);
    EXPECT_EQ(oldIcon->parent(), nullptr);
    EXPECT_FALSE(r.isselected());
    EXPECT_FALSE(r.check()->selected());
    tap(*r.check());
    // The pick belongs to the record, not to the row: giving the row tb-2 did not withdraw tb-1,
    // so both are listed, in pick order.
    EXPECT_EQ(idTexts(), (std::vector<std::string>{"tb-1", "tb-2"}));
}

TEST_F(SealRowsTest, TheGradeTableGivesImageValueAndFragmentsNeeded)
{
    struct Case {
        const char* apt;
        std::string image, value;
        std::int32_t quantity;
        std::string shortfall;
        // For A to D either shortfall or merge is set. C needs 5 fragments: 3 give "差2个可合成", 6
        // give the button. A needs 10, so 9 are one short. E has no image and gets neither text
        // nor button, whatever the quantity.
        bool merge;
    };
    const Case cases[] = {
        {"A", "icon_apt_1", "1250", 9, "差1个可合成", false},
        {"B", "icon_apt_2", "500", 10, "", true},
        {"C", "icon_apt_3", "50", 3, "差2个可合成", false},
        {"C", "icon_apt_3", "50", 6, "", true},
        {"D", "icon_apt_4", "0", 1, "", true},
        {"E", "", "0", 1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.apt << " " << c.quantity);
        auto record = sealRecord();
        record.set("apt", c.apt);
        record.set("quantity", c.quantity);
        // The same record feeds both kinds of row: image and value are read from the whole seal,
        // the quantity from the fragments.
        auto whole = list<TaBenListRender>({record});
        auto& w = row<TaBenListRender>(*whole, 0);
        EXPECT_EQ(partName(w.aptIcon().get()), c.image);
        EXPECT_EQ(w.priceIcon()->text(), c.value);
        EXPECT_EQ(w.descTxt()->text(), "描述：群攻");
        whole->removeFromParent(true);

        auto pieces = list<TaBenSuiPianListRender>({record});
        auto& p = row<TaBenSuiPianListRender>(*pieces, 0);
        // The row has no quantityTxt at all when nothing is missing, so a null is mapped to the
        // empty string of the table.
        EXPECT_EQ(p.quantityTxt() ? p.quantityTxt()->text() : "", c.shortfall);
        EXPECT_EQ(bool(p.mergeBtn()), c.merge);
        EXPECT_EQ(p.tabenName()->text(), "火遁拓本碎片");
        EXPECT_EQ(p.descTxt()->text(), "数量：" + std::to_string(c.quantity));
        EXPECT_TRUE(p.cell()->fragmentIcon());
        pieces->removeFromParent(true);
    }
}

TEST_F(SealRowsTest, TheMergeShowsTheIndicatorAndSendsTheWholeSealsId)
{
    // Five is the exact amount a C seal needs, so this also covers the lower edge at which the
    // merge button appears.
    auto l = list<TaBenSuiPianListRender>({sealRecord(R"({"quantity": 5})")});
    auto& r = row<TaBenSuiPianListRender>(*l, 0);
    ASSERT_TRUE(r.mergeBtn());
    startNetworkClient();
    // Cleared after the client has started and before the tap, because the last check accepts
    // exactly one request.
    traces.clear();
    tap(*r.mergeBtn());
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    // The id sent is neither the skill_id nor the record's itemid: 14000003 in the record becomes
    // 28000003 in the request.
    EXPECT_THAT(requests(), ElementsAre(R"(sendRequest_6_17:{"id":28000003})"));
}

} // namespace
} // namespace ui_test
