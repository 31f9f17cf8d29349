// The ascension pop-up: the item count against 100 in its colour, the request sent whatever the
// count and the pop-up closed, the close button, and the two body views (the right one previewing
// the bonus).
#include "TeamViewsFixture.h"

#include "engine/text/TextField.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/displays/team/FlyInfoPanel.h"
#include "qz/ui/displays/team/TeamRoleView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::ui::displays::team::FlyInfoPanel;
using ::testing::ElementsAre;

class FlyInfoPanelTest : public TeamViewsTest {
protected:
    void stock(int n)
    {
        const std::string json = R"({"items": [{"uid": "it-1", "itemid": 24000101, "quantity": 12},
            {"uid": "it-3", "itemid": 24000092, "quantity": )" +
                                 std::to_string(n) + "}]}";
        store<qz::net::data::player::ItemBagData>("BagData", json.c_str());
    }
    std::shared_ptr<FlyInfoPanel> panel(const char* json = R"({"level": 40, "exp": 300, "cengci": 12})")
    {
        return show(base::make<FlyInfoPanel>(member(json), nullptr, 0));
    }
};

TEST_F(FlyInfoPanelTest, TheCountAgainstAHundredInItsColour)
{
    const struct {
        int n;
        const char* text;
        std::uint32_t color;
    } cases[] = {
        {0, "0/100", 0xFF0000}, {99, "99/100", 0xFF0000}, {100, "100/100", 0xFFFFFE}, {150, "150/100", 0x228B22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        stock(c.n);
        const auto p = panel();
        EXPECT_EQ(p->itemText()->text(), c.text);
        EXPECT_EQ(p->itemText()->color(), c.color);
        closePopUps();
    }
}

TEST_F(FlyInfoPanelTest, AscendingSendsTheRequestWhateverTheCountAndCloses)
{
    stock(0);
    startNetworkClient();
    auto p = panel();
    EXPECT_FALSE(p->closeButton() && p->closeButton()->visible()) << "the frame's close button is hidden";
    traces.clear();
    tap(*p->flyBtn());
    EXPECT_THAT(requests(), ElementsAre("sendRequest_8_21:{\"role_id\":91,\"item_id\":24000092}"));
    EXPECT_FALSE(isOpen(p.get()));

    p = panel();
    traces.clear();
    tap(*p->exitBtn());
    EXPECT_TRUE(requests().empty());
    EXPECT_FALSE(isOpen(p.get()));
}

TEST_F(FlyInfoPanelTest, TheRightViewPreviewsTheSameMember)
{
    const auto p = panel();
    const auto& left = *p->roleImg();
    const auto& right = *p->roleImg2();
    EXPECT_EQ(left.role(), right.role());
    EXPECT_EQ(left.levelText()->text(), right.levelText()->text());
    EXPECT_EQ(left.expBar()->textField()->text(), right.expBar()->textField()->text());
    EXPECT_EQ(left.cengciText()->text(), "+12");
    const auto texts = [](const qz::ui::displays::team::TeamRoleView& v) {
        std::vector<std::string> out;
        for (const auto& l : v.attrLabels()) out.push_back(l->text());
        return out;
    };
    EXPECT_THAT(texts(left), ElementsAre("500", "300", "200", "100"));
    EXPECT_THAT(texts(right), ElementsAre("1500", "1300", "1200", "100"));
    EXPECT_DOUBLE_EQ(right.scaleX(), 0.6);
    EXPECT_DOUBLE_EQ(p->flyBtn()->y(), p->exitBtn()->y());
}

} // namespace
} // namespace ui_test
