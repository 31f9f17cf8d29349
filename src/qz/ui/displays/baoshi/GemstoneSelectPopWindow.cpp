/*
 * Lets the player pick a gem from the stored stone bag and asks the server to set it into one
 * position of one piece of equipment. The window fills a list with bag rows; on OK it reads the
 * list's selected row, checks the strengthen level and sends the request. Each row draws itself
 * from its record, keeping the parts that only need new text and remaking those whose picture
 * depends on the gem. A touch changes the list's selected index, while setIsSelected updates the
 * row's own mark.
 */
#include "qz/ui/displays/baoshi/GemstoneSelectPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/List.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/baoshi/GemParts.h"
#include "qz/ui/displays/baoshi/GemStoneCell.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::baoshi {

namespace {

using data::GemStoneDataManger;
using data::ManagerSupport;
using qz::common::Constants;
using Listener = engine::events::EventDispatcher::Listener;

using gemparts::drop;
using gemparts::textOf;

std::shared_ptr<engine::text::TextField> rowName(double s)
{
    return gemparts::text(200 * s, 40 * s, "", fonts::FontSize::NORMAL(), false, "left");
}

} // namespace

// --- GemstoneSelectPopWindow ---------------------------------------------------------------------

GemstoneSelectPopWindow::GemstoneSelectPopWindow(std::int32_t qianghuaLv, std::string equipUid, std::int32_t pos)
    : _pos(pos), _qianghuaLv(qianghuaLv), _equipUid(std::move(equipUid))
{
}

GemstoneSelectPopWindow::~GemstoneSelectPopWindow() = default;

void GemstoneSelectPopWindow::construct(const base::Value& args)
{
    // The arguments come in the constructor's order: strengthen level, equipment uid, position.
    // They replace whatever the constructor stored.
    _qianghuaLv = args.at(0).toInt();
    _equipUid = textOf(args.at(1));
    _pos = args.at(2).toInt();
}

void GemstoneSelectPopWindow::initialize()
{
    // Registered before the base initialize runs; configUI fetches the atlas by the same name.
    addAtlas(ATLAS);
    PickerPopupWindow::initialize();
}

void GemstoneSelectPopWindow::configUI()
{
    PickerPopupWindow::configUI();
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    setTitle("选择宝石");

    _list = base::make<components::QzList>();
    _list->setWidth(_width);
    _list->setHeight(600 * s);
    _list->setX(20 * s);
    _list->setY(80 * s);
    _list->setItemRendererType(components::QzList::RendererClass::of<GemstoneSelectRender>());
    addChild(_list);

    makeButtons(_height - 107 * s);

    // The rows come from the last stored "baoshiOpenRes" reply; the window itself sends no request
    // for the bag. Without the gem manager the list stays empty.
    if (const auto* gems = data::manager<GemStoneDataManger>()) {
        _list->setDataProvider(gems->getStoneInfo(ManagerSupport::storedValue("baoshiOpenRes"),
                                                  atlas ? base::Value(atlas) : base::Value(nullptr), _poolid, false));
    }
    layOutList("left");
}

// Returns false only when the strengthen level is too low, which keeps the window open for another
// choice. If the table asks 12 for the gem's level, 11 shows the notice and sends nothing, while
// 12 passes.
bool GemstoneSelectPopWindow::confirm(const base::Value& row)
{
    const std::int32_t id = ManagerSupport::property(row, "itemid").toInt();
    const base::Value levels = qz::common::dat::DatTool::getDatObj("Stone", base::Value("level"));
    const std::int32_t need = ManagerSupport::numberedEntry(levels, GemStoneDataManger::lv(id)).toInt();
    if (_qianghuaLv < need) {
        game::handlers::GameHandle::getInstance().addSystemNotice("强化等级过低，不能镶嵌高级宝石");
        return false;
    }
    if (auto* client = ManagerSupport::client("requestInlayStone"))
        client->modEquip()->requestInlayStone(id, _equipUid, _pos);
    return true;
}

void GemstoneSelectPopWindow::onTrigger(engine::events::Event* event)
{
    if (!event) return;
    // OK with no row selected simply closes the window, as does any other button that arrives
    // here; only a refused gem keeps it open.
    if (_okBtn && event->currentTarget() == _okBtn.get() && _list) {
        const base::Value row = _list->selectedItem();
        if (!row.isNullish() && !confirm(row)) return;
    }
    closeWindow();
}

// --- GemstoneSelectRender ------------------------------------------------------------------------

GemstoneSelectRender::GemstoneSelectRender() : QzListRender(false) {}

void GemstoneSelectRender::setData(const base::Value& value)
{
    // A null record is ignored, so the row keeps its last data and parts.
    if (!value.isNullish()) QzListRender::setData(value);
}

void GemstoneSelectRender::applyData()
{
    const double s = Constants::uiScale();
    const base::Value& d = _data;
    _atlas = ManagerSupport::property(d, "atlas").asObject<engine::textures::TextureAtlas>();
    // The plate is made once and kept for later records. It may come after other parts if an
    // earlier record had no atlas, so it is inserted at index 0, beneath them.
    if (!_bg && _atlas) {
        if (auto plate = qz::common::QZUtil::findImage("cell_bg", _atlas, true)) {
            plate->setScale(s);
            plate->setHeight(140 * s);
            plate->setWidth(plate->width() - 30 * s);
            plate->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &QzListRender::touchEventHandle));
            _bg = plate;
            addChildAt(_bg, 0);
        }
    }
    const std::int32_t itemid = ManagerSupport::property(d, "itemid").toInt();
    const base::Value record = GemStoneDataManger::stoneRecord(itemid);
    if (record.isUndefined()) {
        // The plate alone, also on a row that showed another stack before.
        dropGemParts();
    } else {
        // The picture is made for one itemid, so it is replaced for each record, unlike the name
        // field, which only gets a new text.
        if (_itemIcon) _itemIcon->removeFromParent(true);
        _itemIcon = base::make<GemStoneCell>(itemid, ManagerSupport::property(d, "poolid").toInt(), false);
        // The touch handler sits on the plate, so the picture is kept out of touch handling; the
        // radio mark below is treated the same way.
        _itemIcon->setTouchable(false);
        _itemIcon->setX(20 * s);
        _itemIcon->setY(10 * s);
        addChild(_itemIcon);
        if (!_nameTxt) {
            _nameTxt = rowName(s);
            _nameTxt->setX(_itemIcon->x() + 150 * s);
            _nameTxt->setY(_itemIcon->y());
            addChild(_nameTxt);
        }
        _nameTxt->setText(textOf(ManagerSupport::property(record, "name")));
        const auto* gems = data::manager<GemStoneDataManger>();
        const std::string icon = gems ? gems->getAttrType(itemid) : GemStoneDataManger::attrIcon(base::Value());
        if (!_levelIcon) {
            _levelIcon = GemStoneCell::iconLabel("level_white", "");
            _levelIcon->setX(_nameTxt->x());
            _levelIcon->setY(_nameTxt->y() + _nameTxt->height());
            addChild(_levelIcon);
        }
        _levelIcon->setText(std::to_string(GemStoneDataManger::lv(itemid)));
        // Remade each time because the icon depends on the gem's attribute type, while the level
        // label always uses "level_white" and is reused.
        if (_attrIcon) _attrIcon->removeFromParent(true);
        _attrIcon = GemStoneCell::iconLabel(icon, textOf(ManagerSupport::property(record, "attrValue")));
        _attrIcon->setX(_levelIcon->x() + 100 * s);
        _attrIcon->setY(_levelIcon->y());
        addChild(_attrIcon);
        if (!_numTxt) {
            _numTxt = rowName(s);
            _numTxt->setX(_nameTxt->x());
            addChild(_numTxt);
        }
        // Set again for every record, since it hangs below the attribute label that was just
        // remade.
        _numTxt->setY(_attrIcon->y() + _attrIcon->height() + 10 * s);
        _numTxt->setText("数量：" + textOf(ManagerSupport::property(d, "quantity")));
        if (!_check && _atlas) {
            _check = base::make<components::PointRadioBox>(_atlas);
            _check->setX((_bg ? _bg->x() + _bg->width() : width()) - 150 * s);
            // Centres a mark counted as 90 * s high: at scale 1 the plate is 140 high, so y is
            // (140 - 90) * 0.5 = 25.
            _check->setY(((_bg ? _bg->height() : height()) - 90 * s) * 0.5);
            _check->setTouchable(false);
            // A selection set before the mark existed is kept in _isSelected and shown from here.
            _check->setSelected(_isSelected);
            addChild(_check);
            // The record's own "selected" value is applied later, once this build is done, and
            // from whatever record the row holds by then.
            callater(Callater(this, [this] { initSelected(); }));
        }
    }
    flatten();
}

void GemstoneSelectRender::initSelected()
{
    // A record without "selected" leaves the current selection alone.
    if (_data.isObject() && _data.has("selected")) setIsSelected(_data.get("selected").toBool());
}

void GemstoneSelectRender::onTouch(engine::events::TouchEvent*)
{
    const auto list = ownerList();
    if (!list) return;
    // Touching the selected row clears the selection: with row 2 selected, a touch on row 2 sets
    // -1 and a touch on row 0 sets 0. A row without an owner list does nothing.
    list->setSelectedIndex(list->selectedIndex() == index() ? -1 : index());
}

void GemstoneSelectRender::setIsSelected(bool value)
{
    // An unchanged value returns before the flatten, which is needed only when the mark has
    // changed.
    if (value == _isSelected) return;
    _isSelected = value;
    if (_check) _check->setSelected(value);
    flatten();
}

double GemstoneSelectRender::width() const
{
    // The plate alone decides the row's size, whatever the other parts take up. Before it exists a
    // fallback is used: at scale 1, a stage 640 wide gives 580.
    return _bg ? _bg->width() : Constants::StageWidth - 60 * Constants::uiScale();
}

double GemstoneSelectRender::height() const
{
    return _bg ? _bg->height() : 130 * Constants::uiScale();
}

void GemstoneSelectRender::dropGemParts()
{
    // The plate is not dropped here, so a row whose gem has no record still shows it. applyData
    // rebuilds the parts it finds null, so a part added to the row must be dropped here too.
    drop(_numTxt);
    drop(_nameTxt);
    drop(_levelIcon);
    drop(_attrIcon);
    drop(_check);
    drop(_itemIcon);
}

void GemstoneSelectRender::dispose()
{
    // The plate goes here as well, since dropGemParts leaves it; the base class is disposed of
    // last.
    drop(_bg);
    dropGemParts();
    _atlas.reset();
    QzListRender::dispose();
}

} // namespace qz::ui::displays::baoshi
