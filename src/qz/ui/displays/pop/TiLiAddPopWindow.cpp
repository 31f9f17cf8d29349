/*
 * Offers a way to regain stamina, showing how many bowls were eaten today and what the next one
 * costs. Opening sends a query for the counts without waiting for it: the texts are built from
 * whatever the data centre holds and rewritten by refreshTili. One button leaves for another page
 * and the other requests a purchase, and both then close the window, so the purchase's outcome is
 * not shown here.
 */
#include "qz/ui/displays/pop/TiLiAddPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::pop {

using qz::common::Constants;
using qz::common::QZUtil;

namespace {

// Bowls eaten today and the day's most, 0 and 0 before the answer.
std::pair<std::int32_t, std::int32_t> bowls()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    const auto& tili = centre ? centre->tili : nullptr;
    return tili ? std::pair{tili->used, tili->total} : std::pair{0, 0};
}

// Names the next step up: VIP 4 is pointed to 5, VIP 5 and 6 to 7, VIP 7 and 8 to 9. From 9 on the
// hint is empty and the count stands alone.
std::string vipHint(std::int32_t vip)
{
    if (vip <= 4) return "成为VIP5,每天可以吃6碗拉面哦~";
    if (vip <= 6) return "成为VIP7,每天可以吃21碗拉面哦~";
    if (vip <= 8) return "成为VIP9,每天可以吃46碗拉面哦~";
    return "";
}

std::int32_t playerVip()
{
    const auto* centre = data::ManagerSupport::dataCenter();
    // An unknown player counts as VIP 0 and so gets the VIP5 hint.
    return centre && centre->player ? centre->player->vip : 0;
}

} // namespace

TiLiAddPopWindow::TiLiAddPopWindow() : QZPopupWindow(true, NORMAL)
{
    // Set at construction because configUI measures the picture, the price and the buttons up from
    // the bottom.
    _height = 900 * Constants::uiScale();
}

TiLiAddPopWindow::~TiLiAddPopWindow() = default;

void TiLiAddPopWindow::construct(const base::Value& args)
{
    // The arguments are only recorded; they change nothing in the window.
    data::recordScreenCall("TiLiAddPopWindow", "new", args);
}

std::string TiLiAddPopWindow::countText(std::int32_t vip)
{
    const auto [used, total] = bowls();
    // With 2 of 6 bowls eaten at VIP 3 this reads "已吃2碗（最多6碗）" followed by the VIP5 hint.
    return "已吃" + std::to_string(used) + "碗（最多" + std::to_string(total) + "碗）" + vipHint(vip);
}

std::string TiLiAddPopWindow::priceText()
{
    const base::Value row = tableRecord("Vip", base::Value("tili"), "TiLiAddPopWindow");
    // Asks for the bowl about to be eaten, not the last one: after 2 bowls it looks up entry 3,
    // and before the answer entry 1. A missing table or entry falls back to DEFAULT_PRICE.
    const base::Value price = data::ManagerSupport::numberedEntry(row, bowls().first + 1);
    return price.isNullish() ? DEFAULT_PRICE : price.toString();
}

void TiLiAddPopWindow::initialize()
{
    if (auto* war = data::manager<data::WarDataManager>()) war->requestQueryBuyTili();
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void TiLiAddPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    // The shift halves in whole numbers, so an odd stage width of 641 gives 320.
    const double halfWidth = Constants::StageWidth >> 1;
    const double halfHeight = Constants::StageHeight >> 1;
    setTitle("体力不足");
    const auto atlas = getAtlas(ATLAS);
    // Adds each picture as it is made, so the order of the calls below is also the stacking order.
    // Touch is off, as these pictures are decoration.
    const auto picture = [&](const char* name, double scale) {
        auto image = QZUtil::getImage(name, atlas);
        image->setScale(scale);
        image->setTouchable(false);
        addChild(image);
        return image;
    };

    _img = QZUtil::getImage("img", atlas);
    // Stretches the picture to the window's width: 800 over a picture of 400 gives 2. A picture
    // without width would divide by zero, so the plain interface scale stands in.
    const double k = _img->width() > 0 ? _width / _img->width() : s;
    _img->setScale(k);
    _img->setTouchable(false);
    _img->setMx(-12);
    // Read after the scaling, so that the height used to seat the picture at the bottom is the
    // scaled one.
    _img->setY(_height - _img->height() - 8 * s);
    addChild(_img);

    _desc = base::make<engine::text::TextField>(std::int32_t(235 * s), std::int32_t(120 * s), countText(playerVip()),
                                                "Verdana", fonts::FontSize::NORMAL(), 0x5C442A, false);
    _desc->setHAlign("left");
    _desc->setVAlign("top");
    _desc->setTouchable(false);
    _desc->setX(halfWidth + 60 * s);
    _desc->setY(halfHeight - 80 * s);
    addChild(_desc);

    _priceImg = picture("price", s);
    // The offsets use the picture's scale `k` rather than `s`, so the price keeps its place on the
    // stretched picture: at `k` 2 the right margin is 100.
    _priceImg->setX(_width - _priceImg->width() - 50 * k);
    _priceImg->setY(_height - 160 * k);
    _priceTxt = base::make<engine::text::TextField>(std::int32_t(150 * s), std::int32_t(_priceImg->height() + 10 * s),
                                                    priceText(), "Verdana", fonts::FontSize::NORMAL(), 0x5C442A, true);
    _priceTxt->setHAlign("left");
    _priceTxt->setTouchable(false);
    _priceTxt->setX(_priceImg->x() + _priceImg->width());
    _priceTxt->setY(_priceImg->y());
    addChild(_priceTxt);

    _descImg = picture("desc", s);
    _descImg->setX(halfWidth - 60 * s);
    _descImg->setMy(_img->my() + 15);
    _lamianImg = picture("lamian", s);
    _lamianImg->setX(halfWidth + 60 * s);
    // Sits 15 units above the count text, so `_desc` must have its place first.
    _lamianImg->setY(_desc->y() - _lamianImg->height() - 15 * s);

    _pkBtn = createButton("text_pk", "btn_upSkin2", "btn_upSkin2_down");
    _pkBtn->setMx(80);
    _pkBtn->setY(_height - _pkBtn->height() - 35 * s);
    _eatBtn = createButton("text_huifu", "btn_upSkin2", "btn_upSkin2_down");
    // Mirrors the other button, leaving the same margin on the right as that one has on the left.
    _eatBtn->setX(_width - _eatBtn->width() - _pkBtn->x());
    _eatBtn->setY(_pkBtn->y());
    for (const auto& button : {_pkBtn, _eatBtn}) {
        button->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &TiLiAddPopWindow::onTrigger));
    }
}

void TiLiAddPopWindow::refreshTili()
{
    // A missing text field means the window is not built or is already disposed, so an answer
    // arriving then changes nothing.
    if (!_desc) return;
    _desc->setText(countText(playerVip()));
    if (_priceTxt) _priceTxt->setText(priceText());
}

void TiLiAddPopWindow::onTrigger(engine::events::Event* event)
{
    const auto self = sharedAs<TiLiAddPopWindow>(); // closing disposes it
    const auto* target = event ? event->currentTarget() : nullptr;
    // The buttons are tested for null first; otherwise a null target would match a button that
    // does not exist.
    if (_pkBtn && target == _pkBtn.get()) {
        data::ManagerSupport::swapPage("05");
    } else if (_eatBtn && target == _eatBtn.get()) {
        if (auto* war = data::manager<data::WarDataManager>()) war->requestBuyTili();
    }
    // Reached whatever the target was, and also when there is no manager to take the purchase
    // request.
    closeWindow();
}

void TiLiAddPopWindow::dispose()
{
    // The loop runs over pointers to the members, so that the matching loop below resets the
    // members themselves and not copies. Listeners come off before the buttons are removed.
    for (auto* button : {&_pkBtn, &_eatBtn}) {
        if (*button) {
            (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                           Listener(this, &TiLiAddPopWindow::onTrigger));
        }
    }
    if (_img) _img->removeFromParent(true);
    _img.reset();
    for (auto* button : {&_pkBtn, &_eatBtn}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    for (auto* image : {&_descImg, &_lamianImg, &_priceImg}) {
        if (*image) (*image)->removeFromParent(true);
        image->reset();
    }
    if (_priceTxt) _priceTxt->removeFromParent(true);
    _priceTxt.reset();
    _desc.reset(); // goes with the window
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
