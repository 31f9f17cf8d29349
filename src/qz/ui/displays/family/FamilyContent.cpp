/*
 * Lays out the guild's home page from one BanghuiOpenInfo record, in a single pass run by the
 * constructor. Pieces are placed from the edges of earlier ones, so the order of the build fixes
 * both the positions and what covers what. The pass also publishes the player's rank and the guild
 * id to shared managers for other screens. Afterwards, taps either swap the page, show a notice or
 * open the notice editor, and updateNotice replaces the notice text alone; no other figure is
 * refreshed. Disposal empties the members, which turns the handlers into no-ops.
 */
#include "qz/ui/displays/family/FamilyContent.h"

#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::SwitchConfig;

namespace {

// Shown for the zhanzheng button at each tap, and for zhanlipin while the challenge switch is off.
constexpr const char* NOT_OPEN = "暂未开放敬请期待";

// Gives the left edge that centres a width on the stage, cut to a whole pixel. On a stage 640
// wide, a width of 101 gives 269.5 and so 269. Something wider than the stage gets a negative x.
double centred(double width)
{
    return static_cast<double>(static_cast<std::int64_t>((Constants::StageWidth - width) / 2));
}

double us(double n)
{
    return QZUtil::uiscaleNum(n);
}

} // namespace

// A null record is replaced by a default one, because initUI reads `_data` without checking it.
// The page then shows that record's default values.
FamilyContent::FamilyContent(std::shared_ptr<engine::textures::TextureAtlas> atlas,
                             std::shared_ptr<net::data::banghui::BanghuiOpenInfo> data)
    : _atlas(std::move(atlas)), _data(data ? std::move(data) : base::make<net::data::banghui::BanghuiOpenInfo>())
{
    initUI();
}

// The scale is applied before the picture is handed back, so widths and heights read by the caller
// are sizes on the stage. The picture is added at once, which makes the order of calls the
// stacking order.
std::shared_ptr<engine::display::Image> FamilyContent::image(const char* name)
{
    auto picture = QZUtil::getImage(name, _atlas);
    picture->setScale(Constants::uiScale());
    addChild(picture);
    return picture;
}

// Width and height are cut to whole pixels and held to at least 1. Touch is turned off so that
// text lying over a panel does not catch its taps; the notice text covers the very panel the
// leader has to tap.
std::shared_ptr<engine::text::TextField> FamilyContent::text(double width, double height, const std::string& value)
{
    auto field = base::make<engine::text::TextField>(std::max(1, static_cast<std::int32_t>(width)),
                                                     std::max(1, static_cast<std::int32_t>(height)), value, "Verdana",
                                                     fonts::FontSize::NORMAL(), 0xFFFFFE, false);
    field->setTouchable(false);
    addChild(field);
    return field;
}

// Builds both texture names from one stem: "jianshe" gives "btn_jianshe_click" and
// "btn_jianshe_clicked". The size is validated here because initUI reads the button's width and
// height straight after.
std::shared_ptr<components::QZButton> FamilyContent::button(const char* name)
{
    auto btn = components::listRender::pageButton(_atlas, std::string("btn_") + name + "_click",
                                                  std::string("btn_") + name + "_clicked");
    btn->validateSize();
    btn->addEventListener(engine::events::Event::TRIGGERED,
                          EventDispatcher::Listener(this, &FamilyContent::onTriggeredListener));
    addChild(btn);
    return btn;
}

void FamilyContent::initUI()
{
    const double W = Constants::StageWidth;
    const double H = Constants::StageHeight;
    // Stretches the width only; the height keeps the value the scale gave it.
    const auto stageWide = [W](const std::shared_ptr<engine::display::Image>& picture) { picture->setWidth(W); };

    // Head: name plate, level badge and text, name; the dividers and the information panel behind.
    _familyNameBg = image("family_name_bg");
    _familyNameBg->setX(centred(_familyNameBg->width()));
    _familyNameBg->setY(us(20));
    _familyLevelBg = image("family_level_bg");
    _familyLevelBg->setX(_familyNameBg->x() + us(20));
    _familyLevelBg->setY(_familyNameBg->y() - us(20));
    _familyLevelTf = text(_familyLevelBg->width(), _familyLevelBg->height(), std::to_string(_data->level));
    _familyLevelTf->setColor(0xFFFF66);
    _familyLevelTf->setBold(true);
    _familyLevelTf->setHAlign("center");
    _familyLevelTf->setVAlign("center");
    _familyLevelTf->setX(_familyLevelBg->x());
    _familyLevelTf->setY(_familyLevelBg->y() + us(12));
    // The name starts where the badge ends and takes what is left of the plate. The lower bound of
    // 1 covers a badge that reaches past the plate's right edge.
    const double nameX = _familyLevelTf->x() + _familyLevelTf->width();
    _familyNameTf = text(std::max(1.0, _familyNameBg->x() + _familyNameBg->width() - nameX), _familyNameBg->height(),
                         _data->name.value_or(""));
    _familyNameTf->setHAlign("left");
    _familyNameTf->setVAlign("center");
    _familyNameTf->setX(nameX);
    _familyNameTf->setY(_familyNameBg->y());

    auto divider = image("hengxian1");
    stageWide(divider);
    divider->setY(_familyNameBg->y() + _familyNameBg->height() - us(20));
    _familyInfoBg = image("family_info_bg");
    stageWide(_familyInfoBg);
    _familyInfoBg->setY(divider->y() + divider->height());
    // Both go to the bottom of the stack, beneath the plate and badge made earlier. The second
    // insert pushes the panel up by one, so the divider ends up lowest.
    addChildAt(_familyInfoBg, 0);
    addChildAt(divider, 0);
    auto leftCloud = image("left_up_yun");
    leftCloud->setY(divider->y());
    auto rightCloud = image("right_up_yun");
    rightCloud->setX(W - rightCloud->width());
    rightCloud->setY(divider->y());
    auto divider2 = image("hengxian1");
    stageWide(divider2);
    divider2->setY(_familyInfoBg->y() + _familyInfoBg->height());

    // Notice panel, bottom on the information panel's bottom; only the leader taps it.
    _familyNoticeBg = QZUtil::getImage("family_notice_bg", _atlas, true);
    _familyNoticeBg->setScale(Constants::uiScale());
    addChild(_familyNoticeBg);
    _familyNoticeBg->setX(centred(_familyNoticeBg->width()));
    _familyNoticeBg->setY(_familyInfoBg->y() + _familyInfoBg->height() - _familyNoticeBg->height());
    // The rank is tested once, during the build. A player promoted while the page is open gets no
    // listener until the page is built again.
    if (_data->myrank == FamilyDataManager::MEMBER_POST_ZUZHANG) {
        _familyNoticeBg->addEventListener(engine::events::TouchEvent::TOUCH,
                                          EventDispatcher::Listener(this, &FamilyContent::onClickNoticeHandler));
    }

    // Shared state for the other guild screens.
    if (auto* family = data::manager<FamilyDataManager>()) family->myRank = _data->myrank;
    if (auto* centre = data::ManagerSupport::dataCenter()) centre->familyId = _data->banghui_id;
    // Supplies the upper figures for the two counts below, looked up by level; the record itself
    // brings only the current values.
    const FamilyCurLevelInfo levelInfo = FamilyDataManager::getCurLevelFamilyInfoByCurFamilyLevel(_data->level);

    // Counts just above the notice panel.
    const double panelX = _familyNoticeBg->x();
    const double panelW = _familyNoticeBg->width();
    const double countY = _familyNoticeBg->y() - us(45);
    // Reads as current over maximum: 12 members with room for 30 give "人数：12/30".
    _familyRenShuTf = text(panelW / 2, us(45),
                           "人数：" + std::to_string(_data->memberCount) + "/" + std::to_string(levelInfo.maxMemmber));
    _familyRenShuTf->setHAlign("left");
    _familyRenShuTf->setVAlign("bottom");
    _familyRenShuTf->setX(panelX);
    _familyRenShuTf->setY(countY);
    // Begins at the middle of the panel but is 50 scaled units wider than half of it, leaving long
    // figures room beyond the panel's right edge.
    _familyExpTf =
        text(panelW / 2 + us(50), us(45), "经验：" + std::to_string(_data->exp) + "/" + std::to_string(levelInfo.exp));
    _familyExpTf->setHAlign("left");
    _familyExpTf->setVAlign("bottom");
    _familyExpTf->setX(_familyRenShuTf->x() + _familyRenShuTf->width());
    _familyExpTf->setY(countY);

    _familyNoticeTf = text(panelW, _familyNoticeBg->height(), "");
    _familyNoticeTf->setHAlign("left");
    _familyNoticeTf->setVAlign("top");
    _familyNoticeTf->setX(panelX);
    _familyNoticeTf->setY(_familyNoticeBg->y());
    // A missing notice and an empty one are treated alike, and both show the default text.
    const std::string notice = _data->notice.value_or("");
    _familyNoticeTf->setText(notice.empty() ? DEFAULT_NOTICE : notice);

    auto downLeft = image("right_down_yun");
    downLeft->setY(divider2->y() + divider2->height());
    auto downRight = image("right_down_yun");
    // The negative scale mirrors the picture about its left edge, so it extends leftward from x.
    // Placing x at the stage width therefore puts it flush with the right border.
    downRight->setScaleX(-Constants::uiScale());
    downRight->setX(W);
    downRight->setY(downLeft->y());

    // First row of buttons, placed from the stage height.
    _jiansheBtn = button("jianshe");
    _jiansheBtn->setX(centred(_jiansheBtn->width()));
    // Centred on the stage height, cut to a whole pixel, then raised by 85 scaled units. At a
    // height of 960 and a button of 100, the centred y is 430 before the lift.
    _jiansheBtn->setY(static_cast<double>(static_cast<std::int64_t>((H - _jiansheBtn->height()) / 2)) - us(85));
    _chuangGuanBtn = button("chuangguan");
    _chuangGuanBtn->setX(centred(_chuangGuanBtn->width()));
    _chuangGuanBtn->setY(_jiansheBtn->y() - _chuangGuanBtn->height());
    // When the switch is off the button is hidden but still built and placed. Nothing else is laid
    // out from it, so the page does not shift.
    _chuangGuanBtn->setVisible(SwitchConfig::values().openFamilyChuangGuan);
    _zhanzhengBtn = button("zhanzheng");
    _zhanzhengBtn->setX(_jiansheBtn->x() - us(10) - _zhanzhengBtn->width());
    _zhanzhengBtn->setY(_jiansheBtn->y());
    _caiquanBtn = button("caiquan");
    _caiquanBtn->setX(_jiansheBtn->x() + _jiansheBtn->width() + us(10));
    _caiquanBtn->setY(_jiansheBtn->y() - us(15));

    // Management panel and the second row.
    _guanLiBg = image("family_guanli_bg");
    stageWide(_guanLiBg);
    // Repeats the centring sum without the 85 lift, so the panel starts 30 scaled units below
    // where a centred button would end. The true gap under the raised button is thus about 115
    // units.
    _guanLiBg->setY((H - _jiansheBtn->height()) / 2 + _jiansheBtn->height() + us(30));
    auto divider3 = image("hengxian2");
    stageWide(divider3);
    divider3->setY(_guanLiBg->y() + _guanLiBg->height());
    auto guanliLeft = image("left_down_yun");
    guanliLeft->setY(_guanLiBg->y());
    auto guanliRight = image("left_down_yun");
    guanliRight->setScaleX(-Constants::uiScale());
    guanliRight->setX(W);
    guanliRight->setY(_guanLiBg->y());

    const double rowY = _guanLiBg->y() + us(5);
    // All five are made first, then placed outward from the middle one. The order of the placing
    // lines matters: each outer button reads the x of its inner neighbour, which must already be
    // set.
    _guanliBtn = button("guanli");
    _chengyuanBtn = button("chengyuan");
    _liaotianBtn = button("liaotian");
    _paihangBtn = button("paihang");
    _zhanlipinBtn = button("zhanlipin");
    _liaotianBtn->setX(centred(_liaotianBtn->width()));
    _chengyuanBtn->setX(_liaotianBtn->x() - us(20) - _chengyuanBtn->width());
    _guanliBtn->setX(_chengyuanBtn->x() - us(20) - _guanliBtn->width());
    _paihangBtn->setX(_liaotianBtn->x() + _liaotianBtn->width() + us(20));
    _zhanlipinBtn->setX(_paihangBtn->x() + _paihangBtn->width() + us(20));
    for (const auto& btn : {_guanliBtn, _chengyuanBtn, _liaotianBtn, _paihangBtn, _zhanlipinBtn}) btn->setY(rowY);

    // Event feed: the panel below the divider, the title over its top edge, two columns.
    auto feedBg = QZUtil::getScale9Image("family_dynamic_info_bg", _atlas, base::Rectangle(0, 20, 620, 50));
    feedBg->setTextureScale(Constants::uiScale());
    feedBg->setWidth(W);
    feedBg->setHeight(us(400));
    feedBg->setY(divider3->y() + divider3->height());
    addChild(feedBg);
    _familyDynamicTitle = image("family_dynamic_info_title");
    _familyDynamicTitle->setX(centred(_familyDynamicTitle->width()));
    _familyDynamicTitle->setY(divider3->y() - us(20));
    // Makes one text column, 20 units shorter than the panel and 10 down from its top, so 10 stay
    // free at the foot. The y is shared so that rows in the two columns start level.
    const auto column = [&](double width) {
        auto field = text(width, feedBg->height() - us(20), "");
        field->setFontSize(fonts::FontSize::LITTLE_SMALL());
        field->setHAlign("left");
        field->setVAlign("top");
        field->setY(feedBg->y() + us(10));
        return field;
    };
    // The widths add up to the full stage: 10 margin, the sentences at W - 140, a gap of 10, and
    // 120 for the ages. Widening one column means narrowing the other.
    _familyDynamicInfo = column(feedBg->width() - us(140));
    _familyDynamicInfo->setX(feedBg->x() + us(10));
    _familyDynamicTime = column(us(120));
    _familyDynamicTime->setX(_familyDynamicInfo->x() + _familyDynamicInfo->width() + us(10));

    std::string sentences;
    std::string ages;
    const auto& events = _data->events.array;
    // Takes at most MAX_EVENTS entries from the front of the list, in the order the record holds
    // them.
    const std::size_t shown = events.size() > MAX_EVENTS ? MAX_EVENTS : events.size();
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string line = FamilyDataManager::getFamilyEventStr(events[i]);
        // Each line is cut at the first "&&": "X joined&&2h" puts "X joined" on the left and "2h"
        // on the right. Without the marker the whole line goes left and the right column still
        // gets its line break, which keeps later ages beside their own sentences.
        const auto split = line.find("&&");
        sentences += line.substr(0, split) + "\n";
        ages += (split == std::string::npos ? std::string() : line.substr(split + 2)) + "\n";
    }
    _familyDynamicInfo->setText(sentences);
    _familyDynamicTime->setText(ages);
}

// Takes the text from the manager's `curNotice`, not from the record the page was built with, so
// that value must be set before this is called. After dispose the field is empty and the call does
// nothing.
void FamilyContent::updateNotice()
{
    auto* family = data::manager<FamilyDataManager>();
    if (_familyNoticeTf && family) _familyNoticeTf->setText(family->curNotice);
}

// Touch events arrive for several phases, so only a touch that ends on the panel opens the editor;
// without that test, one tap could open it more than once. An event of another kind fails the cast
// and is ignored.
void FamilyContent::onClickNoticeHandler(engine::events::Event* event)
{
    const auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touches || !_familyNoticeBg || !touches->getTouch(_familyNoticeBg.get(), engine::events::TouchPhase::ENDED)) {
        return;
    }
    common::QZPopUpManager::addPopUp(base::make<FamilyModifyNoticePopWindow>(), true);
}

// Shared by all nine buttons and told apart by address. An empty member never matches, so a late
// event after dispose falls through the chain without effect.
void FamilyContent::onTriggeredListener(engine::events::Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    const auto is = [target](const std::shared_ptr<components::QZButton>& btn) { return btn && target == btn.get(); };
    // Read at each tap, so zhanlipin follows the current switch, whereas the visibility of
    // chuangguan was settled when the page was built.
    const bool challengeOpen = SwitchConfig::values().openFamilyChuangGuan;
    if (is(_chuangGuanBtn)) {
        data::ManagerSupport::swapPage("0513");
    } else if (is(_jiansheBtn)) {
        data::ManagerSupport::swapPage("0511");
    } else if (is(_zhanzhengBtn)) {
        GameHandle::getInstance().addSystemNotice(NOT_OPEN);
    } else if (is(_caiquanBtn)) {
        data::ManagerSupport::swapPage("0512");
    } else if (is(_guanliBtn)) {
        data::ManagerSupport::swapPage("0508");
    } else if (is(_chengyuanBtn)) {
        data::ManagerSupport::swapPage("0510");
    } else if (is(_liaotianBtn)) {
        // Set before the swap so that the index is in place by the time the next page comes up.
        // With no manager the page is swapped all the same.
        if (auto* chat = data::manager<data::MessageDataManager>()) chat->chatIndex = 1;
        data::ManagerSupport::swapPage("0110");
    } else if (is(_paihangBtn)) {
        data::ManagerSupport::swapPage("0509");
    } else if (is(_zhanlipinBtn)) {
        if (challengeOpen) {
            data::ManagerSupport::swapPage("0516");
        } else {
            GameHandle::getInstance().addSystemNotice(NOT_OPEN);
        }
    }
}

// Walks the addresses of the members so that each one is emptied as well as taken off the stage.
// The clouds, dividers and feed panel have no member and are left to the base call at the end. A
// second call finds the members empty and skips them.
void FamilyContent::dispose()
{
    for (auto* field : {&_familyLevelTf, &_familyNameTf, &_familyRenShuTf, &_familyExpTf, &_familyNoticeTf,
                        &_familyDynamicInfo, &_familyDynamicTime}) {
        if (*field) (*field)->removeFromParent(true);
        field->reset();
    }
    for (auto* picture :
         {&_familyNameBg, &_familyLevelBg, &_familyInfoBg, &_familyNoticeBg, &_guanLiBg, &_familyDynamicTitle}) {
        if (*picture) (*picture)->removeFromParent(true);
        picture->reset();
    }
    for (auto* btn : {&_zhanzhengBtn, &_jiansheBtn, &_caiquanBtn, &_chuangGuanBtn, &_guanliBtn, &_chengyuanBtn,
                      &_liaotianBtn, &_paihangBtn, &_zhanlipinBtn}) {
        if (*btn) (*btn)->removeFromParent(true);
        btn->reset();
    }
    _data.reset();
    _atlas.reset();
    engine::display::Sprite::dispose();
}

} // namespace qz::ui::displays::family
