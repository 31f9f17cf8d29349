/*
 * Builds a pop-up for one item and carries out the choice made in it. Item, type and extra data
 * come from the constructor or later from construct; initialize turns away a missing item, and
 * configUI lays out the parts and captions by type. Both buttons report to onTrigger, which acts
 * on the type and the button touched, then closes the window. closeWindow and dispose share the
 * same two clean-up steps, which is why those steps must bear being run twice.
 */
#include "qz/ui/displays/rendao/RenDaoInfoPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::rendao {

namespace {

using qz::common::Constants;
using qz::common::RenDaoItem;
using qz::common::image::ResTexturePool;

constexpr std::uint32_t kBrown = 0x5C442A;

std::shared_ptr<engine::text::TextField> brownText(double width, double height, const std::string& value)
{
    return itemText(width, height, value, fonts::FontSize::NORMAL(), kBrown, "left");
}

} // namespace

// The pool is reserved here, whatever the item, so that its id is ready for the cell in configUI
// even when the arguments only arrive through construct.
RenDaoInfoPopWindow::RenDaoInfoPopWindow(std::shared_ptr<RenDaoItem> item, std::string type, base::Value extra)
    : QZPopupWindow(true, NORMAL), _item(std::move(item)), _type(std::move(type)), _otherData(std::move(extra))
{
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RenDaoInfoPopWindow::okfunHandler));
}

RenDaoInfoPopWindow::~RenDaoInfoPopWindow() = default;

// Overwrites what the constructor stored. A type that is not a string becomes "", which the
// buttons treat as the plain case: level up on the left, close on the right.
void RenDaoInfoPopWindow::construct(const base::Value& args)
{
    _item = RenDaoItem::of(args.at(0));
    _type = args.at(1).isString() ? args.at(1).asString() : "";
    _otherData = args.at(2);
}

void RenDaoInfoPopWindow::initialize()
{
    // configUI dereferences _item without a test, so it depends on this check coming before the
    // base initialize.
    if (!_item) {
        qz::common::Debug::qzTrace("RenDaoInfoPopWindow: no item to show; closed");
        // Closing is put off so that the window is not torn down in the middle of its own
        // initialisation.
        callater(Callater(this, [this] { closeWindow(); }));
        return;
    }
    QZPopupWindow::initialize();
}

void RenDaoInfoPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const auto& item = *_item;
    setTitle("忍道信息");

    _rendaoCell = base::make<RenDaoCell>(item.itemid, _poolid, false);
    _rendaoCell->setData(_item);
    _rendaoCell->setFengYin(false);
    _rendaoCell->setShowCount(false);
    _rendaoCell->setCount(item.level);
    // The cell and the start of the text beside it are centred as a block 220 u wide. At scale 1
    // on a stage 640 wide the cell stands at 210 and the name, 120 u further, at 330.
    _rendaoCell->setX(halved(W - 220 * s));
    _rendaoCell->setY(100 * s);
    addChild(_rendaoCell);

    _nameTf = brownText(250 * s, 45 * s, item.name);
    _nameTf->setVAlign("top");
    _nameTf->setX(_rendaoCell->x() + 120 * s);
    _nameTf->setY(_rendaoCell->y() + 20 * s);
    addChild(_nameTf);

    const std::int32_t fs = fonts::FontSize::getFontSizeFromPC(5);
    _aptIcon = base::make<components::QZIconLabel>(_nameTf->width(), fs, kBrown, "Verdana", "left");
    _aptIcon->setIcon("apt_" + std::to_string(item.apt));
    _aptIcon->setText(std::to_string(item.level) + "级");
    _aptIcon->setTouchable(false);
    _aptIcon->setX(_nameTf->x());
    _aptIcon->setY(_nameTf->y() + 50 * s);
    addChild(_aptIcon);

    _descTf = brownText(150 * s, 45 * s, "增加队员");
    addChild(_descTf);

    // A non-zero spiritType means two attributes, each with its own label; otherwise attType
    // itself is the single icon key and _actIcon2 stays null.
    if (item.spiritType != 0) {
        const auto keys = attributeKeys(item.attType);
        const auto line = [&](std::size_t i) {
            auto label = base::make<components::QZIconLabel>(200, fs, 0, "Verdana", "left");
            // attType may yield fewer keys than there are lines; the missing one gets an empty
            // icon name instead of a read past the end.
            label->setIcon(i < keys.size() ? keys[i] : "");
            label->setText(attributeText(item, i));
            label->setTouchable(false);
            addChild(label);
            return label;
        };
        _actIcon = line(0);
        _actIcon2 = line(1);
    } else {
        _actIcon = base::make<components::QZIconLabel>(_nameTf->width(), fs, kBrown, "Verdana", "left");
        _actIcon->setIcon(item.attType);
        _actIcon->setText(attributeText(item, 0));
        _actIcon->setTouchable(false);
        addChild(_actIcon);
    }

    // "weihuode" falls through to the level-up caption as well, which does not matter because that
    // button is hidden further down.
    const char* left = _type == "team"      ? "text_genghuanrendao"
                       : _type == "duihuan" ? "txt_duihuanrendao"
                                            : "text_shengji";
    const char* right = _type == "team" ? "text_shengji" : "text_close";
    _btnClose = createButton(right, "btn_upSkin2", "btn_upSkin2_down");
    _btnShengJi = createButton(left, "btn_upSkin2", "btn_upSkin2_down");
    for (const auto& button : {_btnClose, _btnShengJi}) {
        // TOUCH reports every phase of a touch, not just a finished press, so onTrigger has to
        // pick out the ended one itself.
        button->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RenDaoInfoPopWindow::onTrigger));
    }

    // The caption and the first attribute label are centred as a pair, so both must exist before
    // this. With widths 150 and 250 on a stage 640 wide, the caption starts at 120 and the label
    // at 270.
    _descTf->setX(halved(W - _descTf->width() - _actIcon->width()));
    _descTf->setY(_rendaoCell->y() + 200 * s);
    _actIcon->setX(_descTf->x() + _descTf->width());
    _actIcon->setY(_descTf->y() + 10 * s);
    if (_actIcon2) {
        _actIcon2->setX(_actIcon->x());
        _actIcon2->setY(_actIcon->y() + 40 * s);
    }
    // The buttons stand 20 u either side of the middle; the left one needs its own width to end
    // there.
    _btnShengJi->setX(W * 0.5 - _btnShengJi->width() - 20 * s);
    _btnShengJi->setY(_height - 120 * s);
    _btnClose->setX(W * 0.5 + 20 * s);
    _btnClose->setY(_height - 120 * s);

    // The extra data is optional, so it is tested before its fields are read; without an atlas the
    // price is left out altogether.
    const auto atlas =
        _otherData.isNullish() ? nullptr : _otherData.get("atlas").asObject<engine::textures::TextureAtlas>();
    if (_type == "duihuan" && atlas) {
        auto icon = qz::common::QZUtil::getImage("icon_jingqi", atlas);
        icon->setScale(s);
        icon->setX(_btnShengJi->x());
        icon->setY(_btnShengJi->y() - icon->height());
        addChild(icon);
        _priceIcon = icon;
        // A missing price gives an empty text beside the icon.
        const base::Value price = _otherData.get("jingqi");
        _priceTf = brownText(100 * s, 45 * s, price.isNullish() ? "" : price.toString());
        _priceTf->setVAlign("top");
        _priceTf->setX(icon->x() + icon->width());
        _priceTf->setY(icon->y());
        addChild(_priceTf);
    }
    // Has to follow the general placement above, since it replaces the x already given to the
    // close button.
    if (_type == "weihuode") {
        _btnShengJi->setVisible(false);
        _btnClose->setX(halved(W - _btnClose->width()));
    }
}

void RenDaoInfoPopWindow::onTrigger(engine::events::Event* event)
{
    auto* touches = dynamic_cast<engine::events::TouchEvent*>(event);
    const auto* current = stage();
    // The touch is looked up against the stage rather than the button, which is why a release away
    // from the button still counts.
    if (!touches || !current || !touches->getTouch(current, engine::events::TouchPhase::ENDED)) return;
    const auto self = sharedAs<RenDaoInfoPopWindow>(); // alive to the end of the handler
    // Only "team" gives the right button an action of its own; for the other types it goes
    // straight to closing.
    if (event->currentTarget() == _btnClose.get()) {
        if (_type == "team") levelUp("02");
    } else if (_type == "team") {
        data::ManagerSupport::swapPage("0505");
    } else if (_type == "duihuan") {
        // Without a client no request is sent, but the pop-up still closes.
        if (const auto client = data::ManagerSupport::client("requestExchangeSpirit"))
            client->modSpirit()->requestExchangeSpirit(_item ? _item->itemid : 0);
    } else {
        levelUp("0503");
    }
    // Comes last because the branches above still need _btnClose, which closing drops.
    closeWindow();
}

void RenDaoInfoPopWindow::levelUp(const char* enterType)
{
    if (auto* rendao = data::manager<data::RenDaoManager>()) rendao->enterType = enterType;
    // With the highest level at 20, an item of level 19 still opens the page and one of level 20
    // gets the notice.
    if (_item && _item->level < data::RenDaoManager::RENDAO_MAX_LEVEL) {
        switchRenDaoShengJiPage();
    } else {
        game::handlers::GameHandle::getInstance().addSystemNotice("已达最高等级!");
    }
}

void RenDaoInfoPopWindow::switchRenDaoShengJiPage()
{
    // The item is chosen before the page is swapped, so that the level-up page finds it when it
    // opens.
    if (auto* rendao = data::manager<data::RenDaoManager>()) rendao->chooseForLevelUp(_item);
    data::ManagerSupport::swapPage("0504");
}

void RenDaoInfoPopWindow::removeParts()
{
    // Members may be null here, when nothing was built or a close came earlier, so this relies on
    // drop accepting empty pointers.
    drop(_btnClose);
    drop(_btnShengJi);
    drop(_descTf);
    drop(_actIcon);
    drop(_actIcon2);
    drop(_aptIcon);
    drop(_rendaoCell);
    drop(_nameTf);
    drop(_priceIcon);
    drop(_priceTf);
}

void RenDaoInfoPopWindow::releasePool()
{
    // Id 0 counts as a real pool; only negative ids mean none. The member is set to -1 before the
    // release call, so a second pass releases nothing.
    if (_poolid >= 0) ResTexturePool::getInstance().releaseOnePool(std::exchange(_poolid, -1));
}

void RenDaoInfoPopWindow::closeWindow()
{
    // The parts go before the pool because the cell was built on that pool's id.
    removeParts();
    releasePool();
    QZPopupWindow::closeWindow();
}

// Covers a window that is destroyed without having been closed; after a close the first two steps
// find nothing left.
void RenDaoInfoPopWindow::dispose()
{
    removeParts();
    releasePool();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::rendao
