/*
 * Shows one random event as a picture with a headline, a name, a description and a hint, closed by
 * a single button. configUI first sorts the event by its type and by the item table its id belongs
 * to, fills four strings and perhaps _item from that, and then lays out the same parts for every
 * event it shows. The head cells load their pictures through a texture pool that the constructor
 * takes, whose callback flattens the cell. dispose hands the pool back, so the pool id is valid
 * from construction to disposal.
 */
#include "qz/ui/displays/pop/RandomResPopWindow.h"

#include "base/Ecma.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/enum/ItemType.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/pop/SectionRow.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <utility>

namespace qz::ui::displays::pop {

using qz::common::Constants;
using qz::common::image::ResTexturePool;
using qz::net::data::player::RandEventRes;

namespace {

// Soul item ids are their hero's id plus this.
constexpr std::int32_t kSoulOffset = 1000000;

std::int32_t playerLevel()
{
    // Level 1 stands in when there is no player; guidanceExp then adds nothing to the base
    // experience.
    const auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->player ? centre->player->level : 1;
}

} // namespace

RandomResPopWindow::RandomResPopWindow(base::Value event)
    : QZPopupWindow(true, NORMAL), _res(std::move(event)),
      _poolid(ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RandomResPopWindow::imgFlatten)))
{
    _height = 800 * Constants::uiScale();
}

RandomResPopWindow::~RandomResPopWindow() = default;

void RandomResPopWindow::construct(const base::Value& args)
{
    data::recordScreenCall("RandomResPopWindow", "new", args);
    // Replaces the event given to the constructor. configUI reads it while building, so this has
    // to come first.
    _res = args.at(0);
}

double RandomResPopWindow::guidanceExp(double exp, std::int32_t level)
{
    // Each level above the first adds a tenth of the base: 200 at level 11 gives 200 + 200 x 10 x
    // 0.1 = 400, and at level 1 it stays 200.
    return exp + exp * (level - 1) * 0.1;
}

void RandomResPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle("获得物品");
    const std::int32_t type = data::ManagerSupport::property(_res, "type").toInt();
    const std::int32_t id = data::ManagerSupport::property(_res, "id").toInt();
    const auto kind = qz::common::enums::ItemType::getDatTypeByItemid(id);
    // A guidance's id is a row of its own table and not an item id, so finding no item table for
    // it is no error.
    if (!kind && type != RandEventRes::T_ZHIDIAN) {
        qz::common::Debug::qzTrace("RandomResPopWindow: item " + std::to_string(id) + " of no table; closed");
        // On the next frame: the pop-up manager may still be adding the window while it builds.
        callater(Callater(this, [this] { closeWindow(); }));
        return;
    }

    std::string headline, name, desc, bottom;
    if (kind == qz::common::enums::ItemType::Soul()) {
        setTitle("获得魂魄");
        // The cell wants the hero's id, not the soul's: soul 11000123 shows hero 10000123. The
        // name and description then come from the record the cell has looked up.
        auto head = base::make<components::RoleHeadCell>(id - kSoulOffset, _poolid, true);
        const base::Value& hero = head->dat();
        name = hero.isObject() ? hero.get("name").toString() : "";
        desc = hero.isObject() ? hero.get("desc").toString() : "";
        headline = "恭喜队长！获得" + name + "的魂魄1个";
        bottom = "到魂魄列表中，查看所有魂魄";
        _item = head;
    } else if (type == RandEventRes::T_ZHIDIAN) {
        setTitle("高人指点");
        const base::Value row = sectionRow("Huodong", "zhidian", std::to_string(id), "RandomResPopWindow");
        if (row.isObject()) {
            // The master's hero: the face's number within the faces, as a hero id.
            const double hero = std::fmod(row.get("face").toNumber(), 52000000) + 10000000;
            // A face of 52000123 leaves the remainder 123 and gives hero 10000123. A face that is
            // no number makes the sum NaN, which must not be cast to an integer, so the id becomes
            // 0.
            const std::int32_t heroId = std::isfinite(hero) ? std::int32_t(hero) : 0;
            _item = base::make<components::RoleHeadCell>(heroId, _poolid, false);
            headline = "你的队员天赋不错，就让我来指点他们一段时间吧！";
            name = row.get("name").toString();
            desc = "指点结束后，拜谢前辈，即可让所有上阵弟子获得" +
                   base::numberToString(guidanceExp(row.get("exp").toNumber(), playerLevel())) + "点经验";
        } else {
            qz::common::Debug::qzTrace("RandomResPopWindow: no guidance row " + std::to_string(id) +
                                       " in Huodong/zhidian");
        }
    }

    // Makes a text field and adds it to the window at once, so the order of the calls below is
    // also the drawing order. Fields are made for empty texts too, which lets later ones take
    // their place from earlier ones without a check.
    const auto field = [&](const std::string& text, double width, double height, std::int32_t size, const char* align) {
        auto made = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), text, "Verdana",
                                                        size, 0x5C442A, true);
        made->setVAlign("top");
        made->setHAlign(align);
        addChild(made);
        return made;
    };
    _titleDesc = field(headline, _width - 90 * s, 80 * s, qz::common::QZUtil::getFontDPI(7), "center");
    _titleDesc->setMx(45);
    _titleDesc->setMy(80);
    // No picture exists when the guidance row was not found, so the cell is optional here and in
    // imgFlatten.
    if (_item) {
        _item->setMx(45);
        _item->setMy(190);
        addChild(_item);
    }
    _nameTxt = field(name, 300 * s, 50 * s, fonts::FontSize::NORMAL(), "left");
    _nameTxt->setMx(170);
    _nameTxt->setMy(190);
    // The width is counted from the name's x, so the name has to be placed first. The description
    // then ends 50 scaled units before the window's right edge.
    _itemDesc = field(desc, _width - _nameTxt->x() - 50 * s, 200 * s, fonts::FontSize::NORMAL(), "left");
    _itemDesc->setX(_nameTxt->x());
    _itemDesc->setMy(245);
    _itemCount = field("", 400 * s, 40 * s, fonts::FontSize::LITTLE_SMALL(), "left");
    _itemCount->setX(_nameTxt->x());
    _itemCount->setMy(315);
    // The hint copies the headline's width and x, which keeps the two centred on the same line.
    _bottomDesc = field(bottom, _titleDesc->width(), 200 * s, fonts::FontSize::NORMAL(), "center");
    _bottomDesc->setX(_titleDesc->x());
    _bottomDesc->setMy(375);

    _leftBtn = createButton("text_know", "btn_upSkin2", "btn_upSkin2_down");
    _leftBtn->setX(halved(_width - _leftBtn->width()));
    _leftBtn->setY(_height - _leftBtn->height() - 30 * s);
    _leftBtn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &RandomResPopWindow::onTrigger));
}

void RandomResPopWindow::onTrigger(engine::events::Event*)
{
    const auto self = sharedAs<RandomResPopWindow>(); // closing disposes it
    closeWindow();
}

void RandomResPopWindow::imgFlatten()
{
    // The pool holds this callback from the constructor on, so it can be called while there is no
    // cell, before configUI makes one or after dispose drops it.
    if (_item) _item->flatten();
}

void RandomResPopWindow::dispose()
{
    if (_leftBtn) {
        _leftBtn->removeEventListener(engine::events::Event::TRIGGERED, Listener(this, &RandomResPopWindow::onTrigger));
    }
    // Takes the member by reference, so that the member itself is emptied, and is generic because
    // the parts are of different types. Null parts are normal: configUI may have returned before
    // making them.
    const auto drop = [](auto& part) {
        if (!part) return;
        part->removeFromParent(true);
        part.reset();
    };
    drop(_leftBtn);
    drop(_item);
    drop(_titleDesc);
    drop(_nameTxt);
    drop(_itemDesc);
    drop(_itemCount);
    drop(_bottomDesc);
    _res = base::Value(nullptr);
    // Released after _item is dropped, because the head cell was given this pool for its pictures.
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
