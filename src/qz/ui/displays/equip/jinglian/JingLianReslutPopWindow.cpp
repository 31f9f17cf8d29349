/*
 * Shows the outcome of a refining reply: the piece with its new badges, its name and grade mark,
 * the bonus from the data table, and the attribute total before and after with an arrow between.
 * The reply must be in _itemData, through the constructor or construct, before configUI runs,
 * because the whole layout is built there once. Most parts are placed from the position and width
 * of the part before them, so moving one shifts those that follow. The constructor opens a texture
 * pool for the piece's picture and dispose gives it back. A finished touch on the button closes
 * the window.
 */
#include "qz/ui/displays/equip/jinglian/JingLianReslutPopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/equip/jinglian/EquipJingLianWindow.h"
#include "qz/ui/displays/equip/jinglian/JingLianCells.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::equip::jinglian {

namespace {

using engine::events::TouchEvent;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

// A reply that is no object yields a default Value instead of a property lookup.
base::Value field(const base::Value& reply, const char* name)
{
    return reply.isObject() ? data::ManagerSupport::property(reply, name) : base::Value();
}

// A null value becomes an empty label rather than a word for null.
std::string textOf(const base::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

} // namespace

JingLianReslutPopWindow::JingLianReslutPopWindow(base::Value data) : QZPopupWindow(true, 0), _itemData(std::move(data))
{
    // The pool must exist before configUI, which hands its id to the piece's cell.
    _poolid = ResTexturePool::getInstance().addOnePool(base::Callback<void()>(this, [this] { faceLoadComplete(); }));
}

JingLianReslutPopWindow::~JingLianReslutPopWindow() = default;

// Replaces the reply given to the constructor. Once configUI has run, a new reply here changes
// nothing on screen.
void JingLianReslutPopWindow::construct(const base::Value& args)
{
    _itemData = args.at(0);
}

void JingLianReslutPopWindow::initialize()
{
    // The marks' atlas is declared here, not borrowed from the refining window.
    addAtlas(EquipJingLianWindow::ATLAS);
    // The atlas is named before the base class initialises. configUI fetches it with getAtlas and
    // leaves out the grade mark and the arrow when it gets null.
    QZPopupWindow::initialize();
}

// Any kind other than "atk" or "def", even a value that is no string, gets the "icon_hp" picture.
std::string JingLianReslutPopWindow::attributeIcon(const base::Value& subType)
{
    const std::string kind = subType.isString() ? subType.asString() : std::string();
    return kind == "atk" ? "icon_attack" : kind == "def" ? "icon_define" : "icon_hp";
}

// Finds the bonus by attribute kind and then by quality class, and returns it as text. The
// refining level plays no part in the lookup. An item that is no equipment, or a class other than
// 1 or 2, keeps the value 0.
std::string JingLianReslutPopWindow::getAddValue(const base::Value& reply)
{
    base::Value entry = qz::common::dat::DatTool::getDatObj("Etc", "ZhuangBei_jingLian").get("jingLianAdd");
    const base::Value subType = field(reply, "subType");
    const std::string kind = subType.isString() ? subType.asString() : std::string();
    if (kind == "atk") entry = entry.get("wuQi");
    if (kind == "def") entry = entry.get("fangJu");
    if (kind == "hp") entry = entry.get("shiPin");
    const std::int32_t itemid = field(reply, "itemid").toInt();
    double value = 0;
    if (qz::common::enums::ItemType::getItemTypeByItemid(itemid) == qz::common::enums::ItemType::ZhuangBei()) {
        const double apt = qz::common::dat::DatTool::getItemObj(itemid).get("aptitude").toNumber();
        const double advance = field(reply, "advanceLevel").toNumber();
        // The same reduction as in the cell: aptitude 3 at advance level 7 gives 2 and column "B",
        // aptitude 2 at level 5 gives 1 and column "A". A missing advance level counts as 0, and
        // an aptitude that is no number matches neither column.
        const double q = std::trunc(apt - std::floor((std::isfinite(advance) ? advance : 0) / 5));
        const char* column = q == 2 ? "B" : q == 1 ? "A" : nullptr;
        if (column && entry.isObject()) value = entry.get(column).toNumber();
        if (!std::isfinite(value)) value = 0;
    }
    return base::Value(value).toString();
}

void JingLianReslutPopWindow::configUI()
{
    // The base class goes first; the window's size is read after it.
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    const double W = _width;
    const double H = _height;
    setTitle(TITLE);
    const auto marks = getAtlas(EquipJingLianWindow::ATLAS);
    const auto& iconAtlas = qz::common::GameUIAtlases::inst().atlas_icon;
    const std::int32_t level = field(_itemData, "jingLianLevel").toInt();

    // The reply's jingLianLevel becomes the right badge and strength the number on the left one.
    _itemIcon = base::make<EquipJingLianCell>(field(_itemData, "itemid").toInt(), _poolid, level,
                                              field(_itemData, "strength").toInt(), marks,
                                              field(_itemData, "advanceLevel").toInt());
    _itemIcon->setX(halved(W - 100 * s));
    _itemIcon->setY(90 * s);
    addChild(_itemIcon);

    // The width is in design units and scaled here, while x and y must come in already scaled: at
    // a scale of 1.5, a width of 80 becomes 120 and x stays as passed. Each label is also kept in
    // _texts so that dispose can release it.
    const auto text = [&](double width, const std::string& content, std::uint32_t color, const char* align, double x,
                          double y) {
        auto made = base::make<engine::text::TextField>(std::int32_t(width * s), std::int32_t(45 * s), content,
                                                        "Verdana", fonts::FontSize::NORMAL(), color, false);
        made->setHAlign(align);
        made->setTouchable(false);
        made->setX(x);
        made->setY(y);
        addChild(made);
        _texts.push_back(made);
        return made;
    };
    // Gives null when the atlas or the picture is missing, and then nothing is added or kept in
    // _icons.
    const auto icon = [&](double x, double y) {
        auto made = iconAtlas ? QZUtil::getImage(attributeIcon(field(_itemData, "subType")), iconAtlas) : nullptr;
        if (!made) return std::shared_ptr<engine::display::Image>();
        made->setX(x);
        made->setY(y);
        addChild(made);
        _icons.push_back(made);
        return made;
    };
    // A missing icon counts as 0 wide, so the rest of the row closes up.
    const auto widthOf = [](const auto& part) { return part ? part->width() : 0.0; };

    std::string name;
    // The name comes from the manager's current candidate, not from the reply, so equipJLData must
    // still describe the same piece. Without a manager the name stays blank.
    if (auto* equips = data::manager<data::EquipDataManager>()) {
        name = textOf(data::ManagerSupport::property(equips->equipJLData, "equipName"));
    }
    const auto nameTf = text(300, name, 0x000000, "left", _itemIcon->x(), 200 * s);
    // Level 0 has no mark; level 3 uses "dengjie_3".
    if (level > 0 && marks) {
        _gradeMark = QZUtil::getImage("dengjie_" + std::to_string(level), marks);
        _gradeMark->setX(_itemIcon->x() - 5 * s);
        _gradeMark->setY(nameTf->y() + 50 * s);
        addChild(_gradeMark);
    }
    // Each row hangs from the one above: this heading is at 350 design units, the bonus at 400 and
    // the total at 500.
    const auto effect = text(300, "装备等级效果提升", 0xFFFFFE, "center", halved(W - 230 * s), 350 * s);
    const auto bonus =
        text(300, BONUS + getAddValue(_itemData), 0x000000, "center", halved(W - 230 * s), effect->y() + 50 * s);
    icon(bonus->x() + 213 * s, bonus->y());
    const auto total = text(170, "总计属性提升", 0x000000, "left", 100 * s, bonus->y() + 100 * s);
    // The total row runs left to right. At scale 1 with icons 30 wide, the first icon is at 270,
    // the old value at 300, the arrow at 380, the second icon at 430 and the new value at 460.
    const auto second = icon(total->x() + total->width(), total->y());
    const double secondX = second ? second->x() : total->x() + total->width();
    const auto oldValue =
        text(80, textOf(field(_itemData, "orgArr")), 0x000000, "left", secondX + widthOf(second), total->y());
    if (marks) {
        _arrow = QZUtil::getImage("jiantou", marks);
        _arrow->setX(oldValue->x() + oldValue->width());
        _arrow->setY((second ? second->y() : total->y()) + 5 * s);
        addChild(_arrow);
    }
    // Without an arrow its place is still worked out, so the new value keeps its distance from the
    // old one.
    const double arrowX = _arrow ? _arrow->x() : oldValue->x() + oldValue->width();
    const auto third = icon(arrowX + 50 * s, second ? second->y() : total->y());
    text(80, textOf(field(_itemData, "chgArr")), 0x000000, "left",
         (third ? third->x() : arrowX + 50 * s) + widthOf(third), oldValue->y());

    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _btnOk->setX(halved(W - 215 * s) - 15 * s);
    _btnOk->setY(H - 107 * s);
    _btnOk->addEventListener(TouchEvent::TOUCH, Listener(this, &JingLianReslutPopWindow::onTrigger));
}

void JingLianReslutPopWindow::onTrigger(engine::events::Event* event)
{
    auto* touches = dynamic_cast<TouchEvent*>(event);
    // Touch events also arrive for the other phases; only a finished touch closes the window, and
    // only while it is on a stage.
    if (!touches || !stage() || !touches->getTouch(stage(), engine::events::TouchPhase::ENDED)) return;
    const auto self = sharedAs<JingLianReslutPopWindow>(); // closing disposes it
    closeWindow();
}

void JingLianReslutPopWindow::faceLoadComplete()
{
    // The pool can report before configUI has made the piece or after it was released, hence the
    // test.
    if (_itemIcon) _itemIcon->flatten();
}

// Both closeWindow and dispose come through here, so each part may already be gone.
void JingLianReslutPopWindow::dropParts()
{
    components::cellPictures::release(_itemIcon);
    if (_btnOk) {
        // The listener comes off while the button is still held, with the same object and method
        // it was added with.
        _btnOk->removeEventListener(TouchEvent::TOUCH, Listener(this, &JingLianReslutPopWindow::onTrigger));
        components::cellPictures::release(_btnOk);
    }
}

void JingLianReslutPopWindow::closeWindow()
{
    dropParts();
    QZPopupWindow::closeWindow();
}

void JingLianReslutPopWindow::dispose()
{
    dropParts();
    components::cellPictures::release(_gradeMark);
    components::cellPictures::release(_arrow);
    for (auto& t : _texts) components::cellPictures::release(t);
    _texts.clear();
    for (auto& i : _icons) components::cellPictures::release(i);
    _icons.clear();
    // The flag returns the pool id only once, even if dispose runs again. The piece that uses the
    // pool has been released by then.
    if (!poolReleased_) {
        poolReleased_ = true;
        ResTexturePool::getInstance().releaseOnePool(_poolid);
    }
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::equip::jinglian
