/*
 * Builds the bond pop-up of one line-up member from a stored entry, in one pass through configUI.
 * The entry yields the hero id, the id selects the "Combine" record, and a walk over that record
 * fills two strings, the full bond list and the spoken requests. Partner names are resolved from
 * other tables while the walk runs. A lookup that fails does not throw: configUI writes the reason
 * to failure_ and stops, and initUI reads it once the base build returns and schedules the close.
 * The texture pool entry spans the whole life of the window, and the head draws through it.
 */
#include "qz/ui/displays/pop/YuanPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <cmath>
#include <vector>

namespace qz::ui::displays::pop {

namespace {

using components::cellPictures::release;
using components::listRender::rowText;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::fonts::FontSize;

constexpr const char* YUAN_ATLAS = "ui_yuan";

base::Value combineRecord(std::int32_t roleId)
{
    return qz::common::dat::DatTool::getDatObj("Combine", base::Value(roleId));
}

// The ids of a bond's partners.
std::vector<std::string> partners(const base::Value& bond)
{
    // Splits on colons, so "12:7" gives "12" and "7". Text without a colon comes back whole, and
    // empty text gives one empty id, so the result is never empty and getYuanStr may read ids[0]
    // without a check.
    std::vector<std::string> ids;
    const std::string all = bond.get("combine").toString();
    for (std::size_t from = 0;;) {
        const std::size_t colon = all.find(':', from);
        // On the last part colon is npos, so the count is huge and substr cuts it down to the rest
        // of the text.
        ids.push_back(all.substr(from, colon - from));
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    return ids;
}

// The name in a partner's record, none when the record is missing.
std::optional<std::string> partnerName(const std::string& type, const std::string& id)
{
    base::Value record;
    if (type == "Role") {
        record = QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(), base::Value::array({id}));
    } else {
        // Any type other than "Role" and "Equip" ends up in the "Skill" table, so the caller has
        // to filter types first, as getYuanStr does.
        record = qz::common::dat::DatTool::getDatObj(type == "Equip" ? "ZhuangBei" : "Skill", base::Value(id));
    }
    if (!record.isObject()) return std::nullopt;
    return record.get("name").toString();
}

} // namespace

YuanPopWindow::YuanPopWindow(base::Value memberEntry) : QZPopupWindow(true, 0), _data(std::move(memberEntry))
{
    _height = 830 * Constants::uiScale();
    // The pool entry is taken here because configUI passes its id to the head; dispose gives it
    // back.
    _poolid = qz::common::image::ResTexturePool::getInstance().addOnePool(
        qz::common::image::ResTexturePool::OkFunc(this, &YuanPopWindow::imgFlatten));
}

void YuanPopWindow::construct(const base::Value& args)
{
    // Replaces the entry given to the constructor. It has to run before configUI, which reads the
    // hero id and the bonds from _data.
    _data = args.at(0);
}

void YuanPopWindow::initialize()
{
    addAtlas(YUAN_ATLAS);
    QZPopupWindow::initialize();
}

std::int32_t YuanPopWindow::roleId() const
{
    const double id = data::ManagerSupport::property(_data, "role_id").toNumber();
    // The range test comes before the cast, since converting a double that does not fit an int32
    // is undefined. A missing, non-finite or too large id becomes 0, which configUI then looks up
    // like any other id.
    return std::isfinite(id) && std::abs(id) < 2e9 ? static_cast<std::int32_t>(id) : 0;
}

bool YuanPopWindow::inForce(const std::string& key) const
{
    const base::Value member = data::ManagerSupport::property(_data, "content");
    const base::Value combines = data::ManagerSupport::property(member, "combines");
    if (!combines.isArray()) return false;
    // The server may send a key as a number or as text; either names the record's key.
    for (const auto& held : combines.elements()) {
        if ((held.isString() || held.isNumber()) && held.toString() == key) return true;
    }
    return false;
}

std::optional<std::string> YuanPopWindow::getYuanStr(const std::string& key) const
{
    const base::Value record = combineRecord(roleId());
    const base::Value bond = record.isObject() ? record.get(key) : base::Value();
    // An empty string means there is nothing to ask and is no failure; only the empty optional
    // makes configUI give up.
    if (!bond.isObject()) return std::string();
    const std::string type = bond.get("type").toString();
    if (type != "Role" && type != "Equip" && type != "Skill") return std::string();
    const std::vector<std::string> ids = partners(bond);
    std::string names;
    // Only "Role" uses the whole partner list. With ids "3:5" whose records are named A and B,
    // names becomes "A、B"; an "Equip" bond with the same ids would name only the record of 3.
    for (std::size_t i = 0; i < (type == "Role" ? ids.size() : 1); ++i) {
        const auto name = partnerName(type, ids[i]);
        if (!name) return std::nullopt;
        names += (i ? "、" : "") + *name;
    }
    if (type == "Role") return "报告队长，属下与" + names + "神交已久，若能携手必能所向披靡。\n";
    if (type == "Equip") return "报告队长，" + names + "是属下梦寐以求之物，还请队长赐予属下。\n";
    return names + "是属下心之所向，还请队长赐予属下。\n";
}

void YuanPopWindow::initUI()
{
    QZPopupWindow::initUI();
    // configUI is the only writer of failure_, so this test relies on the base call above having
    // run it.
    if (failure_.empty()) return;
    qz::common::Debug::qzTrace("YuanPopWindow: " + failure_ + "; closed");
    // On the next frame: the pop-up manager may still be adding the window while it builds.
    callater(Callater(this, [this] { closeWindow(); }));
}

void YuanPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    const auto atlas = getAtlas(YUAN_ATLAS);
    const std::int32_t id = roleId();

    _bodyLeft = QZUtil::getImage("yuan_border", atlas);
    _bodyLeft->setWidth(halved(_width - 20 * u));
    _bodyLeft->setScaleY(2 * u);
    _bodyLeft->setMx(10);
    _bodyLeft->setMy(58);
    addChild(_bodyLeft);
    _bodyRight = QZUtil::getImage("yuan_border", atlas);
    // The negative scale mirrors the ornament, which then extends leftwards from its x. Placing
    // that x at _width minus the left piece's x gives both sides the same margin.
    _bodyRight->setScaleX(-2 * Constants::RationScreenWidth);
    _bodyRight->setScaleY(2 * u);
    _bodyRight->setMy(58);
    _bodyRight->setX(_width - _bodyLeft->x());
    addChild(_bodyRight);

    _head = base::make<components::RoleHeadCell>(id, _poolid, false);
    _head->setMx(30);
    _head->setMy(100);
    addChild(_head);
    // The head looks up the hero record itself, so its dat() doubles as the existence check. After
    // this return the bubble, texts and button stay null, and so do their accessors.
    if (!_head->dat().isObject()) {
        failure_ = "hero " + std::to_string(id) + " has no record";
        return;
    }
    setTitle(_head->dat().get("name").toString() + "的羁绊");

    _talkBg = QZUtil::getImage("talk_bg", atlas);
    _talkBg->setScale(u);
    _talkBg->setMx(145);
    _talkBg->setMy(100);
    addChild(_talkBg);
    _talkTxt = rowText({std::int32_t(_talkBg->width() - 60 * u), std::int32_t(_talkBg->height()),
                        double(FontSize::LITTLE_SMALL()), "left", "top", 0x5C442A});
    _talkTxt->setX(_talkBg->x() + 40);
    _talkTxt->setY(_talkBg->y() + 5 * u);
    addChild(_talkTxt);

    const base::Value record = combineRecord(id);
    if (!record.isObject()) {
        failure_ = "hero " + std::to_string(id) + " has no \"Combine\" record";
        return;
    }
    yuanText = rowText({std::int32_t(_width - 2 * _head->x()), std::int32_t(100 * u), double(FontSize::LITTLE_SMALL()),
                        "left", "top", 0x000000});
    yuanText->setX(_head->x());
    yuanText->setY(_talkBg->y() + _talkBg->height() + 20 * u);
    addChild(yuanText);

    std::string list;
    std::string talk;
    // Counts the bonds not in force, including those that ask nothing. If bond 1 of four is in
    // force, the list shows all four, bonds 2 and 3 speak, and bond 4 only raises the count to 3.
    // A bond of unknown type uses up one of the two turns with empty text.
    int wanting = 0;
    record.forEachField([&](const std::string& key, const base::Value& bond) {
        // The walk cannot be broken off from inside the callback, so after a failure the remaining
        // bonds are skipped here and the first reason is kept.
        if (!failure_.empty()) return;
        list +=
            bond.get("name").toString() + "：" + bond.get("desc").toString() +
            data::TeamDataManager::getCombineString(bond.get("attrType").toString(), bond.get("attrValue").toNumber()) +
            "\n";
        if (inForce(key)) return;
        if (wanting < 2) {
            const auto request = getYuanStr(key);
            if (!request) {
                failure_ = "bond " + key + " of hero " + std::to_string(id) + " names a partner its table lacks";
                return;
            }
            talk += *request;
        }
        ++wanting;
    });
    // Both fields are filled only after the whole walk has succeeded, so a failed build never
    // shows half a list.
    if (!failure_.empty()) return;
    yuanText->setText(list);
    _talkTxt->setText(talk);
    // Measured after setText, because the final height depends on how the list wraps; the field
    // was made with a provisional height.
    yuanText->setHeight(yuanText->textBounds().height + 40);

    _btn = createButton("text_close", "btn_upSkin2", "btn_upSkin2_down");
    _btn->setX(halved(_width - _btn->width()));
    _btn->setY(_height - 30 * u - _btn->height());
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &YuanPopWindow::onTrigger));
}

void YuanPopWindow::onTrigger(engine::events::Event*)
{
    closeWindow();
}

void YuanPopWindow::imgFlatten()
{
    // The callback is registered in the constructor, while the head exists only from configUI on,
    // hence the check.
    if (_head) _head->flatten();
}

void YuanPopWindow::dispose()
{
    release(_bodyLeft);
    release(_bodyRight);
    release(_btn);
    release(yuanText);
    release(_talkTxt);
    release(_talkBg);
    release(_head);
    // Comes after the release of the head, which was built with this pool id.
    qz::common::image::ResTexturePool::getInstance().releaseOnePool(_poolid);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
