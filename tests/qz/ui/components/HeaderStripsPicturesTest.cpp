// The header strips drawn through the headless GL backend on the two picture screens
// (PictureFixture.h) over the patterned backdrop, from the content build's "ui_icon",
// "ui_qiyu_header" and "ui4_lthuodong", compared with
// tests/qz/ui/components/golden/header_strips_WxH.png.
//
// header_strips: at the top (56 units down) the activity strip: a dark band across the screen
// with gold ornaments at both ends, "<" and ">" arrow buttons at the left and right edges and a
// gold line under it; between the arrows five square headers in a row, framed by grade (green,
// blue, purple, orange and grey frames of "ui_icon"), each with its event's icon ("愿", "战", "宝",
// "叩", "签") and a name plate (white, green, blue, purple, red) with its caption ("许愿", "血战",
// "探宝", "叩谒", "签到") across its foot; the fifth is cut off under the right arrow; the third
// ("宝") is drawn slightly larger than the others. Lower down (at 400 units) the reward strip: the
// same band with the ornaments and two small arrows, four "礼包" gift tiles with white titles
// "活动0" to "活动3" at their feet; the first framed by the gold selection edge; the second with a
// red badge "1" at its top right, the third with a wider badge "2", the fourth with a long
// stretched badge "5" reaching past its tile.
#include "qz/ui/PictureFixture.h"
#include "qz/ui/UiFixture.h"

#include "qz/common/GameUIAtlases.h"
#include "qz/common/Services.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/components/HeaderStrips.h"

namespace ui_test {
namespace {

using namespace qz::ui::components;

class Silent : public qz::common::mp3::MP3Player {
public:
    void playMp3(const std::string&) override {}
};

class HeaderStripsPicturesTest : public UiPictureTest {
protected:
    void load()
    {
        qz::common::Constants::RatioDPI = 1; // the badges' slice sizes are design lengths
        for (const char* name : {"ui_icon", "ui_qiyu_header", "ui4_lthuodong"}) putContentAtlas(tmp / "storage", name);
        auto holder = base::make<Probe>("atlases", std::vector<std::string>{"ui_icon"});
        stage->addChild(holder);
        settle();
        qz::common::GameUIAtlases::inst().atlas_icon = holder->getAtlas("ui_icon");
        qz::common::Services::get<qz::common::mp3::MP3Player>([] { return base::make<Silent>(); });
    }
    void settle()
    {
        for (int i = 0; i < 20; ++i) loop->runOnce(0);
    }
    void frame()
    {
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
    }
};

TEST_F(HeaderStripsPicturesTest, ActivityAndRewardStrips)
{
    onEachScreen("components", "header_strips", [this](const Screen&) {
        load();
        const double u = qz::common::Constants::uiScale();
        auto activity = base::make<ActivityHeaderList>();
        activity->setY(56 * u);
        stage->addChild(activity);
        const char* const keys[] = {"xuyuan", "xuezhan", "prize", "kouye", "sign"};
        auto events = base::make<kit::data::ObjectVector>();
        for (int i = 0; i < 5; ++i) {
            events->items().push_back(base::Value::object({{"color", i},
                                                           {"icon", std::string("qiyu_icon_") + keys[i]},
                                                           {"text", std::string("qiyu_text_") + keys[i]},
                                                           {"type", "x"}}));
        }
        activity->setDataProvider(events);

        auto reward = base::make<RewardHeaderList>();
        reward->setMy(400);
        stage->addChild(reward);
        auto records = base::make<kit::data::ObjectVector>();
        for (int i = 0; i < 4; ++i) {
            records->items().push_back(
                base::Value::object({{"title", "活动" + std::to_string(i)}, {"prizeNum", i == 3 ? 5 : i}}));
        }
        reward->setDataProvider(records);
        settle();
        activity->setSelectedItemIndex(2);
        frame();
        frame();
    });
}

} // namespace
} // namespace ui_test
