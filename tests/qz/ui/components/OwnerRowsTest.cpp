// The scroll-fragment owner rows: the fragment's number, the heads (how many, where, portrait or
// hero), the rob button with and without will (and the opponent it keeps for the result), the
// refresh row, and a null record.
#include "PageRowsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/CanJuanOwnerListRender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using OwnerRowsTest = PageRowsTest;

// Fragment 3 of skill 21000001.
constexpr std::int32_t kFragment3 = 12300001;

// An owner with a server (sid 2) and a single face. The fragment id stands under two keys,
// canjuanId and canjuan_id, so a test that overrides one leaves the other at 12300001.
base::Value owner(const char* json = "{}")
{
    return recordWith(R"({"sid": 2, "pid": 77, "name": "雷牙", "level": 30, "faces": "52000005",
        "canjuanId": 12300001, "canjuan_id": 12300001, "poolid": 0})",
                      json);
}

// Picks the head cells out of the row's children by type, in child order, since no field of the
// row holds them. The pointers do not own the cells: use them only while the row still keeps its
// parts.
std::vector<const QZCell*> heads(const CanJuanOwnerListRender& r)
{
    std::vector<const QZCell*> out;
    for (const auto& child : children(r)) {
        if (const auto* cell = dynamic_cast<const QZCell*>(child.get())) out.push_back(cell);
    }
    return out;
}

// The number matches the third digit of the id: 12300001 gives 3 and 12600001 gives 6. An id of 0
// gives 1, so the label still shows a number.
TEST_F(OwnerRowsTest, TheFragmentNumberComesFromTheFragmentId)
{
    EXPECT_EQ(CanJuanOwnerListRender::fragmentNumber(kFragment3), 3);
    EXPECT_EQ(CanJuanOwnerListRender::fragmentNumber(12600001), 6);
    EXPECT_EQ(CanJuanOwnerListRender::fragmentNumber(0), 1);
    // The second owner changes canjuan_id alone, and its label turns to 1, which shows that the
    // text follows that key and not canjuanId.
    auto l = list<CanJuanOwnerListRender>({owner(), owner(R"({"canjuan_id": 0})")});
    EXPECT_EQ(row<CanJuanOwnerListRender>(*l, 0).canjuanIdTxt()->text(), "残卷:3");
    EXPECT_EQ(row<CanJuanOwnerListRender>(*l, 1).canjuanIdTxt()->text(), "残卷:1");
    EXPECT_EQ(row<CanJuanOwnerListRender>(*l, 0).nameTxt()->text(), "雷牙");
    EXPECT_EQ(row<CanJuanOwnerListRender>(*l, 0).levelTxt()->text(), "30");
}

TEST_F(OwnerRowsTest, AnOwnerShowsThreeHeadsAtMostPortraitsWithoutAServer)
{
    // The first owner has five faces and a server, the second one face and sid 0, which turns the
    // hero head into a portrait.
    auto l = list<CanJuanOwnerListRender>({owner(R"({"faces": "52000001,52000005,52000006,52000002,52000003"})"),
                                           owner(R"({"sid": 0, "faces": "52000006"})")});
    const auto five = heads(row<CanJuanOwnerListRender>(*l, 0));
    // Stops the test on a wrong count, because the loop below indexes three entries without
    // checking.
    ASSERT_EQ(five.size(), 3u);
    // The heads stand 115 apart: 130, 245, 360.
    const double mx[] = {130, 245, 360};
    // The heroes of the first three faces in the order given, 52000005 becoming 10000005 for
    // instance. The last two faces are dropped.
    const std::int32_t heroes[] = {10000001, 10000005, 10000006};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* head = dynamic_cast<const RoleHeadCell*>(five[i]);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->roleId(), heroes[i]);
        EXPECT_DOUBLE_EQ(head->mx(), mx[i]);
        EXPECT_DOUBLE_EQ(head->my(), 45);
    }
    const auto one = heads(row<CanJuanOwnerListRender>(*l, 1));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_TRUE(dynamic_cast<const FaceCell*>(one[0]));
    // The portrait shows the face id itself, not a hero's id.
    EXPECT_EQ(partNames(*one[0]), (std::vector<std::string>{"head_bg", "FaceIcon:52000006"}));
}

// Taps the same button twice, first with no will and then with one point, so that only the will
// differs between asking to buy and robbing.
TEST_F(OwnerRowsTest, WithoutWillTheRobButtonOnlyAsksAboutBuyingMore)
{
    auto l = list<CanJuanOwnerListRender>({owner()});
    auto& r = row<CanJuanOwnerListRender>(*l, 0);
    playerAt(20);
    auto& data = *qz::game::handlers::GameHandle::getInstance().data();
    data.player->yuanqi = 0;
    // Emptied first, so a name found later can only come from a tap in this test.
    data.curSelectPlayerNameCanquan.clear();
    startNetworkClient();
    traces.clear();
    // Marks the end of the log, so that only lines added by the coming tap are compared.
    std::size_t before = ui->lines().size();
    tap(*r.btn());
    EXPECT_THAT(requests(), ElementsAre("sendRequest_13_8:{}"));
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    EXPECT_THAT(logged(before, "CanJuanDataManager"), IsEmpty());
    EXPECT_EQ(data.curSelectPlayerNameCanquan, "") << "no robbery, no opponent chosen";
    closePopUps();

    // A single point is enough to rob.
    data.player->yuanqi = 1;
    // The purchase request of the first tap must be forgotten, or the check for no requests below
    // would find it.
    traces.clear();
    before = ui->lines().size();
    tap(*r.btn());
    // The arguments are the owner's sid, pid and fragment id, in that order.
    EXPECT_THAT(logFrom(before), ElementsAre("CanJuanDataManager.requestCanjuanRobbery 2 77 12300001"));
    EXPECT_THAT(requests(), IsEmpty());
    // The robbery's result names the owner robbed.
    EXPECT_EQ(data.curSelectPlayerNameCanquan, "雷牙");
}

TEST_F(OwnerRowsTest, TheRefreshRowAsksAgainForTheKeptSkill)
{
    auto& canjuan = *qz::game::handlers::GameHandle::getInstance().data()->canjuanData;
    // The refresh record carries no skill id, so the one in the expected request can only come
    // from the manager.
    canjuan.setSelectSkillId(21000001);
    // The refresh row is parsed on its own, not through owner(), so it has no name, level or faces
    // to show.
    auto l = list<CanJuanOwnerListRender>({owner(), base::Json::parse(R"({"isBtn": true, "poolid": 0, "sid": 5})")});
    auto& r = row<CanJuanOwnerListRender>(*l, 1);
    // With isBtn set the row builds neither background nor name, so code that reads these parts
    // must expect null.
    EXPECT_EQ(r.bg(), nullptr);
    EXPECT_EQ(r.nameTxt(), nullptr);
    EXPECT_EQ(pagePart(r.btn()->defaultSkin(), "CanjuanOwnerListView"), "btn_change");
    EXPECT_EQ(pagePart(r.btn()->icon(), "CanjuanOwnerListView"), "btn_change_text");
    const std::size_t before = ui->lines().size();
    tap(*r.btn());
    EXPECT_THAT(logFrom(before), ElementsAre("CanJuanDataManager.requestCanjuanOwnerQueryBySkillID 21000001"));
}

TEST_F(OwnerRowsTest, ANullRecordKeepsTheRowAndANewOneRebuildsIt)
{
    auto l = list<CanJuanOwnerListRender>({owner()});
    auto& r = row<CanJuanOwnerListRender>(*l, 0);
    // Keeps the parts themselves, so the comparison after the null record demands the same
    // objects, not merely equal looks.
    const auto shown = children(r);
    const auto name = r.nameTxt();
    r.setData(nullptr);
    EXPECT_EQ(children(r), shown);
    EXPECT_EQ(r.nameTxt(), name);
    r.setData(owner(R"({"name": "影丸"})"));
    EXPECT_EQ(name->parent(), nullptr);
    EXPECT_EQ(r.nameTxt()->text(), "影丸");
    // The new record reuses none of the old parts: each has left the row, and the pointers held
    // here keep them alive to be asked.
    for (const auto& part : shown) EXPECT_EQ(part->parent(), nullptr);
}

} // namespace
} // namespace ui_test
