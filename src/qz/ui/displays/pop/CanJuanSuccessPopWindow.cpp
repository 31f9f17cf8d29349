/*
 * Presents a fragment won in a robbery: its icon, name, skill description and how many pieces make
 * the skill. Everything shown is derived in configUI from one number, the reply's canjuan_id,
 * which yields both the skill id for the "Skill" table and the piece number. The reply must
 * therefore be set, by constructor or construct, before configUI runs. Closing also clears the
 * robbery target that the fragment data manager remembers.
 */
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::pop {

namespace {

using net::data::canjuan::CanjuanRobRes;
using qz::common::Constants;

constexpr std::uint32_t kBrown = 0x5C442A;

std::string member(const base::Value& record, const char* name)
{
    const base::Value value = record.get(name);
    // A missing value or a nested object gives empty text, so that it adds nothing to the
    // sentences built from it.
    return value.isNullish() || value.isObject() ? "" : value.toString();
}

} // namespace

CanJuanSuccessPopWindow::CanJuanSuccessPopWindow() : CanJuanSuccessPopWindow(nullptr) {}

CanJuanSuccessPopWindow::CanJuanSuccessPopWindow(std::shared_ptr<CanjuanRobRes> robRes)
    : QZPopupWindow(true, NORMAL), _data(std::move(robRes))
{
    _height = 800 * Constants::uiScale();
}

CanJuanSuccessPopWindow::~CanJuanSuccessPopWindow() = default;

void CanJuanSuccessPopWindow::construct(const base::Value& args)
{
    data::recordScreenCall("CanJuanSuccessPopWindow", "new", args);
    const base::Value& robRes = args.at(0);
    // Accepts a ready CanjuanRobRes, or a plain object whose fields are read into a new one. If
    // neither works, _data stays null and configUI goes on with id 0.
    _data = robRes.asObject<CanjuanRobRes>();
    if (!_data && robRes.isObject()) {
        auto read = base::make<CanjuanRobRes>();
        if (read->fromObject(robRes)) _data = std::move(read);
    }
}

std::int32_t CanJuanSuccessPopWindow::skillIdOf(std::int32_t canjuanId)
{
    // Keeps the last five digits and puts them on the skill base: 21300123 % 100000 is 123, which
    // gives skill 21000123.
    return canjuanId % 100000 + 21000000;
}

std::string CanJuanSuccessPopWindow::fragmentNumberOf(std::int32_t canjuanId)
{
    const std::string text = std::to_string(canjuanId);
    // The third digit is the piece number, so 21300123 gives "3". An id of fewer than three
    // characters, such as 0, gives empty text.
    return text.size() > 2 ? text.substr(2, 1) : "";
}

void CanJuanSuccessPopWindow::initialize()
{
    // Both atlases are registered before the base initialises; configUI fetches them by the same
    // names.
    addAtlas(ICON_ATLAS);
    addAtlas(PANEL_ATLAS);
    QZPopupWindow::initialize();
}

void CanJuanSuccessPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    _iconAtlas = getAtlas(ICON_ATLAS);
    // Without a reply the id is 0, which leads to skill 21000000 and an empty piece number.
    const std::int32_t canjuanId = _data ? _data->canjuan_id : 0;
    const std::int32_t skillId = skillIdOf(canjuanId);
    const std::string number = fragmentNumberOf(canjuanId);
    const base::Value skill = qz::common::dat::DatTool::getDatObj("Skill", std::to_string(skillId));
    const std::string name = member(skill, "name");

    const auto panel = qz::common::QZUtil::getImage("contentSkin", getAtlas(PANEL_ATLAS));
    // Sized before it is centred, as the x position depends on the new width. The description and,
    // through it, the cell and the captions are placed from this panel.
    panel->setWidth(_width - 10 * u);
    panel->setHeight(620 * u);
    panel->setX(halved(_width - panel->width()));
    panel->setY(_bg->y() + 80 * u);
    addChild(panel);

    _btnExit = createButton("text_close", "btn_upSkin2", "btn_upSkin2_down");
    _btnExit->addEventListener(engine::events::Event::TRIGGERED,
                               Listener(this, &CanJuanSuccessPopWindow::touchEventHandle));
    _btnExit->setX(halved(_width - _btnExit->width()));
    _btnExit->setY(_height - 107 * u);
    setTitle("获得忍术残卷");

    // Shared style for the five texts: brown, bold, top left and not touchable. Width and height
    // lose their fraction in the cast.
    const auto text = [](double width, double height, const std::string& value, double size) {
        auto made = base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(height), value, "Verdana",
                                                        size, kBrown, true);
        made->setHAlign("left");
        made->setVAlign("top");
        made->setTouchable(false);
        return made;
    };
    // Starts 40 u inside the panel and is 60 u narrower, which leaves 20 u free on the right.
    _desc = text(panel->width() - 60 * u, 120 * u,
                 "恭喜队长，居然在对手身上搜出了一份" + name + "残卷，距离获得" + name + "又近了一步",
                 qz::common::QZUtil::getFontDPI(7));
    _desc->setX(panel->x() + 40 * u);
    _desc->setY(panel->y() + 50 * u);
    addChild(_desc);

    // The cell takes the piece number as its id and always a count of 1, in line with the fixed
    // "获得数量:1" below.
    _canzhangCell = base::make<qiyu::CanJuanBookCell>(
        base::Value::object({{"count", 1}, {"id", number}, {"skillId", skillId}}), _iconAtlas);
    // The icon fits the 120 u before the caption.
    if (_canzhangCell->width() > 0) _canzhangCell->setScale(110 * u / _canzhangCell->width());
    _canzhangCell->setX(_desc->x());
    _canzhangCell->setY(_desc->y() + _desc->height() + 10 * u);
    addChild(_canzhangCell);

    _canjuanName = text(300 * u, 50 * u, name + "残卷之" + number, fonts::FontSize::NORMAL());
    // The icon is scaled to 110 u, so a caption 120 u from its left edge leaves a gap of 10 u. A
    // cell 220 wide at u = 1 is scaled by 0.5.
    _canjuanName->setX(_canzhangCell->x() + 120 * u);
    _canjuanName->setY(_canzhangCell->y());
    addChild(_canjuanName);

    // The left edge lies 40 u + 120 u inside the panel, so taking 160 u off the width ends the
    // text at the panel's right edge.
    _skillDesc = text(panel->width() - 160 * u, 200 * u, member(skill, "desc"), fonts::FontSize::LITTLE_SMALL());
    _skillDesc->setX(_canjuanName->x());
    _skillDesc->setY(_canjuanName->y() + 45 * u);
    addChild(_skillDesc);

    _canjuanCount = text(400 * u, 40 * u, "获得数量:1", fonts::FontSize::LITTLE_SMALL());
    _canjuanCount->setX(_canjuanName->x());
    _canjuanCount->setY(_skillDesc->y() + 80 * u);
    addChild(_canjuanCount);

    // The number of pieces needed comes from the skill record's "merge" field; if that is missing,
    // the sentence simply shows no number.
    _canjuanDesc = text(_desc->width() - 40 * u, 200 * u,
                        name + "残卷之" + number + "是" + name + "的一部分残卷，收集齐" + member(skill, "merge") +
                            "份残卷后，通过拼合即可得到",
                        fonts::FontSize::NORMAL());
    _canjuanDesc->setX(_desc->x() + 20 * u);
    _canjuanDesc->setY(_canjuanCount->y() + 60 * u);
    // The explanation and the close button lie above the rest.
    addChild(_canjuanDesc);
    // The button was created early, before the texts; adding it again at the end puts it in front
    // of them.
    addChild(_btnExit);

    // The result has been shown, so the manager's pending copy is dropped.
    if (auto* canJuan = data::manager<data::CanJuanDataManager>()) canJuan->canjuanResult = nullptr;
    // Comes last, once the children are placed and in their final order.
    flatten();
}

// Only the close button is wired to this, so the event need not be looked at.
void CanJuanSuccessPopWindow::touchEventHandle(engine::events::Event*)
{
    const auto self = sharedAs<CanJuanSuccessPopWindow>(); // closing disposes it
    closeWindow();
}

void CanJuanSuccessPopWindow::closeWindow()
{
    // The target is of no more use after a success; clearing it here covers every close that goes
    // through this method.
    if (auto* canJuan = data::manager<data::CanJuanDataManager>()) canJuan->canjuanRobberyTempObject = nullptr;
    QZPopupWindow::closeWindow();
}

void CanJuanSuccessPopWindow::dispose()
{
    if (_btnExit) {
        // Must match the pair of object and method given in configUI, and must run before the
        // button pointer is cleared.
        _btnExit->removeEventListener(engine::events::Event::TRIGGERED,
                                      Listener(this, &CanJuanSuccessPopWindow::touchEventHandle));
        _btnExit->removeFromParent(true);
        _btnExit = nullptr;
    }
    for (auto* part : {&_desc, &_canjuanName, &_skillDesc, &_canjuanDesc, &_canjuanCount}) {
        if (!*part) continue;
        (*part)->removeFromParent(true);
        *part = nullptr;
    }
    if (_canzhangCell) {
        _canzhangCell->removeFromParent(true);
        _canzhangCell = nullptr;
    }
    // The atlas reference is released after the cell that was built with it has been removed.
    _iconAtlas = nullptr;
    _data = nullptr;
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
