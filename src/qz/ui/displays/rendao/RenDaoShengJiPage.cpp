/*
 * Shows the item being levelled and previews what the chosen feed items would make of it. initUI
 * builds the parts and starts the preview from the item's own level and experience; after that
 * each feed change goes through levelUp, either from a row by setData or straight from toggle.
 * _curJinDu and _curLevelNum hold the preview, while the choice sits in the manager's two arrays.
 * sendLevelUp reads the uids from there, and applyReply reads them again to remove what was
 * consumed, so they have to survive until the reply.
 */
#include "qz/ui/displays/rendao/RenDaoShengJiPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/controls/ProgressBar.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/RenDaoItem.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/displays/rendao/RenDaoShengJiListRender.h"
#include "qz/ui/displays/rendao/RenDaoShengJiRules.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::rendao {

namespace {

using net::data::player::SpiritData;
using net::data::player::SpiritPanelData;
using qz::common::Constants;
using qz::common::RenDaoItem;
using qz::common::image::ResTexturePool;

// applyReply loads and saves the panel under this one key, so its changes go back to the record
// they came from.
constexpr const char* kPanel = "openRenDaoPage";

// The result can be null, so callers test it before use.
data::RenDaoManager* rendao()
{
    return data::manager<data::RenDaoManager>();
}

std::shared_ptr<engine::text::TextField> blackText(double width, double height, const std::string& text,
                                                   const char* hAlign = "left")
{
    return itemText(width, height, text, fonts::FontSize::NORMAL(), 0, hAlign);
}

std::shared_ptr<components::QZIconLabel> blackLabel(const std::string& key, const std::string& text)
{
    auto label = base::make<components::QZIconLabel>(200 * Constants::uiScale(), fonts::FontSize::getFontSizeFromPC(5),
                                                     0, "Verdana", "left");
    label->setIcon(key);
    label->setText(text);
    label->setTouchable(false);
    return label;
}

// Both skins are looked up by region name in the page's own atlas, so the atlas has to be loaded
// before a button is made.
std::shared_ptr<components::QZButton> button(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                             const char* up, const char* down)
{
    auto made = base::make<components::QZButton>();
    made->setDefaultSkin(regionImage(up, atlas, RenDaoShengJiPage::ATLAS));
    made->setDownSkin(regionImage(down, atlas, RenDaoShengJiPage::ATLAS));
    return made;
}

// A bulk toggle: up and down `skin`, the three selected skins `selected`.
std::shared_ptr<components::QZButton> toggleButton(const std::shared_ptr<engine::textures::TextureAtlas>& atlas,
                                                   const char* skin, const char* selected)
{
    auto made = button(atlas, skin, skin);
    // Each selected state gets an image of its own, so no display object is shared between skins.
    made->setSelectedUpSkin(regionImage(selected, atlas, RenDaoShengJiPage::ATLAS));
    made->setSelectedDownSkin(regionImage(selected, atlas, RenDaoShengJiPage::ATLAS));
    made->setSelectedHoverSkin(regionImage(selected, atlas, RenDaoShengJiPage::ATLAS));
    made->setIsSelected(false);
    return made;
}

std::string valueText(std::int64_t value)
{
    return std::to_string(value);
}

} // namespace

RenDaoShengJiPage::RenDaoShengJiPage() : UIWindow(NORMAL)
{
    // Taken in the constructor because initUI passes the id to the target's cell and to the list
    // data. dispose releases it. okFun is empty, so the pool's callback changes nothing here.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RenDaoShengJiPage::okFun));
}

RenDaoShengJiPage::~RenDaoShengJiPage() = default;

void RenDaoShengJiPage::initialize()
{
    UIWindow::initialize();
    // The atlas is registered by name before the load, and initUI fetches it under the same name.
    addAtlas(ATLAS);
    loadAtlas();
}

// Of the item only the grade counts: two items of equal grade share the same threshold at a given
// level.
std::int32_t RenDaoShengJiPage::getLevelUpTotalExpByLevel(std::int32_t level, const RenDaoItem& item) const
{
    return shengji::threshold(level, item.apt);
}

std::int32_t RenDaoShengJiPage::getLevel(std::int32_t level) const
{
    return shengji::getLevel(level);
}

// Not a plain query: it moves _curLevelNum and starts from its present value, so the result
// depends on earlier calls. Without an item the level stays as it is.
std::int32_t RenDaoShengJiPage::getMaxLevelByCurJinDu(std::int64_t progress)
{
    if (_item) _curLevelNum = shengji::riseFrom(_curLevelNum, progress, _item->apt);
    return _curLevelNum;
}

// The downward partner of getMaxLevelByCurJinDu, also writing _curLevelNum. It passes the item's
// own level too, which the upward search does not need.
std::int32_t RenDaoShengJiPage::getMinLevelByCurJinDu(std::int64_t progress)
{
    if (_item) _curLevelNum = shengji::fallFrom(_curLevelNum, progress, _item->level, _item->apt);
    return _curLevelNum;
}

std::int32_t RenDaoShengJiPage::getRenDaoMaxLevel() const
{
    return shengji::tableMaxLevel();
}

void RenDaoShengJiPage::initUI()
{
    UIWindow::initUI();
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale();
    const double W = Constants::StageWidth;
    const double M = Constants::MainBoardHeight;

    _tabPanel = base::make<components::QZTitlePanel>("txt_shengjirendao");
    _tabPanel->setY(130 * s);
    addChild(_tabPanel);

    auto* manager = rendao();
    // Shared with the manager, not a copy: the level and experience that applyReply writes into
    // _item are seen through the manager as well.
    _item = manager ? manager->shengji_item : nullptr;
    // The stand-by item is kept in _item alone. The manager's shengji_item stays null, so
    // sendLevelUp returns without a request.
    if (!_item) {
        // Opened without a target: an empty item keeps every part drawable.
        _item = base::make<RenDaoItem>();
        qz::common::Debug::qzTrace("RenDaoShengJiPage: no item to level up");
    }

    _rendaoCell = base::make<RenDaoCell>(_item->itemid, _poolid, false);
    _rendaoCell->setData(_item);
    _rendaoCell->setFengYin(false);
    _rendaoCell->setShowCount(false);
    // The cast drops the fraction and allows the shift, which halves the free width to a whole
    // pixel. With W = 640 and s = 1 this is 440 >> 1 = 220.
    _rendaoCell->setX(double(std::int32_t(W - 200 * s) >> 1));
    _rendaoCell->setY(230 * s);
    addChild(_rendaoCell);

    _nameTf = blackText(200 * s, 45 * s, _item->name);
    _nameTf->setX(_rendaoCell->x() + 120 * s);
    _nameTf->setY(_rendaoCell->y() + 10 * s);
    addChild(_nameTf);

    _aptIcon = regionImage("icon_apt_" + std::to_string(_item->apt), GameUI::atlas_icon(), "ui_icon");
    // Scaled before the level label is placed, because that label starts where the icon's scaled
    // width ends.
    _aptIcon->setScale(s);
    _aptIcon->setX(_rendaoCell->x() + 120 * s);
    _aptIcon->setY(_nameTf->y() + 45 * s);
    addChild(_aptIcon);

    _curLevel = blackLabel("level", std::to_string(_item->level));
    _curLevel->setX(_aptIcon->x() + _aptIcon->width());
    _curLevel->setY(_aptIcon->y());
    addChild(_curLevel);

    _curGongTf = blackText(200 * s, 45 * s, "当前：");
    _curGongTf->setX(30 * s);
    _curGongTf->setY(_rendaoCell->y() + 120 * s);
    addChild(_curGongTf);

    _nextLevelTf = blackText(200 * s, 45 * s, "下一级：");
    _nextLevelTf->setAutoScale(true); // "已达到最高等级!" at the top level shrinks rather than wraps
    _nextLevelTf->setX(W * 0.5 + 50 * s);
    _nextLevelTf->setY(_rendaoCell->y() + 120 * s);

    const auto keys = attributeKeys(_item->attType);
    // A missing key yields an empty string instead of an index past the end.
    const auto key = [&](std::size_t i) { return i < keys.size() ? keys[i] : std::string(); };
    // With a spiritType other than 0 the item shows two attributes, and attType is split into
    // their keys. Otherwise attType is itself the key, and the second labels stay null, which
    // showLevel allows for.
    const bool two = _item->spiritType != 0;
    _curGong = blackLabel(two ? key(0) : _item->attType, "");
    _curGong->setX(_curGongTf->x() + 70 * s);
    _curGong->setY(_curGongTf->y() + 10 * s);
    addChild(_curGong);
    if (two) {
        _curGong2 = blackLabel(key(1), "");
        _curGong2->setX(_curGong->x() + 80 * s);
        _curGong2->setY(_curGong->y());
        addChild(_curGong2);
    }
    addChild(_nextLevelTf);
    _nextLevel = blackLabel(two ? key(0) : _item->attType, "");
    _nextLevel->setX(_nextLevelTf->x() + 100 * s);
    _nextLevel->setY(_nextLevelTf->y() + 10 * s);
    addChild(_nextLevel);
    if (two) {
        _nextLevel2 = blackLabel(key(1), "");
        _nextLevel2->setX(_nextLevel->x() + 80 * s);
        _nextLevel2->setY(_nextLevel->y());
        addChild(_nextLevel2);
    }
    // Settled before the first showLevel call below, which fills only the labels that exist.
    if (_item->level > 19) {
        drop(_nextLevel);
        drop(_nextLevel2);
        _nextLevelTf->setText("   已达到最高等级!");
    }

    _jinDuBar = base::make<kit::controls::ProgressBar>();
    // The page keeps its own pointer to the fill so that showProgress can hide it apart from the
    // bar.
    _jinDuFill = regionImage("jingdu_img", atlas, ATLAS);
    _jinDuFill->setScale(s);
    _jinDuFill->setWidth(0);
    _jinDuBar->setFillSkin(_jinDuFill);
    auto barBg = regionImage("jindu_bg", atlas, ATLAS);
    barBg->setScale(s);
    _jinDuBar->setBackgroundSkin(barBg);
    _jinDuBar->setMinimum(0);
    _jinDuBar->setY(_rendaoCell->y() + 160 * s);
    _jinDuBar->setDirection(kit::controls::ProgressBar::DIRECTION_HORIZONTAL);
    _jinDuBar->setTouchable(false);
    _jinDuBar->setWidth(W);
    addChild(_jinDuBar);

    // Added after the bar, so the frame covers its edges; the progress text follows and lies on
    // top of both.
    _barFrame = regionImage("jingdu_bg2", atlas, ATLAS);
    _barFrame->setX(_jinDuBar->x());
    _barFrame->setY(_jinDuBar->y());
    _barFrame->setHeight(_barFrame->height() * s);
    _barFrame->setWidth(W);
    addChild(_barFrame);

    _jinduTf = blackText(W, 45 * s, "0/0", "center");
    _jinduTf->setY(_jinDuBar->y());
    addChild(_jinduTf);

    // The preview starts at the experience already earned. Feed changes move _curJinDu and leave
    // _realJinDu alone.
    _realJinDu = _curJinDu = _item->exp;
    _curLevelNum = getLevel(_item->level);
    showLevel(_item->level);
    showProgress(_realJinDu, _item->level);
    storeLevelNum();

    _downBg = regionImage("bg", atlas, ATLAS);
    _downBg->setWidth(W);
    // The background runs from 45 units below the bar's top to the bottom of the board. With s = 1
    // and M = 900 the bar is at 390, the height is 465 and y is 435. The lower bound of 1 keeps
    // the height positive on a short board.
    _downBg->setHeight(std::max(1.0, M - _jinDuBar->y() - 45 * s));
    _downBg->setY(M - _downBg->height());
    addChild(_downBg);

    // Needs _downBg, which gives the list its place, size and depth.
    showList();

    _cornerLeft = regionImage("icon_img", atlas, ATLAS);
    _cornerLeft->setScale(s);
    _cornerLeft->setY(_downBg->y() + _downBg->height() - _cornerLeft->height() - 5 * s);
    addChild(_cornerLeft);
    _cornerRight = regionImage("icon_img", atlas, ATLAS);
    // The negative scale mirrors the image to the left of its x, so x = W sets it against the
    // right edge.
    _cornerRight->setScaleX(-s);
    _cornerRight->setScaleY(s);
    _cornerRight->setX(W);
    _cornerRight->setY(_cornerLeft->y());
    addChild(_cornerRight);

    // One listener serves exit, confirm and cancel; sureHanlder tells them apart by the event's
    // target.
    const auto onButton = Listener(this, &RenDaoShengJiPage::sureHanlder);
    _quitBtn = button(atlas, "btn_tuichu_click", "btn_tuichu_clicked");
    _quitBtn->addEventListener(engine::events::Event::TRIGGERED, onButton);
    _quitBtn->setX(W - _quitBtn->width() - 10 * s);
    _quitBtn->setY(120 * s);
    addChild(_quitBtn);

    _sureBtn = button(atlas, "btn_queding_click", "btn_queding_clicked");
    _sureBtn->addEventListener(engine::events::Event::TRIGGERED, onButton);
    _sureBtn->setX(W - _sureBtn->width() - 10 * s);
    _sureBtn->setY(130 * s);
    _sureBtn->setVisible(false);
    addChild(_sureBtn);

    _backBtn = button(atlas, "btn_fangqi_click", "btn_fangqi_clickeded");
    _backBtn->addEventListener(engine::events::Event::TRIGGERED, onButton);
    // Two button widths from the right, so it stands left of confirm. With W = 640, s = 1 and both
    // buttons 100 wide, cancel starts at 430 and confirm at 530.
    _backBtn->setX(W - 2 * _backBtn->width() - 10 * s);
    _backBtn->setY(130 * s);
    _backBtn->setVisible(false);
    addChild(_backBtn);

    // The grade-C toggle wears the "btn_d" skins and the grade-D one the "btn_c" skins.
    _cBtn = toggleButton(atlas, "btn_d", "btn_d_down");
    _cBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &RenDaoShengJiPage::onCbtnHand));
    // Centred on the first quarter of the background, as the other toggle is on the third. For a
    // width of 640 and buttons 100 wide, the two start at 110 and 430.
    _cBtn->setX(_downBg->x() + _downBg->width() / 4 - _cBtn->width() / 2);
    _cBtn->setY(_downBg->y() + _downBg->height() - _cBtn->height());
    addChild(_cBtn);

    _dBtn = toggleButton(atlas, "btn_c", "btn_c_down");
    _dBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &RenDaoShengJiPage::onDbtnHand));
    _dBtn->setX(_downBg->x() + _downBg->width() * 3 / 4 - _dBtn->width() / 2);
    _dBtn->setY(_cBtn->y());
    addChild(_dBtn);
}

// Every call replaces the list object, so a pointer obtained from list() earlier no longer names
// the list on show.
void RenDaoShengJiPage::showList()
{
    if (!_downBg) return;
    drop(_list);
    const double s = Constants::uiScale();
    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth);
    // Of the 90 units taken off, 10 lie above the list and 80 below it, where the toggles stand. A
    // background lower than 90 units gives a height of 0, not a negative one.
    _list->setHeight(std::max(0.0, _downBg->height() - 90 * s));
    _list->setY(_downBg->y() + 10 * s);
    // Above the feed background, below the corners and the toggles.
    addChildAt(_list, getChildIndex(_downBg.get()) + 1);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<RenDaoShengJiListRender>());
    // Without a manager the list stays on the page with no rows.
    if (auto* manager = rendao()) _list->setDataProvider(manager->getRenDaoShengJiListData(_poolid));
    _list->setLayout(listLayout("top"));
}

// Writes labels only and leaves the preview fields alone, so it serves both the item's own level
// and a previewed one. Each label is tested because the second pair exists for two-attribute items
// only and the next-level pair is absent at the top.
void RenDaoShengJiPage::showLevel(std::int32_t level)
{
    if (!_item) return;
    if (_curLevel) _curLevel->setText(std::to_string(level));
    if (_curGong) _curGong->setText(valueText(shengji::attributeAt(*_item, 0, level)));
    if (_curGong2) _curGong2->setText(valueText(shengji::attributeAt(*_item, 1, level)));
    if (_nextLevel) _nextLevel->setText(valueText(shengji::attributeAt(*_item, 0, level + 1)));
    if (_nextLevel2) _nextLevel2->setText(valueText(shengji::attributeAt(*_item, 1, level + 1)));
}

void RenDaoShengJiPage::showProgress(std::int64_t progress, std::int32_t level)
{
    if (!_item || !_jinDuBar) return;
    const std::int32_t total = getLevelUpTotalExpByLevel(level, *_item);
    if (_jinduTf) _jinduTf->setText(shengji::progressText(progress, total));
    // A negative threshold becomes 0, the bar's minimum, so the range cannot run backwards. The
    // text above still receives the unclamped number.
    _jinDuBar->setMaximum(std::max(0, total));
    _jinDuBar->setValue(double(progress));
    // The bar shows a range of 0 full: a level without a threshold shows it empty.
    if (_jinDuFill) _jinDuFill->setVisible(total > 0);
}

// The rows read this copy to decide whether a tap may still add an item, so it has to follow each
// change of _curLevelNum.
void RenDaoShengJiPage::storeLevelNum()
{
    if (auto* manager = rendao()) manager->shengji_curLevelNum = _curLevelNum;
}

// Confirm and cancel show together, and exit shows only when they do not.
void RenDaoShengJiPage::showButtons(bool changed)
{
    if (_sureBtn) _sureBtn->setVisible(changed);
    if (_backBtn) _backBtn->setVisible(changed);
    if (_quitBtn) _quitBtn->setVisible(!changed);
}

// Discards the previewed gain. _item must not be null here: toggle tests it itself, and cancel is
// reached through sureHanlder, which has tested it. The argument sets only the preview level; the
// labels use the item's own.
void RenDaoShengJiPage::showOwnState(std::int32_t levelNum)
{
    _curLevelNum = levelNum;
    _curJinDu = _item->exp;
    showLevel(_item->level);
    showProgress(_item->exp, _item->level);
    storeLevelNum();
}

void RenDaoShengJiPage::setData(std::string_view key, const base::Value& data)
{
    if (key == "levelUp") {
        // A value that holds no item is ignored, as is any key other than these two.
        if (const auto item = RenDaoItem::of(data)) levelUp(*item);
    } else if (key == "shengJiRenDaoSuccess") {
        applyReply(data);
    }
}

void RenDaoShengJiPage::levelUp(const RenDaoItem& it)
{
    if (!_item || !_jinDuBar) return;
    showButtons(true);
    // A dropped item arrives with negative numbers, so the same addition takes its worth away. The
    // cast makes the sum 64 bits wide before anything is added.
    _curJinDu += std::int64_t(it.exp) + it.addExp;
    // Thresholds are running totals: progress is not reduced when a level is gained. If the
    // present level's threshold is 300, progress 250 plus an item worth 100 gives 350, and the
    // level rises; exactly 300 is enough too.
    if (_curJinDu >= getLevelUpTotalExpByLevel(_curLevelNum, *_item)) {
        getMaxLevelByCurJinDu(_curJinDu);
        showLevel(_curLevelNum);
    }
    // The threshold one level down is what it took to reach the present one. With a preview level
    // of 5 and a threshold of 1000 at level 4, progress 900 falls back while 1000 stays. The first
    // test keeps the preview from sinking below the level the item really has.
    if (_item->level < _curLevelNum && _curJinDu < getLevelUpTotalExpByLevel(_curLevelNum - 1, *_item)) {
        getMinLevelByCurJinDu(_curJinDu);
        showLevel(_curLevelNum);
    }
    // Drawn after both tests, so the bar is measured against the final level's threshold.
    showProgress(_curJinDu, _curLevelNum);
    storeLevelNum();
}

void RenDaoShengJiPage::sureHanlder(engine::events::Event* event)
{
    if (!_item) return;
    const auto* target = event ? event->target() : nullptr;
    // The pointer is tested first so that a null target cannot match a button that is gone. A null
    // event matches neither button and takes the exit branch.
    if (_sureBtn && target == _sureBtn.get()) {
        // The item's own level counts here, not the preview, so a choice that would reach the top
        // can still be sent.
        if (_item->level >= getRenDaoMaxLevel()) {
            game::handlers::GameHandle::getInstance().addSystemNotice("忍道等级已达到最高");
            return;
        }
        auto* manager = rendao();
        const auto* apts = manager && manager->shengji_apt_arr ? &*manager->shengji_apt_arr : nullptr;
        // Grades 2 and below need a confirmation. A choice of grades 4, 3, 3 is sent at once,
        // while 4, 2 asks first. With no grades the test is false, and the empty choice is refused
        // next.
        const bool valuable =
            apts && std::any_of(apts->begin(), apts->end(), [](std::int32_t apt) { return apt <= 2; });
        if (!manager || !manager->shengji_item_arr || manager->shengji_item_arr->empty()) {
            game::handlers::GameHandle::getInstance().addSystemNotice("请选择消耗的忍道");
            return;
        }
        if (valuable) {
            game::handlers::GameHandle::getInstance().addPopNoticeWindow(
                "升级确认", "您选择了消耗A级以上的忍道，确定么？",
                game::handlers::UiLink::OkAction(this, &RenDaoShengJiPage::sendLevelUp), 0);
        } else {
            sendLevelUp();
        }
    } else if (_backBtn && target == _backBtn.get()) {
        cancel();
    } else {
        if (auto* manager = rendao()) {
            // Back to 1, below the limit, so the level previewed here no longer blocks taps. Set
            // before the page is swapped.
            manager->shengji_curLevelNum = 1;
            data::ManagerSupport::swapPage(manager->enterType);
        }
    }
}

// Also runs later as the notice window's action, when things may have changed since the button
// press. It therefore fetches the manager, the target and the uids afresh and gives up if there is
// no target.
void RenDaoShengJiPage::sendLevelUp()
{
    auto* manager = rendao();
    if (!manager || !manager->shengji_item) return;
    const auto& target = manager->shengji_item;
    base::Value consumes = base::Value::array();
    if (manager->shengji_item_arr) {
        for (const auto& uid : *manager->shengji_item_arr) consumes.push(uid);
    }
    if (auto* client = data::ManagerSupport::client("requestLevelUp"))
        client->modSpirit()->requestLevelUp(target->teamMember, target->memberPos, target->uid, consumes);
    // Only the toggles are released. The chosen uids stay in the manager because applyReply needs
    // them to know which items were consumed.
    if (_cBtn) _cBtn->setIsSelected(false);
    if (_dBtn) _dBtn->setIsSelected(false);
}

void RenDaoShengJiPage::cancel()
{
    showButtons(false);
    if (auto* manager = rendao()) {
        // emplace leaves an empty array even where there was none. A null one would make the rows
        // refuse every tap. This comes before the new list data, so rows built from it find no uid
        // marked as chosen.
        manager->shengji_item_arr.emplace();
        manager->shengji_apt_arr.emplace();
    }
    showOwnState(getLevel(_item->level));
    // An existing list is kept and only given fresh data; showList is the fallback when there is
    // none.
    if (_list) {
        _list->setItemRendererType(components::QzList::RendererClass::of<RenDaoShengJiListRender>());
        if (auto* manager = rendao()) _list->setDataProvider(manager->getRenDaoShengJiListData(_poolid));
    } else {
        showList();
    }
}

void RenDaoShengJiPage::onCbtnHand(engine::events::Event*)
{
    // The pressed button goes first, as toggle flips that one and releases the other. Grade C is
    // code 3 and grade D is code 4.
    if (_cBtn && _dBtn) toggle(*_cBtn, *_dBtn, 3);
}

void RenDaoShengJiPage::onDbtnHand(engine::events::Event*)
{
    if (_cBtn && _dBtn) toggle(*_dBtn, *_cBtn, 4);
}

// Replaces the whole choice, items tapped by hand included, with all items of one grade. A second
// press on the same button leaves nothing chosen.
void RenDaoShengJiPage::toggle(components::QZButton& pressed, components::QZButton& other, std::int32_t apt)
{
    auto* manager = rendao();
    if (!_item || !manager) return;
    other.setIsSelected(false);
    pressed.setIsSelected(!pressed.isSelected());
    // Goes back to the item's own experience before anything is added. From 100, three items worth
    // 50 each give 250; without the reset, an earlier choice would be counted on top.
    showOwnState(_item->level);
    manager->shengji_item_arr.emplace();
    manager->shengji_apt_arr.emplace();
    const auto list = manager->getRenDaoShengJiListData(_poolid);
    const bool selecting = pressed.isSelected();
    list->data().forEachElement([&](const base::Value& row) {
        row.forEachElement([&](const base::Value& value) {
            const auto item = RenDaoItem::of(value);
            if (!item) return;
            // Written for every item, matching or not, so no flag from an earlier choice remains.
            item->selected = selecting && item->apt == apt;
            if (!item->selected) return;
            // A feed change may have run anything: the arrays are taken again for each item.
            if (!manager->shengji_item_arr) manager->shengji_item_arr.emplace();
            if (!manager->shengji_apt_arr) manager->shengji_apt_arr.emplace();
            // The uid and grade are pushed as a pair to keep the arrays parallel, which
            // selectHandler relies on when it erases by index.
            manager->shengji_item_arr->push_back(item->uid);
            manager->shengji_apt_arr->push_back(item->apt);
            levelUp(*item);
        });
    });
    // Handed over after the flags are set, since the rows draw their marks from `selected`.
    if (_list) _list->setDataProvider(list);
}

void RenDaoShengJiPage::applyReply(const base::Value& data)
{
    auto res = components::listRender::recordOf<SpiritData>(data);
    // A reply that cannot be read as a record changes nothing, and the present choice remains.
    if (!res || !_item) return;
    if (res->level > data::RenDaoManager::RENDAO_MAX_LEVEL) res->level = data::RenDaoManager::RENDAO_MAX_LEVEL;
    auto* manager = rendao();
    // With no stored panel this part is skipped, and the page's own item is still updated below.
    if (const auto panel = data::ManagerSupport::stored<SpiritPanelData>(kPanel)) {
        auto& spirits = panel->spirits.array;
        if (manager && manager->shengji_item_arr) {
            for (const auto& uid : *manager->shengji_item_arr) {
                const auto at = std::find_if(spirits.begin(), spirits.end(),
                                             [&](const auto& e) { return e && e->uid.value_or("") == uid; });
                // The search starts anew for each uid, so no iterator is used after an erase. A
                // uid that is no longer in the panel is passed over.
                if (at != spirits.end()) spirits.erase(at);
            }
        }
        // Looked up only after the removals, because an iterator taken earlier might no longer be
        // valid.
        const auto at =
            std::find_if(spirits.begin(), spirits.end(), [&](const auto& e) { return e && e->uid == res->uid; });
        if (at != spirits.end()) {
            (*at)->level = res->level;
            (*at)->exp = res->exp;
        }
        data::ManagerSupport::save(kPanel, panel);
    }
    // The item takes the level as capped above, so the labels and the stored panel agree.
    _item->level = res->level;
    _item->exp = res->exp;
    showLevel(_item->level);
    showProgress(_item->exp, _item->level);
    showButtons(false);
    showList();
    if (manager) {
        // Emptied at the end: the removal loop above had to read the uids first. Empty arrays,
        // unlike null ones, let the rows accept the next choice.
        manager->shengji_item_arr.emplace();
        manager->shengji_apt_arr.emplace();
    }
}

void RenDaoShengJiPage::dispose()
{
    // The manager outlives the page, so its target and both arrays are cleared before the parts
    // go. A row that is still touched then finds null and stops.
    if (auto* manager = rendao()) {
        manager->shengji_item.reset();
        manager->shengji_item_arr.reset();
        manager->shengji_apt_arr.reset();
    }
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    drop(_dBtn);
    drop(_cBtn);
    drop(_jinduTf);
    drop(_backBtn);
    drop(_quitBtn);
    drop(_tabPanel);
    drop(_downBg);
    drop(_jinDuBar);
    drop(_barFrame);
    drop(_cornerLeft);
    drop(_cornerRight);
    drop(_curGongTf);
    drop(_curGong);
    drop(_curGong2);
    drop(_nextLevel);
    drop(_nextLevel2);
    drop(_nextLevelTf);
    drop(_list);
    drop(_rendaoCell);
    drop(_nameTf);
    drop(_aptIcon);
    drop(_curLevel);
    drop(_sureBtn);
    // The page never added the fill as a child, only gave it to the bar, so here it just lets go
    // of its pointer.
    _jinDuFill.reset();
    _item.reset();
    // The base class comes last, after the page has given up its own parts.
    UIWindow::dispose();
}

} // namespace qz::ui::displays::rendao
