/*
 * Lets the player pick one of the recipe's roles and sends the fuse request once a notice has been
 * confirmed. initUI draws a grid of heads, each under a mark that touchEventHandle shows or hides,
 * and _oldBtn holds the picked mark. clickBtnHandler either closes the window or opens the notice
 * with confirmText, and the notice's OK action leads to confirm. There the roles, skills and
 * equips of _data are copied to RoleDataManger and the request goes out. All steps read the same
 * _data, so it has to be set before initUI runs.
 */
#include "qz/ui/displays/team/RonghePopWindow.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::team {

namespace {

using components::QZButton;
using engine::events::Event;
using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

constexpr const char* kWarning = "进阶人物不保留原有人物突破等级和洗练的修炼点属性，\n返回部分洗练消耗的修炼卷轴。";

// Gives an empty array when the data is no object or the field is no array, so the callers' loops
// simply run zero times.
base::Value elementsOf(const base::Value& data, const char* name)
{
    const base::Value list = data.isObject() ? data.get(name) : base::Value();
    return list.isArray() ? list : base::Value::array();
}

} // namespace

RonghePopWindow::RonghePopWindow(base::Value data) : QZPopupWindow(true, 1), _data(std::move(data))
{
    // Taken in the constructor because createItem passes the pool id to every head.
    _poolId =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &RonghePopWindow::imgLoadOkHandler));
}

RonghePopWindow::~RonghePopWindow() = default;

void RonghePopWindow::construct(const base::Value& args)
{
    // The first argument replaces whatever the constructor was given.
    _data = args.at(0);
}

void RonghePopWindow::initialize()
{
    // Named before the base's initialize, as no separate load call follows here.
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void RonghePopWindow::initUI()
{
    QZPopupWindow::initUI();
    setTitle("");
    const double u = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    // Two atlases are in use: the window's own pictures, and the base window's frame, which
    // supplies the button skins and the closing icons.
    const auto frame = getAtlas(QZPopupWindow::ATLAS);

    auto bg = QZUtil::getImage("bg", atlas);
    bg->setScale(u);
    bg->setX((_width - bg->width()) / 2);
    bg->setY(120 * u);
    addChild(bg);

    auto heading = base::make<engine::text::TextField>(std::int32_t(300 * u), std::int32_t(80 * u), HEADING, "Verdana",
                                                       fonts::FontSize::NORMAL(), 0x5C442A, false);
    heading->setHAlign("center");
    heading->setVAlign("center");
    heading->setTouchable(false);
    heading->setX((_width - 300 * u) / 2);
    heading->setY(60 * u);
    addChild(heading);

    // Three columns of 110u leave four equal gaps. With u = 1 and a background 450 wide, g is 30
    // and the columns start at 30, 170 and 310, leaving 30 at the right. Item 4 falls in column 1
    // of row 1, 150 below the background's top.
    const double g = (bg->width() - 330 * u) / 4;
    const base::Value roles = elementsOf(_data, "roles");
    for (std::size_t i = 0; i < roles.length(); ++i) {
        auto item = createItem(roles.at(i).toInt(), atlas);
        item->setX(bg->x() + g + (110 * u + g) * double(i % 3));
        item->setY(bg->y() + 20 * u + 130 * u * double(i / 3));
        addChild(item);
    }

    auto warning = base::make<engine::text::TextField>(std::int32_t(_width), std::int32_t(80 * u), kWarning, "Verdana",
                                                       fonts::FontSize::LITTLE_SMALL(), 0x5C442A, false);
    warning->setTouchable(false);
    warning->setY(bg->y() + bg->height() + 5 * u);
    addChild(warning);

    // Both buttons share one handler, which tells them apart by comparing pointers with _cancelBtn
    // and _rongHeBtn.
    const auto button = [this](const auto& skins, const char* up, const char* down, const auto& icons, const char* icon,
                               const char* iconDown) {
        auto made = base::make<QZButton>();
        made->setDefaultSkin(QZUtil::getImage(up, skins));
        made->setDownSkin(QZUtil::getImage(down, skins));
        made->setDefaultIcon(QZUtil::getImage(icon, icons));
        made->setDownIcon(QZUtil::getImage(iconDown, icons));
        made->addEventListener(Event::TRIGGERED, Listener(this, &RonghePopWindow::clickBtnHandler));
        addChild(made);
        return made;
    };
    _cancelBtn = button(frame, "btn_upSkin1", "btn_upSkin1_down", frame, "text_close", "text_close_down");
    // The width is read after the skins are set. The buttons end and start 40u from the window's
    // middle, so the gap between them is 80u.
    _cancelBtn->setX(_width / 2 - _cancelBtn->width() - 40 * u);
    _cancelBtn->setY(_height - 170 * u);
    _rongHeBtn = button(frame, "btn_upSkin2", "btn_upSkin2_down", atlas, "btn_ronghe1", "btn_ronghe2");
    _rongHeBtn->setX(_width / 2 + 40 * u);
    _rongHeBtn->setY(_height - 170 * u);
}

std::shared_ptr<engine::display::Sprite> RonghePopWindow::createItem(
    std::int32_t roleId, const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    auto item = base::make<engine::display::Sprite>();
    auto head = base::make<components::RoleHeadCell>(roleId, _poolId, false);
    item->addChild(head);
    _headCells.push_back(head);
    auto mark = base::make<QZButton>();
    mark->setDefaultSkin(QZUtil::getImage("selected", atlas));
    // Transparent, not hidden: the mark lies over the head and is itself the tap target, so it
    // must stay touchable while nothing is picked.
    mark->setAlpha(0);
    // The name carries the role id as text; confirm turns it back into a number.
    mark->setName(std::to_string(roleId));
    mark->addEventListener(Event::TRIGGERED, Listener(this, &RonghePopWindow::touchEventHandle));
    item->addChild(mark);
    items_.push_back(item);
    marks_.push_back(mark);
    return item;
}

void RonghePopWindow::touchEventHandle(Event* event)
{
    auto* target = event ? event->currentTarget() : nullptr;
    std::shared_ptr<QZButton> tapped;
    // The search yields the owning pointer that _oldBtn needs, and it drops events from anything
    // that is not a mark.
    for (const auto& mark : marks_) {
        if (mark.get() == target) tapped = mark;
    }
    if (!tapped) return;
    // A second tap on the picked mark clears the choice. A tap on another moves it: after A then
    // B, A is transparent again and _oldBtn is B, so at most one mark shows.
    if (tapped == _oldBtn) {
        tapped->setAlpha(0);
        _oldBtn.reset();
        return;
    }
    tapped->setAlpha(1);
    if (_oldBtn) _oldBtn->setAlpha(0);
    _oldBtn = tapped;
}

std::string RonghePopWindow::confirmText() const
{
    std::string text = "您确定消耗";
    const auto add = [&](const base::Value& entry) {
        text += qz::common::Lang::substitute("{0}级的{1}", entry.get("level"), entry.get("name"));
    };
    // Roles come first, then skills, each entry followed by a comma. Level 5 and name X give
    // "5级的X,".
    for (const char* list : {"rolesInfo", "skillsInfo"}) {
        const base::Value entries = elementsOf(_data, list);
        for (std::size_t i = 0; i < entries.length(); ++i) {
            add(entries.at(i));
            text += ",";
        }
    }
    const base::Value equips = elementsOf(_data, "equipsInfo");
    for (std::size_t i = 0; i < equips.length(); ++i) {
        add(equips.at(i));
        // The last equip closes the question: two of them read "5级的X,6级的Y?".
        text += i + 1 == equips.length() ? "?" : ",";
    }
    return text;
}

// The notice is held weakly, so an expired pointer means it is gone. It can also outlive its
// closing while others hold it; therefore a NoticePopWindow is asked whether it is disposed, and
// any other type counts as open while it has a parent.
bool RonghePopWindow::warningOpen() const
{
    const auto held = _warningPop.lock();
    if (!held) return false;
    const auto* notice = dynamic_cast<const pop::NoticePopWindow*>(held.get());
    return notice ? !notice->isDisposed() : held->parent() != nullptr;
}

void RonghePopWindow::clickBtnHandler(Event* event)
{
    const auto* target = event ? event->currentTarget() : nullptr;
    if (!target) return;
    if (_cancelBtn && target == _cancelBtn.get()) {
        closeWindow();
    } else if (_rongHeBtn && target == _rongHeBtn.get()) {
        if (!_oldBtn) {
            game::handlers::GameHandle::getInstance().addSystemNotice(NONE_PICKED);
            return;
        }
        const std::string text = confirmText();
        // Repeated taps must not stack several notices, each with its own OK action.
        if (warningOpen()) return;
        // The notice can outlast this window, so its action holds a weak pointer and not this. A
        // window that is still alive but already disposed is turned away as well.
        std::weak_ptr<base::Object> self = weak_from_this();
        _warningPop = game::handlers::GameHandle::getInstance().addPopNoticeWindow(
            "提示", text, game::handlers::UiLink::OkAction([self] {
                auto held = std::dynamic_pointer_cast<RonghePopWindow>(self.lock());
                if (held && !held->disposed()) held->confirm();
            }),
            0);
    }
}

void RonghePopWindow::confirm()
{
    // The notice closes itself: it is only forgotten here.
    _warningPop.reset();
    auto* roles = data::manager<data::RoleDataManger>();
    // The choice is checked again, as it may have changed since the notice opened. Returning here
    // leaves the manager's lists untouched.
    if (!roles || !_oldBtn) return;
    roles->rongheRoles.clear();
    const base::Value ids = elementsOf(_data, "roles");
    // Every role on offer is stored, not just the picked one; the clear before it drops the roles
    // of an earlier request.
    for (std::size_t i = 0; i < ids.length(); ++i) roles->rongheRoles.push_back(ids.at(i).toInt());
    base::Value consumedSkills = base::Value::array();
    base::Value consumedEquips = base::Value::array();
    roles->rongheSkills.clear();
    const base::Value skills = elementsOf(_data, "skills");
    for (std::size_t i = 0; i < skills.length(); ++i) {
        if (auto skill = skills.at(i).asObject<net::data::player::SkillData>()) roles->rongheSkills.push_back(skill);
        // The uid goes into the request for each entry, while the manager's list takes only
        // entries that are SkillData. The equips below follow the same pattern.
        consumedSkills.push(data::ManagerSupport::property(skills.at(i), "uid"));
    }
    roles->rongheEquips.clear();
    const base::Value equips = elementsOf(_data, "equips");
    for (std::size_t i = 0; i < equips.length(); ++i) {
        if (auto equip = equips.at(i).asObject<net::data::player::EquipData>()) roles->rongheEquips.push_back(equip);
        consumedEquips.push(data::ManagerSupport::property(equips.at(i), "uid"));
    }
    // The request names the recipe's target first, then the picked role, read from its mark's
    // name.
    roles->requestFuse(_data.get("targetId").toInt(), base::Value(_oldBtn->name()).toInt(), consumedSkills,
                       consumedEquips, nullptr);
}

void RonghePopWindow::imgLoadOkHandler()
{
    // Runs over all heads on each call, whichever picture the pool has finished.
    for (const auto& head : _headCells) head->flatten();
}

void RonghePopWindow::dispose()
{
    // The base disposes every child, the buttons and the heads among them.
    QZPopupWindow::dispose();
    // With the pointers and marks gone, a late event matches nothing in the handlers. An open
    // notice is only forgotten, not closed; its OK action then finds this window disposed.
    _cancelBtn.reset();
    _rongHeBtn.reset();
    _oldBtn.reset();
    _headCells.clear();
    items_.clear();
    marks_.clear();
    _warningPop.reset();
    _data = nullptr;
    // Given back last, after the heads that use the pool, and only once thanks to the -1.
    if (_poolId >= 0) ResTexturePool::getInstance().releaseOnePool(_poolId);
    _poolId = -1;
}

} // namespace qz::ui::displays::team
