// The enchantment strengthening page "02011101" on the interface root over the content's "Fumo"
// rows: the values at level 1 and the kinds' marks and prefixes as a table, the identical-piece
// search over the bag stored when the page was made (the piece itself counts, other strengths do
// not), OK strengthening through the enchantment module and the page showing the answer, the
// values without a bag, and the flatten dying with the page.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/text/TextField.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/ui/ScreenHandOvers.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/fumo/FumoStrengthenWindow.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace ui_test {
namespace {

using qz::ui::displays::fumo::FumoStrengthenWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace player = qz::net::data::player;

class FumoStrengthenWindowTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        putContentTable(tmp / "storage", "Fumo");
        putContentAtlas(tmp / "storage", "ui3_fumo");
    }

    static base::Value row(std::int32_t id, std::int32_t level, const char* attrType)
    {
        return base::Value::object(
            {{"equip_id", id}, {"name", "烈阳"}, {"level", level}, {"attrType", attrType}, {"uid", "fm-1"}});
    }
    // The bag of (itemid, strength, fid) pieces, stored as the enchantment listener stores it.
    static void storeBag(const std::string& fumos)
    {
        auto bag = base::make<player::FumoBagData>();
        EXPECT_TRUE(bag->fromObject(base::Json::parse(R"({"fumos": [)" + fumos + "]}")));
        qz::ui::data::ManagerSupport::save("fumo_bag_data", base::Value(bag));
    }
    // Whether a consumption cell shows a piece.
    static bool shows(const qz::ui::components::QZButton& cell)
    {
        return cell.icon() && cell.icon()->parent() == &cell;
    }
    std::shared_ptr<FumoStrengthenWindow> open(const base::Value& piece)
    {
        go("0517");
        qz::ui::ScreenHandOvers::apply("selectFumo", piece);
        go("02011101");
        return shown<FumoStrengthenWindow>();
    }
};

TEST_F(FumoStrengthenWindowTest, ValuesAtLevelOneAndByKind)
{
    storeBag("");
    const auto page = open(row(29010011, 1, "attack")); // base 90, add 9, rate 3, rate_add 0.5
    ASSERT_TRUE(page && page->lvTxt1());
    EXPECT_EQ(page->tipTxt()->text(), "附魔强化只能消耗相同的附魔散件");
    EXPECT_EQ(page->nameTxt()->text(), "烈阳");
    EXPECT_EQ(page->lvTxt1()->text(), "级别:1");
    EXPECT_EQ(page->lvTxt2()->text(), "2");
    EXPECT_EQ(page->addIcon()->text(), "90");
    EXPECT_EQ(page->addIcon3()->text(), "99");
    EXPECT_FALSE(page->addIcon3()->icon()) << "the next value carries text only";

    struct Case {
        std::int32_t id;
        const char* attrType;
        const char* rateNow;
        const char* rateNext;
        bool icon;
    };
    for (const Case& c :
         {Case{29030011, "hp", "饰品效果提升3.5%", "4%", true},
          Case{29020011, "define", "衣服效果提升3.5%", "4%", true},
          Case{29010011, "attack", "武器效果提升3.5%", "4%", true}, Case{29010011, "MP", "", "", false}}) {
        SCOPED_TRACE(c.attrType);
        const auto shown = open(row(c.id, 2, c.attrType));
        ASSERT_TRUE(shown && shown->addIcon2());
        EXPECT_EQ(shown->addIcon2()->text(), c.rateNow);
        EXPECT_EQ(shown->addIcon4()->text(), c.rateNext);
        EXPECT_EQ(bool(shown->addIcon()->icon()), c.icon);
    }
}

// A rate worked out from its steps reads as its decimals, not as the sum's binary remainder.
TEST_F(FumoStrengthenWindowTest, StepSumsShowTheirDecimals)
{
    storeBag("");
    const auto page = open(row(29020004, 8, "define")); // rate 2, rate_add 0.4: 2 + 7 x 0.4
    ASSERT_TRUE(page && page->addIcon2());
    EXPECT_EQ(page->addIcon2()->text(), "衣服效果提升4.8%");
    EXPECT_EQ(page->addIcon4()->text(), "5.2%");
}

TEST_F(FumoStrengthenWindowTest, TheIdenticalPieceSearch)
{
    struct Case {
        const char* what;
        std::string fumos;
        std::size_t found;
        bool cell, cell2;
        const char* notice;
    };
    const std::string self = R"({"itemid": 29010011, "strength": 3, "fid": "a"})";
    for (const Case& c : {
             Case{"only the piece itself", self, 1, true, false, FumoStrengthenWindow::ONE_MISSING},
             Case{"one more", self + R"(, {"itemid": 29010011, "strength": 3, "fid": "b"})", 2, true, true, nullptr},
             Case{"three", self + R"(, {"itemid": 29010011, "strength": 3, "fid": "b"},
                                      {"itemid": 29010011, "strength": 3, "fid": "c"})",
                  3, true, true, nullptr},
             Case{"other strengths and items", R"({"itemid": 29010011, "strength": 4, "fid": "b"},
                                                  {"itemid": 29010021, "strength": 3, "fid": "c"})",
                  0, false, false, FumoStrengthenWindow::NONE_FOUND},
         }) {
        SCOPED_TRACE(c.what);
        storeBag(c.fumos);
        const auto page = open(row(29010011, 3, "attack"));
        ASSERT_TRUE(page && page->cell());
        tap(*page->autoBtn());
        EXPECT_EQ(bool(std::dynamic_pointer_cast<qz::ui::components::FumoIcon>(page->cell()->icon())), c.cell);
        EXPECT_EQ(bool(std::dynamic_pointer_cast<qz::ui::components::FumoIcon>(page->cell2()->icon())), c.cell2);
        // The tap took the notices shown before it off the stage: what shows now is its own.
        std::vector<std::string> notices;
        for (int i = 0; i < stage->numChildren(); ++i) {
            if (const auto box =
                    std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                notices.push_back(box->msg());
        }
        if (c.notice) {
            EXPECT_THAT(notices, ElementsAre(c.notice));
        } else {
            EXPECT_THAT(notices, IsEmpty()) << "a search that finds the second piece tells nothing";
        }
        EXPECT_EQ(page->getThesameFumo().size(), c.found) << "what the tap's search found";
    }
}

// OK strengthens the piece through the enchantment module, under the busy indicator, and the page
// shows the answer: the stand-in's bag holds fm-1 at strength 2, which its strengthening raises to 3.
TEST_F(FumoStrengthenWindowTest, OkStrengthensThroughTheEnchantmentModuleAndThePageShowsTheAnswer)
{
    struct Case {
        const char* what;
        std::int32_t level;     // the piece as the page shows it
        const char* levelAfter; // what the page shows once answered
        bool refused;           // the answer does not raise it: the refusal's notice
    };
    for (const Case& c : {Case{"raised to 3", 2, "级别:3", false}, Case{"already above", 5, "级别:5", true}}) {
        SCOPED_TRACE(c.what);
        // Two pieces identical to the one shown.
        const std::string level = std::to_string(c.level);
        storeBag(R"({"itemid": 29010011, "strength": )" + level +
                 R"(, "fid": "a"}, {"itemid": 29010011, "strength": )" + level + R"(, "fid": "b"})");
        base::Value piece = row(29010011, c.level, "attack"); // base 90, add 9
        piece.set("teamMember", 0);
        piece.set("memberPos", 4);
        const auto page = open(piece);
        ASSERT_TRUE(page && page->okBtn());
        EXPECT_TRUE(page->flattenWaiting());
        tap(*page->autoBtn());
        ASSERT_TRUE(page->cell()->icon()) << "two identical pieces found";
        const std::size_t from = traces.size();
        tap(*page->okBtn());
        EXPECT_THAT(bodies(from), ElementsAre(R"(39/2 {"teamMember":0,"memberPos":4,"uid":"fm-1"})"))
            << "the enchantment module's strengthening, not the equipment's 5/2";
        qz::ui::common::Loading::showLoading(10, ""); // as the request left it (this client has no server)
        answer(39, 2, R"({"teamMember": 0, "memberPos": 4, "uid": "fm-1"})");
        run();
        EXPECT_FALSE(qz::ui::common::Loading::isLoading());
        EXPECT_EQ(noticeShown(qz::ui::data::FumoDataManager::STRENGTH_REFUSED), c.refused);
        EXPECT_EQ(page->lvTxt1()->text(), c.levelAfter);
        if (!c.refused) {
            EXPECT_EQ(page->lvTxt2()->text(), "4");
            EXPECT_EQ(page->addIcon()->text(), "108");
            EXPECT_EQ(page->addIcon3()->text(), "117");
            EXPECT_FALSE(shows(*page->cell())) << "the pieces it took are gone";
            EXPECT_FALSE(shows(*page->cell2()));
        } else {
            EXPECT_TRUE(shows(*page->cell())) << "nothing taken";
        }
        EXPECT_EQ(shown<FumoStrengthenWindow>(), page) << "the page stays";
        go("0517");
        EXPECT_FALSE(page->flattenWaiting()) << "the flatten dies with the page";
    }
}

TEST_F(FumoStrengthenWindowTest, WithoutABagTheValuesComeFromTheRecordAndTheSearchFindsNone)
{
    qz::ui::data::ManagerSupport::save("fumo_bag_data", nullptr);
    const auto page = open(row(29010011, 3, "attack")); // base 90, add 9, rate 3, rate_add 0.5
    ASSERT_TRUE(page && page->tipTxt() && page->lvTxt1() && page->cell());
    EXPECT_EQ(page->lvTxt1()->text(), "级别:3");
    EXPECT_EQ(page->lvTxt2()->text(), "4");
    EXPECT_EQ(page->addIcon()->text(), "108");
    EXPECT_EQ(page->addIcon3()->text(), "117");
    EXPECT_EQ(page->addIcon2()->text(), "武器效果提升4%");
    EXPECT_EQ(page->addIcon4()->text(), "4.5%");
    tap(*page->autoBtn());
    EXPECT_TRUE(noticeShown(FumoStrengthenWindow::NONE_FOUND));
    EXPECT_FALSE(page->cell()->icon());

    // A piece without a record of its own: the frame, tip and title alone.
    const auto bare = open(row(12345, 3, "attack"));
    ASSERT_TRUE(bare && bare->tipTxt());
    EXPECT_FALSE(bare->lvTxt1());
    EXPECT_FALSE(bare->cell());
}

} // namespace
} // namespace ui_test
