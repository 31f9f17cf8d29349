// The recruited member card: the soul note and mark by `is_soul`, the member from the reply or from
// the hero record, the bonds' two columns, the name picture centred again once loaded, and the
// card made by name with the recruit record.
#include "TeamViewsFixture.h"

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/team/RoleCard.h"
#include "qz/ui/displays/team/TeamRoleView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::net::data::cashshop::RecruitRes;
using qz::ui::displays::team::RoleCard;
using ::testing::ElementsAre;

// Cards are built from reply JSON through RecruitRes::fromObject, so each expectation covers the
// parsing of the reply as well as the layout made from it. The last test goes through
// Screens::make instead, where the record may arrive ready made or as plain JSON.
class RoleCardTest : public TeamViewsTest {
protected:
    std::shared_ptr<RoleCard> card(const char* json)
    {
        auto res = base::make<RecruitRes>();
        res->fromObject(base::Json::parse(json));
        return placed(base::make<RoleCard>(res));
    }
    static std::vector<std::string> attributes(const RoleCard& c)
    {
        std::vector<std::string> out;
        for (const auto& l : c.attributeLabels()) out.push_back(l->text());
        return out;
    }
};

TEST_F(RoleCardTest, SoulsGiveTheNoteAndOnlyOneGivesTheMark)
{
    // Two fields are at work: `is_soul` decides whether there is a note, `item_count` gives the
    // number in it. Here 1 and 10 give both the note with 10 and the mark; below, 5 still gives
    // the note, but the mark needs exactly 1.
    const auto one = card(R"({"item_id": 1001, "is_soul": 1, "item_count": 10})");
    ASSERT_TRUE(one->soulText());
    EXPECT_EQ(one->soulText()->text(), "已拥有此队员，自动转为灵魂\n获得灵魂数量：10");
    // The note takes the bonds' place inside the bond area, so no bond labels are made and the
    // bond mark, though it exists, is left without a parent.
    EXPECT_EQ(one->soulText()->parent(), one->bondArea().get());
    EXPECT_TRUE(one->body()->soulIcon());
    EXPECT_TRUE(one->bondLabels().empty());
    EXPECT_EQ(one->bondMark()->parent(), nullptr);

    const auto five = card(R"({"item_id": 1001, "is_soul": 5, "item_count": 5})");
    ASSERT_TRUE(five->soulText());
    EXPECT_FALSE(five->body()->soulIcon());
}

TEST_F(RoleCardTest, TheMemberFromTheReplyOrFromTheHeroRecord)
{
    // With no `role` in the reply the card falls back to the hero's own values at level 1 and
    // skill level 1.
    const auto bare = card(R"({"item_id": 1001})");
    EXPECT_THAT(attributes(*bare), ElementsAre("1200", "180", "120", "100"));
    EXPECT_EQ(bare->body()->levelText()->text(), "1");
    EXPECT_EQ(bare->body()->role()->skill_level, 1);
    EXPECT_TRUE(bare->body()->attrLabels()[0] == nullptr) << "the body view shows no attributes";

    const auto owned = card(R"({"item_id": 1001, "role": {"role_id": 1001, "level": 12, "cengci": 3, "exp": 50,
        "total_attr": {"hp": 2520, "atk": 385, "def": 240, "mp": 300}}})");
    EXPECT_THAT(attributes(*owned), ElementsAre("2520", "385", "240", "300"));
    EXPECT_EQ(owned->body()->levelText()->text(), "12");
    EXPECT_EQ(owned->body()->cengciText()->text(), "+3");
    // The body has to sit directly above the background: lower and it would be covered, higher and
    // it could cover other parts of the card.
    EXPECT_EQ(owned->getChildIndex(owned->body().get()), owned->getChildIndex(owned->background().get()) + 1);
}

TEST_F(RoleCardTest, BondsFillTwoColumnsUnderTheMark)
{
    // The row is the index halved and the column its parity. Two bonds share one row at 50; three
    // need two rows, so entry 0 moves up to 30.5 and entry 2 goes to 71, back in the left column
    // at x 50.
    EXPECT_DOUBLE_EQ(RoleCard::bondY(0, 2), 50);
    EXPECT_DOUBLE_EQ(RoleCard::bondY(0, 3), 30.5);
    EXPECT_DOUBLE_EQ(RoleCard::bondY(2, 3), 71);
    const auto three = card(R"({"item_id": 1002})"); // three bonds in the content's table
    ASSERT_EQ(three->bondLabels().size(), 3u);
    const auto& b = three->bondLabels();
    EXPECT_EQ(b[0]->text(), "宿敌");
    EXPECT_DOUBLE_EQ(b[0]->x(), 50);
    EXPECT_DOUBLE_EQ(b[1]->x(), 180);
    EXPECT_DOUBLE_EQ(b[1]->y(), 30.5);
    EXPECT_DOUBLE_EQ(b[2]->x(), 50);
    EXPECT_DOUBLE_EQ(b[2]->y(), 71);
    EXPECT_EQ(three->getChildIndex(three->bondMark().get()), three->numChildren() - 1) << "the mark on top";

    // A member without bonds keeps the mark on the card, unlike the soul case, where the mark has
    // no parent.
    const auto none = card(R"({"item_id": 91})");
    EXPECT_TRUE(none->bondLabels().empty());
    EXPECT_EQ(none->bondMark()->parent(), none.get());
}

TEST_F(RoleCardTest, TheNamePictureIsCentredAgainOnceLoaded)
{
    const auto c = card(R"({"item_id": 1001})");
    // The picture's width is 0 until it has loaded, so a position worked out earlier can't be the
    // centred one. The step after the wait gives the card a turn to place the picture again.
    ASSERT_TRUE(pumpUntil([&] { return c->namePicture()->width() > 0; }, 5000));
    step();
    const auto& bg = *c->background();
    const auto& name = *c->namePicture();
    // The scaled width counts, not the raw one: half of what the background leaves free is the
    // offset. The check after it holds only if the scaled picture is narrower than the background,
    // so a zero offset can't pass as centred.
    EXPECT_NEAR(name.x(), bg.x() + (bg.width() - name.width() * name.scaleX()) / 2, 1e-6);
    EXPECT_GT(name.x(), bg.x());
}

TEST_F(RoleCardTest, MadeByNameWithTheRecruitRecord)
{
    auto res = base::make<RecruitRes>();
    res->item_id = 1001;
    res->is_soul = 1;
    res->item_count = 3;
    const auto made = std::dynamic_pointer_cast<RoleCard>(
        qz::ui::data::Screens::make("RoleCard", base::Value::array({base::Value(res)})));
    ASSERT_TRUE(made);
    // A record passed in is kept as the same object, not copied; plain JSON, as in the second
    // half, is turned into a record of the card's own.
    EXPECT_EQ(made->data(), res);
    const auto fromJson = std::dynamic_pointer_cast<RoleCard>(qz::ui::data::Screens::make(
        "RoleCard", base::Value::array({base::Json::parse(R"({"item_id": 1002, "is_soul": 0})")})));
    ASSERT_TRUE(fromJson && fromJson->data());
    EXPECT_EQ(fromJson->data()->item_id, 1002);
}

} // namespace
} // namespace ui_test
