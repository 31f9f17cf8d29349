/*
 * Shows two coupon offers and trades them through the server. initUI stacks the page from the
 * heading downwards and has createCell build each offer's row, whose button name tells
 * onbtnListener which offer was pressed. The listener checks the coupons owned, remembers the
 * offer in _prizeid and sends it; setData later combines that remembered offer with the new counts
 * for the result pop-up. The counts can arrive before the page is built, since they are stored
 * first and written to the texts only if these exist.
 */
#include "qz/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/TeaProcessor.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouPageLayout.h"

namespace qz::ui::displays::qiyu::kaorou {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr const char* kAtlas = "ui2_kaorou_duihuan";
constexpr const char* kToday = "今日获得优惠券：";

} // namespace

KaoRouDuiHuanPage::KaoRouDuiHuanPage(const base::Value& data)
    : _todayQuan(intOf(data, "teaBagCountToday")), _totalQuan(intOf(data, "teaBagCount"))
{
    // Taken before the page is built, because createCell passes the id to the scroll icon. The
    // callback does nothing: no part here waits for the picture.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &KaoRouDuiHuanPage::okfun));
}

KaoRouDuiHuanPage::~KaoRouDuiHuanPage() = default;

void KaoRouDuiHuanPage::initialize()
{
    QZKitControl::initialize();
    addAtlas(kAtlas);
    loadAtlas();
}

void KaoRouDuiHuanPage::initUI()
{
    QZKitControl::initUI();
    const auto atlas = getAtlas(kAtlas);
    const double w = Constants::StageWidth, h = pageHeight(), s = Constants::uiScale();
    _imgbg = addCover(*this, atlas, "cell_bg");

    _ownQuan = QZUtil::getImage("txt_1", atlas);
    // Scaled before it is measured, as the centring below and the parts placed from this heading
    // use its scaled size.
    _ownQuan->setScale(s);
    _ownQuan->setX((std::int32_t(w - _ownQuan->width()) >> 1) - 20 * s);
    _ownQuan->setY((std::int32_t(h - _ownQuan->height()) >> 1) - 250 * s);
    addChild(_ownQuan);

    _ownQuanCount = pageText(200 * s, _ownQuan->height(), std::to_string(_totalQuan), "left");
    _ownQuanCount->setX(_ownQuan->x() + _ownQuan->width());
    _ownQuanCount->setY(_ownQuan->y());
    addChild(_ownQuanCount);

    _desctf = pageText(400 * s, 40 * s, "每次点餐可以获得一个优惠券", "center");
    _desctf->setX(std::int32_t(w - _desctf->width()) >> 1);
    _desctf->setY(_ownQuan->y() + _ownQuan->height());
    addChild(_desctf);

    // The names "0" and "1" are the link to onbtnListener, so they must change together with the
    // test there.
    rows_[0] = createCell(YOUHUIQUAN_NUM_5, JUANZHOU_NUM_10, "0");
    rows_[0]->setY(_desctf->y() + _desctf->height());
    rows_[1] = createCell(YOUHUIQUAN_NUM_50, JUANZHOU_NUM_100, "1");
    // Placed from the first row's height, so the first row must be complete before the second is
    // positioned.
    rows_[1]->setY(rows_[0]->y() + rows_[0]->height() + 10 * s);
    for (const auto& row : rows_) addChild(row);

    _descImgTf = QZUtil::getImage("txt_2", atlas);
    _descImgTf->setScale(s);
    _descImgTf->setX(std::int32_t(w - _descImgTf->width()) >> 1);
    _descImgTf->setY(h - _descImgTf->height() * 2 * s);
    addChild(_descImgTf);

    _todaQuanCountTf = pageText(_descImgTf->width(), 40 * s, kToday + std::to_string(_todayQuan), "left");
    _todaQuanCountTf->setX(std::int32_t(w - _todaQuanCountTf->width()) >> 1);
    _todaQuanCountTf->setY(h - _todaQuanCountTf->height());
    addChild(_todaQuanCountTf);
}

std::shared_ptr<engine::display::Sprite> KaoRouDuiHuanPage::createCell(std::int32_t coupons, std::int32_t scrolls,
                                                                       const std::string& name)
{
    const auto atlas = getAtlas(kAtlas);
    // The shared icon atlas, or its name until the interface root has loaded it.
    const QZUtil::AtlasArg icons =
        GameUI::atlas_icon() ? QZUtil::AtlasArg(GameUI::atlas_icon()) : QZUtil::AtlasArg(std::string("ui_icon"));
    const double w = Constants::StageWidth, s = Constants::uiScale();
    // The row is filled but not attached here; the caller positions it and adds it to the page.
    auto row = base::make<engine::display::Sprite>();
    // Adds the picture to the row at once, so the order of calls is the drawing order: the
    // background comes first and the later parts lie above it.
    auto image = [&](const char* picture, const QZUtil::AtlasArg& from) {
        auto part = QZUtil::getImage(picture, from);
        part->setScale(s);
        row->addChild(part);
        return part;
    };
    const auto bg = image("cell_bg1", atlas);
    bg->setWidth(w);

    // A frame with its slot, the picture in it and the caption under it.
    auto side = [&](double x, const std::shared_ptr<engine::display::DisplayObject>& picture,
                    const std::string& caption, double captionWidth, double captionShift) {
        const auto frame = image("head_5", icons);
        frame->setX(x);
        frame->setY(bg->y() + 19 * s);
        const auto slot = image("icon_item", icons);
        slot->setX(frame->x() + 2 * s);
        slot->setY(frame->y() + 2 * s);
        // A null picture leaves the slot empty and the caption still appears. A given one is added
        // after the frame and slot, so it is drawn over them.
        if (picture) {
            picture->setX(slot->x() + 2 * s);
            picture->setY(slot->y());
            row->addChild(picture);
        }
        auto label = pageText(captionWidth, 40 * s, caption, "left");
        label->setVAlign("top");
        label->setX(frame->x() + captionShift);
        label->setY(frame->y() + frame->height());
        row->addChild(label);
        // Returned so that the caller can place the arrow from the right edge of the coupon frame.
        return frame;
    };
    // Made without the image helper, which would add it to the row before its frame and leave it
    // covered. It is therefore scaled by hand, as is the scroll icon below.
    auto coupon = QZUtil::getImage("quan", atlas);
    coupon->setScale(s);
    const auto couponFrame = side(20 * s, coupon, std::to_string(coupons) + "优惠券", 150 * s, 0);

    const auto arrow = image("jiantou", atlas);
    arrow->setX(couponFrame->x() + couponFrame->width() + 20 * s);
    arrow->setY(std::int32_t(bg->height() - arrow->height()) >> 1);

    std::shared_ptr<engine::display::DisplayObject> scroll(
        qz::common::image::RIItemSmallIcon::create(kScrollItem, _poolid));
    if (scroll) scroll->setScale(s);
    side(arrow->x() + arrow->width() + 20 * s, scroll, std::to_string(scrolls) + "修炼卷轴", 230 * s, -20 * s);

    auto button = base::make<components::QZButton>();
    button->setDefaultSkin(QZUtil::getImage("btn_duihuan_click", atlas));
    button->setDownSkin(QZUtil::getImage("btn_duihuan_clicked", atlas));
    button->setName(name);
    button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &KaoRouDuiHuanPage::onbtnListener));
    // The background was stretched to the stage width, so this keeps the button 30 scaled units
    // from the right edge.
    button->setX(bg->width() - button->width() - 30 * s);
    button->setY(std::int32_t(bg->height() - button->height()) >> 1);
    row->addChild(button);
    return row;
}

void KaoRouDuiHuanPage::onbtnListener(engine::events::Event* event)
{
    // A missing event, or a target that is not a display object, gives null and ends the call.
    const auto* button = dynamic_cast<engine::display::DisplayObject*>(event ? event->target() : nullptr);
    if (!button) return;
    // A name other than "0" counts as the large offer.
    const bool small = button->name() == "0";
    const std::int32_t need = small ? YOUHUIQUAN_NUM_5 : YOUHUIQUAN_NUM_50;
    // With 7 coupons the small offer passes (7 against 5), while the large one gets its notice (7
    // against 50). The check comes before the loading cover, so a refusal leaves none on screen.
    if (_totalQuan < need) {
        game::handlers::GameHandle::getInstance().addSystemNotice(small ? "优惠券不足5个！" : "优惠券不足50个！");
        return;
    }
    common::Loading::showLoading(10, "");
    // Stored before sending because setData does not read the offer from the reply; it takes it
    // from here.
    _prizeid = small ? 0 : 1;
    if (auto* net = data::ManagerSupport::client("KaoRouDuiHuanPage.onbtnListener"))
        net->modTea()->requestDuiHuanQuery(_prizeid);
}

void KaoRouDuiHuanPage::setData(std::string_view /*key*/, const base::Value& data)
{
    // Empty data leaves the counts as they are and opens no pop-up.
    if (data.isNullish()) return;
    _todayQuan = intOf(data, "teaBagCountToday");
    _totalQuan = intOf(data, "teaBagCount");
    if (_ownQuanCount) _ownQuanCount->setText(std::to_string(_totalQuan));
    if (_todaQuanCountTf) _todaQuanCountTf->setText(kToday + std::to_string(_todayQuan));
    // The pop-up is told the offer last pressed: after the large one, _prizeid 1 gives 100
    // scrolls, otherwise 10. _totalQuan is already the new total, as it was updated above.
    data::Screens::popUp(
        "KaoRouDuiHuanResultPopWindow",
        base::Value::array({base::Value::object({{"prizeId", _prizeid},
                                                 {"itemId", kScrollItem},
                                                 {"itemCount", _prizeid == 1 ? JUANZHOU_NUM_100 : JUANZHOU_NUM_10},
                                                 {"totalQuan", _totalQuan}})}));
}

void KaoRouDuiHuanPage::dispose()
{
    // The array holds its own references, so the parts live until the loop is done. Parts that
    // were never built are null and skipped.
    const std::shared_ptr<engine::display::DisplayObject> parts[] = {
        _imgbg, _ownQuan, _ownQuanCount, _desctf, _descImgTf, _todaQuanCountTf, rows_[0], rows_[1]};
    for (const auto& part : parts)
        if (part) part->removeFromParent(true);
    // Cleared so that a reply arriving after disposal finds no text to write to.
    _imgbg = _ownQuan = _descImgTf = nullptr;
    _ownQuanCount = _desctf = _todaQuanCountTf = nullptr;
    rows_[0] = rows_[1] = nullptr;
    // Setting the id to -1 keeps a repeated dispose from releasing the pool twice.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::qiyu::kaorou
