/*
 * Offers four attributes to strengthen before a run starts and sends the one picked. takeRecord
 * keeps the record, build draws the texts and makes a button for each row of kChoices, and each
 * button's handler passes its own type to choose, which makes the request. The rows of kChoices
 * and the slot arrays in build and dispose are matched by position, so a change of order or number
 * has to be made in all three.
 */
#include "qz/ui/displays/qiyu/XueZhanSelectedPropCell_IOS.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/fonts/FontManager.h"
#include "qz/ui/fonts/FontSize.h"

#include "engine/text/BitmapFont.h"

#include <string>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using net::data::battle::BattleYestodayBuff;
using qz::common::Constants;
using qz::common::QZUtil;
using Handler = void (XueZhanSelectedPropCell_IOS::*)(engine::events::Event*);

// A button's icon and the method its press calls, kept together so that build and dispose use the
// same handler for the same button.
struct Choice {
    const char* picture;
    Handler handler;
};

// Row 2, for example, is "big_fang" with touchDefendBtnHandler, and its button is kept in slot 2,
// _defendBtn.
constexpr Choice kChoices[] = {
    {"big_xue", &XueZhanSelectedPropCell_IOS::touchHpBtnHandler},
    {"big_gong", &XueZhanSelectedPropCell_IOS::touchAtkBtnHandler},
    {"big_fang", &XueZhanSelectedPropCell_IOS::touchDefendBtnHandler},
    {"big_cha", &XueZhanSelectedPropCell_IOS::touchMpBtnHandler},
};

} // namespace

XueZhanSelectedPropCell_IOS::XueZhanSelectedPropCell_IOS() : XueZhanSelectedPropCell_IOS(nullptr, nullptr) {}

XueZhanSelectedPropCell_IOS::XueZhanSelectedPropCell_IOS(XueZhanAtlas atlas, std::shared_ptr<BattleYestodayBuff> data)
    : XueZhanView("XueZhanSelectedPropCell_IOS", ATLAS, std::move(atlas)), _data(std::move(data))
{
}

XueZhanSelectedPropCell_IOS::~XueZhanSelectedPropCell_IOS() = default;

// Must come before build to be seen: it stores the record and redraws nothing.
void XueZhanSelectedPropCell_IOS::takeRecord(const base::Value& record)
{
    _data = recordOrEmpty<BattleYestodayBuff>(record);
}

// The skins come from the atlas passed in, but the icon is always taken from the parent atlas. An
// empty down skin or icon name leaves that part unset; the up skin is looked up without such a
// check.
std::shared_ptr<components::QZButton> XueZhanSelectedPropCell_IOS::getButton(const XueZhanAtlas& atlas,
                                                                             std::string_view upSkin,
                                                                             std::string_view downSkin,
                                                                             std::string_view iconName)
{
    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(QZUtil::getImage(upSkin, atlas, false));
    if (!downSkin.empty()) button->setDownSkin(QZUtil::getImage(downSkin, atlas, false));
    if (!iconName.empty()) button->setIcon(QZUtil::getImage(iconName, _parentAtlas, false));
    return button;
}

void XueZhanSelectedPropCell_IOS::build()
{
    // Lets the view be built without a record; the stars and the percentage then come from an
    // empty one.
    if (!_data) _data = base::make<BattleYestodayBuff>();
    const double u = Constants::uiScale();
    const double h = Constants::RationScreenHeight;
    const double W = Constants::StageWidth;

    addCover(ownImage("bg2"));

    const auto [backing, titleBottom] = addBanner(10);
    backing->setY(titleBottom);

    _titleField = text(W, QZUtil::numberDPITransPC(20),
                       "您昨天单场战斗最高得星 " + std::to_string(_data->yestodayStars) + "，可提前为一项属性",
                       fonts::FontSize::NORMAL(), 0x333333, true, "center");
    _titleField->setY(titleBottom + 50 * h);
    addChild(_titleField);

    // The picture named "right_huawen" stands on the left side and "left_huawen" on the right, so
    // the pair frames the line between them.
    const auto right = ownImage("right_huawen");
    right->setScale(u);
    right->setMx(130);
    right->setY(_titleField->y() + 35 * h);
    addChild(right);
    const auto left = ownImage("left_huawen");
    left->setScale(u);
    // Mirrors the 130 units of the other ornament: at scale 1, on a stage 640 wide, a picture 100
    // wide starts at 410 and ends at 510, 130 short of the edge.
    left->setX(W - 130 * u - left->width());
    left->setY(right->y());
    addChild(left);

    const auto label = text(QZUtil::numberDPITransPC(70), QZUtil::numberDPITransPC(30), "加成", QZUtil::getFontDPI(11),
                            0x000000, true);
    label->setX(right->x() + right->width() + 15 * u);
    label->setY(right->y() + 2 * h);
    addChild(label);

    const auto font = fonts::FontManager::labelFont();
    _propField =
        text(QZUtil::numberDPITransPC(70), QZUtil::numberDPITransPC(30), std::to_string(_data->buffValue) + "%",
             QZUtil::getFontDPI(11), 0xFFFFFF, true, "left", "top", font ? font->name() : "Verdana");
    // Measured from the label's left edge, not its width: an ornament ending at 230 puts the label
    // at 245 and the percentage at 345 at scale 1. A longer label would need a larger step.
    _propField->setX(label->x() + 100 * u);
    _propField->setY(label->y() + 4 * h);
    addChild(_propField);

    const auto prompt =
        text(W, std::int32_t(60 * u), "选择一项后开始战斗", QZUtil::getFontDPI(9), 0x000000, true, "center");
    prompt->setY(right->y() + right->height() + 30 * h);
    addChild(prompt);

    // Pointers to the members, so that one loop can fill all four.
    std::shared_ptr<components::QZButton>* slots[] = {&_hpBtn, &_atkBtn, &_defendBtn, &_mpBtn};
    double x = 0;
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        auto button = getButton(ownAtlas_, "prop_skin", "prop_downSkin", kChoices[i].picture);
        // The start of the row needs a button's width, known only once the first is made. The 9 is
        // the three gaps of 3: at scale 1, a stage of 640 and buttons of 140 give 35.5, then
        // 178.5, 321.5 and 464.5, with 35.5 left over.
        if (i == 0) x = (W - 4 * button->width() - 9 * u) / 2;
        button->setX(x);
        button->setY(prompt->y() + 50 * u);
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, kChoices[i].handler));
        addChild(button);
        // Has to read the width before the button is moved into its slot, which leaves the local
        // pointer null.
        x += button->width() + 3 * u;
        *slots[i] = std::move(button);
    }
}

// The one way out for all four handlers. When busyBattle gives null, the press sends nothing.
void XueZhanSelectedPropCell_IOS::choose(const char* type)
{
    if (auto* battle = busyBattle("requestSelectYestodayBuff")) battle->requestSelectYestodayBuff(std::string(type));
}

// This handler and the three after it ignore the event; which type is sent depends on the row of
// kChoices the button was made from.
void XueZhanSelectedPropCell_IOS::touchHpBtnHandler(engine::events::Event*)
{
    choose(data::XueZhanDataManager::HP_TYPE);
}

void XueZhanSelectedPropCell_IOS::touchAtkBtnHandler(engine::events::Event*)
{
    choose(data::XueZhanDataManager::ATK_TYPE);
}

void XueZhanSelectedPropCell_IOS::touchDefendBtnHandler(engine::events::Event*)
{
    choose(data::XueZhanDataManager::DEF_TYPE);
}

void XueZhanSelectedPropCell_IOS::touchMpBtnHandler(engine::events::Event*)
{
    choose(data::XueZhanDataManager::MP_TYPE);
}

void XueZhanSelectedPropCell_IOS::dispose()
{
    for (auto* part : {&_titleField, &_propField}) {
        if (*part) std::exchange(*part, nullptr)->removeFromParent(true);
    }
    std::shared_ptr<components::QZButton>* slots[] = {&_hpBtn, &_atkBtn, &_defendBtn, &_mpBtn};
    // Each button loses the handler of its own row, the one build added. Slots are emptied as they
    // are read, so a view that was never built, or is disposed twice, passes through without
    // touching a button.
    for (std::size_t i = 0; i < std::size(kChoices); ++i) {
        if (auto button = std::exchange(*slots[i], nullptr)) {
            button->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, kChoices[i].handler));
            button->removeFromParent(true);
        }
    }
    XueZhanView::dispose();
}

} // namespace qz::ui::displays::qiyu
