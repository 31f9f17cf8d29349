#include "qz/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/baoshi/GemParts.h"
#include "qz/ui/displays/baoshi/GemStoneCell.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qz::ui::displays::baoshi {

namespace {

using data::GemStoneDataManger;
using data::ManagerSupport;
using qz::common::Constants;
using qz::common::image::ResTexturePool;
using Listener = engine::events::EventDispatcher::Listener;

using gemparts::drop;
using gemparts::textOf;

std::shared_ptr<engine::text::TextField> text(double width, double height, const std::string& content,
                                              std::string_view hAlign, double size = fonts::FontSize::NORMAL())
{
    return gemparts::text(width, height, content, size, false, hAlign);
}

// A text of one line as wide as what it shows.
std::shared_ptr<engine::text::TextField> fitted(const std::string& content, std::string_view hAlign, double height)
{
    auto field = text(600 * Constants::uiScale(), height, content, "left");
    field->setWidth(std::max(1.0, std::ceil(field->textBounds().width) + 4));
    field->setHAlign(hAlign);
    return field;
}

void requestOpenStoneBag()
{
    if (auto* client = ManagerSupport::client("requestOpenStoneBag")) client->modEquip()->requestOpenStoneBag();
}

} // namespace

GemstoneLevelUpPopWindow::GemstoneLevelUpPopWindow(base::Value itemData)
    : QZPopupWindow(true, NORMAL), _itemData(std::move(itemData))
{
    _poolid = ResTexturePool::getInstance().addOnePool(
        ResTexturePool::OkFunc(this, &GemstoneLevelUpPopWindow::faceLoadComplete));
}

GemstoneLevelUpPopWindow::~GemstoneLevelUpPopWindow() = default;

void GemstoneLevelUpPopWindow::construct(const base::Value& args)
{
    _itemData = args.at(0);
}

std::int32_t GemstoneLevelUpPopWindow::itemid() const
{
    return ManagerSupport::property(_itemData, "itemid").toInt();
}

void GemstoneLevelUpPopWindow::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void GemstoneLevelUpPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle("升级宝石");
    _popAtlas = getAtlas(ATLAS);
    const std::int32_t id = itemid();
    const base::Value record = GemStoneDataManger::stoneRecord(id);
    if (record.isUndefined()) return;
    _iteminfo = record;
    const auto image = [&](std::string_view name) {
        auto picture = _popAtlas ? qz::common::QZUtil::getImage(name, _popAtlas) : nullptr;
        if (picture) picture->setScale(s);
        return picture;
    };
    const auto stepButton = [&](std::string_view up, std::string_view down) {
        auto button =
            _popAtlas ? common::QZCommonUI::getButton(_popAtlas, up, down) : base::make<components::QZButton>();
        button->addEventListener(engine::events::Event::TRIGGERED,
                                 Listener(this, &GemstoneLevelUpPopWindow::onTlistener));
        addChild(button);
        return button;
    };
    const auto centred = [&](double width) { return halved(_width - width); };

    _itemIcon = base::make<GemStoneCell>(id, _poolid, false);
    _itemIcon->setX(60 * s);
    _itemIcon->setY(90 * s);
    addChild(_itemIcon);

    _nameTf = text(230 * s, 45 * s, textOf(ManagerSupport::property(record, "name")), "left");
    _nameTf->setX(_itemIcon->x() + 130 * s);
    _nameTf->setY(_itemIcon->y());
    addChild(_nameTf);

    // The level at the name's drawn end, the held quantity 20 u further.
    _levelIcon = GemStoneCell::iconLabel("level_white", std::to_string(GemStoneDataManger::lv(id)));
    _levelIcon->setX(_nameTf->x() + std::min(_nameTf->width(), std::ceil(_nameTf->textBounds().width) + 10 * s));
    _levelIcon->setY(_nameTf->y() + 4 * s);
    addChild(_levelIcon);

    const std::int32_t held = ManagerSupport::property(_itemData, "quantity").toInt();
    _baoshiNum = text(200 * s, 45 * s, "数量：" + std::to_string(held), "left", fonts::FontSize::LITTLE_SMALL());
    _baoshiNum->setX(_levelIcon->x() + _levelIcon->width() + 20 * s);
    _baoshiNum->setY(_nameTf->y() - 5 * s);
    addChild(_baoshiNum);
    _shengyuNum = held;

    _descTf = text(300 * s, 100 * s, textOf(ManagerSupport::property(record, "desc")), "left",
                   fonts::FontSize::LITTLE_SMALL());
    _descTf->setVAlign("top");
    _descTf->setX(_nameTf->x());
    _descTf->setY(_nameTf->y() + _nameTf->height());
    addChild(_descTf);

    _tf1 = text(300 * s, 40 * s, "请输入数量", "center");
    _tf1->setX(centred(_tf1->width()));
    _tf1->setY(_descTf->y() + _descTf->height());
    addChild(_tf1);

    _numbg = image("numbg");
    const double boxWidth = _numbg ? _numbg->width() : 200 * s;
    const double boxHeight = _numbg ? _numbg->height() : 60 * s;
    const double boxX = centred(boxWidth);
    const double boxY = _tf1->y() + _tf1->height() + 20 * s;
    if (_numbg) {
        _numbg->setX(boxX);
        _numbg->setY(boxY);
        addChild(_numbg);
    }

    _mergeReqNum = GemStoneDataManger::mergeReqNum();

    _numTf =
        base::make<engine::text::TextField>(std::max(1, std::int32_t(boxWidth)), std::max(1, std::int32_t(boxHeight)),
                                            std::to_string(_count), "Verdana", fonts::FontSize::H2(), 0xFFD700, true);
    _numTf->setTouchable(false);
    _numTf->setX(boxX);
    _numTf->setY(boxY);
    addChild(_numTf);

    _jianBtn = stepButton("btn_jian_click", "btn_jian_clicked");
    _jianBtn->setX(boxX - 10 * s - _jianBtn->width());
    _jianBtn->setY(boxY - 10 * s);
    _jiaBtn = stepButton("btn_jia_click", "btn_jia_clicked");
    _jiaBtn->setX(boxX + boxWidth + 10 * s);
    _jiaBtn->setY(_jianBtn->y());

    _tf2 = text(550 * s, 45 * s, "升级预览(每" + std::to_string(_mergeReqNum) + "个低级宝石合成一个高级宝石)", "left");
    _tf2->setX(60 * s);
    _tf2->setY(_jianBtn->y() + _jianBtn->height() + 20 * s);
    addChild(_tf2);

    _yulanBg = image("infobg");
    if (_yulanBg) {
        _yulanBg->setX(30 * s);
        _yulanBg->setY(_tf2->y() + _tf2->height());
        addChild(_yulanBg);
    }

    const std::int32_t cur = GemStoneDataManger::lv(id);
    const std::int32_t next = std::min(GemStoneDataManger::lv(id + 1), GemStoneDataManger::TOP_LEVEL);
    updateLevelSp(cur, next);
    const base::Value levels = qz::common::dat::DatTool::getDatObj("Stone", base::Value("level"));
    if (levels.isNullish()) {
        updateXuQiuSp(NO_LEVEL_SECTION, NO_LEVEL_SECTION);
    } else {
        updateXuQiuSp(ManagerSupport::numberedEntry(levels, cur).toInt(),
                      ManagerSupport::numberedEntry(levels, std::min(cur + 1, GemStoneDataManger::TOP_LEVEL)).toInt());
    }
    updateNumSp(0, 0);
    updateAttrSp();

    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btnOk->setX(halved(_width - 215 * s) - 15 * s);
    _btnOk->setY(_height - 107 * s);
    _btnOk->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &GemstoneLevelUpPopWindow::onTrigger));
}

void GemstoneLevelUpPopWindow::onTlistener(engine::events::Event* event)
{
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!target || !_numTf) return;
    // A merge of no gems changes no count.
    if (_mergeReqNum < 1) return;
    const std::int32_t held = ManagerSupport::property(_itemData, "quantity").toInt();
    if (_jianBtn && target == _jianBtn.get()) {
        if (_count < 1) return;
        _count -= _mergeReqNum;
        _shengyuNum += _mergeReqNum;
    } else if (_jiaBtn && target == _jiaBtn.get()) {
        if (held < _mergeReqNum || _shengyuNum < _mergeReqNum || _count > held) return;
        _count += _mergeReqNum;
        _shengyuNum -= _mergeReqNum;
    } else {
        return;
    }
    _numTf->setText(std::to_string(_count));
    updateNumSp(_count, _count / _mergeReqNum);
}

void GemstoneLevelUpPopWindow::onTrigger(engine::events::Event*)
{
    const std::int32_t n = _numTf ? base::Value(_numTf->text()).toInt() : 0;
    const std::int32_t id = itemid();
    if (n >= _mergeReqNum && n > 0 && id >= GemStoneDataManger::FIRST_GEM_ENTRY) {
        if (auto* client = ManagerSupport::client("requestMergeStone")) client->modEquip()->requestMergeStone(id, n);
    } else {
        game::handlers::GameHandle::getInstance().addSystemNotice("输入的宝石数量不足");
    }
}

void GemstoneLevelUpPopWindow::updateView(const base::Value&)
{
    const auto self = sharedAs<GemstoneLevelUpPopWindow>(); // closing disposes it
    _shengyuNum += _count;
    _count = 0;
    if (_numTf) _numTf->setText("0");
    requestOpenStoneBag();
    game::handlers::GameHandle::getInstance().addSystemNotice("恭喜你，合成宝石成功");
    closeWindow();
}

std::int32_t GemstoneLevelUpPopWindow::getCurAttrValue() const
{
    return ManagerSupport::property(_iteminfo, "attrValue").toInt();
}

std::int32_t GemstoneLevelUpPopWindow::getNextAttrValue() const
{
    const std::int32_t id = itemid();
    const std::int32_t key = GemStoneDataManger::lv(id + 1) <= GemStoneDataManger::TOP_LEVEL ? id + 1 : id;
    const base::Value next = GemStoneDataManger::stoneRecord(key);
    return next.isUndefined() ? getCurAttrValue() : ManagerSupport::property(next, "attrValue").toInt();
}

void GemstoneLevelUpPopWindow::updateLevelSp(std::int32_t cur, std::int32_t next)
{
    placeGroup(_sp1, getInfo1("等级", std::to_string(cur), std::to_string(next)), false, false);
}

void GemstoneLevelUpPopWindow::updateNumSp(std::int32_t count, std::int32_t results)
{
    placeGroup(_sp2, getInfo1("数量", std::to_string(count), std::to_string(results)), false, true);
}

void GemstoneLevelUpPopWindow::updateXuQiuSp(std::int32_t cur, std::int32_t next)
{
    placeGroup(_sp4, getInfo1("镶嵌需求", "强化等级 " + std::to_string(cur), std::to_string(next)), true, false);
}

void GemstoneLevelUpPopWindow::updateAttrSp()
{
    const auto* gems = data::manager<GemStoneDataManger>();
    const std::string icon = gems ? gems->getAttrType(itemid()) : GemStoneDataManger::attrIcon(base::Value());
    placeGroup(_sp3, getInfo2(std::to_string(getCurAttrValue()), std::to_string(getNextAttrValue()), icon, "属性"),
               true, true);
}

std::shared_ptr<engine::display::Sprite> GemstoneLevelUpPopWindow::getInfo1(const std::string& title,
                                                                            const std::string& from,
                                                                            const std::string& to) const
{
    return previewGroup(title, fitted(from, "right", 40 * Constants::uiScale()), to);
}

std::shared_ptr<engine::display::Sprite> GemstoneLevelUpPopWindow::getInfo2(const std::string& from,
                                                                            const std::string& to,
                                                                            const std::string& iconName,
                                                                            const std::string& title) const
{
    return previewGroup(title, GemStoneCell::iconLabel(iconName, from), to);
}

std::shared_ptr<engine::display::Sprite> GemstoneLevelUpPopWindow::previewGroup(
    const std::string& title, std::shared_ptr<engine::display::DisplayObject> from, const std::string& to) const
{
    const double s = Constants::uiScale();
    const double rowY = 35 * s;
    auto group = base::make<engine::display::Sprite>();
    from->setY(rowY);
    group->addChild(from);
    double x = from->width() + 8 * s;
    if (_popAtlas) {
        if (auto arrow = qz::common::QZUtil::getImage("jiantou", _popAtlas)) {
            arrow->setScale(s);
            arrow->setX(x);
            arrow->setY(rowY + 5 * s);
            group->addChild(arrow);
            x += arrow->width() + 5 * s;
        }
    }
    auto target = fitted(to, "left", 40 * s);
    target->setX(x);
    target->setY(rowY);
    group->addChild(target);
    auto caption = fitted(title, "center", 35 * s);
    caption->setX(halved(target->x() + target->width() - caption->width()));
    group->addChild(caption);
    group->setTouchable(false);
    return group;
}

void GemstoneLevelUpPopWindow::placeGroup(std::shared_ptr<engine::display::Sprite>& field,
                                          std::shared_ptr<engine::display::Sprite> group, bool alignRight,
                                          bool alignBottom)
{
    const double s = Constants::uiScale();
    drop(field);
    const double x0 = _yulanBg ? _yulanBg->x() : 30 * s;
    const double y0 = _yulanBg ? _yulanBg->y() : (_tf2 ? _tf2->y() + _tf2->height() : 0);
    const double w = _yulanBg ? _yulanBg->width() : 560 * s;
    const double h = _yulanBg ? _yulanBg->height() : 230 * s;
    group->setX(alignRight ? x0 + w - 40 * s - group->width() : x0 + 100 * s);
    group->setY(alignBottom ? y0 + h - 20 * s - group->height() : y0 + 20 * s);
    field = std::move(group);
    addChild(field);
}

void GemstoneLevelUpPopWindow::faceLoadComplete()
{
    if (_itemIcon) _itemIcon->flatten();
}

void GemstoneLevelUpPopWindow::closeWindow()
{
    if (_btnOk) {
        _btnOk->removeEventListener(engine::events::Event::TRIGGERED,
                                    Listener(this, &GemstoneLevelUpPopWindow::onTrigger));
    }
    for (auto* button : {&_jianBtn, &_jiaBtn}) {
        if (*button) {
            (*button)->removeEventListener(engine::events::Event::TRIGGERED,
                                           Listener(this, &GemstoneLevelUpPopWindow::onTlistener));
        }
    }
    drop(_btnOk);
    drop(_sp1);
    drop(_sp2);
    drop(_sp3);
    drop(_sp4);
    drop(_yulanBg);
    drop(_jiaBtn);
    drop(_jianBtn);
    drop(_numTf);
    drop(_numbg);
    drop(_tf1);
    drop(_tf2);
    drop(_baoshiNum);
    drop(_nameTf);
    drop(_levelIcon);
    drop(_descTf);
    drop(_itemIcon);
    _popAtlas.reset();
    releasePool();
    QZPopupWindow::closeWindow();
}

void GemstoneLevelUpPopWindow::dispose()
{
    releasePool();
    _popAtlas.reset();
    QZPopupWindow::dispose();
}

void GemstoneLevelUpPopWindow::releasePool()
{
    if (!poolReleased_) ResTexturePool::getInstance().releaseOnePool(_poolid);
    poolReleased_ = true;
}

} // namespace qz::ui::displays::baoshi
