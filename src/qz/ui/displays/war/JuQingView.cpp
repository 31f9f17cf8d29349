#include "qz/ui/displays/war/JuQingView.h"

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/core/KitControl.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/common/image/RIPicture.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/fonts/FontSize.h"

namespace qz::ui::displays::war {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;
using qz::game::handlers::GameHandle;

namespace {

constexpr std::int32_t kFaceBase = 52000000;
constexpr std::int32_t kRoleBase = 10000000;

// The hero record of a role id in the hero manager's records; null when there is none.
base::Value roleRecord(std::int32_t roleId)
{
    // Whatever the lookup gives that is not an object becomes null, so callers need only test
    // isObject.
    const base::Value role =
        QZUtil::getFromObject(qz::common::RoleDataLink::current().roleDats(), base::Value::array({roleId}));
    return role.isObject() ? role : base::Value(nullptr);
}

std::string nameOf(const base::Value& role)
{
    const base::Value name = role.isObject() ? role.get("name") : base::Value();
    return name.isNullish() ? std::string() : name.toString();
}

} // namespace

JuQingView::JuQingView() : UIWindow(NORMAL)
{
    // The pool has to exist before readTalk, which makes both portraits under _poolid; dispose
    // gives it back.
    _poolid = ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &JuQingView::imgFlatten));
}

JuQingView::JuQingView(std::int32_t talkId) : JuQingView()
{
    construct(base::Value::array({talkId}));
}

JuQingView::~JuQingView() = default;

void JuQingView::construct(const base::Value& args)
{
    _talkId = args.at(0).toInt();
    readTalk();
}

std::int32_t JuQingView::roleIdOfFace(std::int32_t face)
{
    // Face 52001234 leaves 1234 and gives role 10001234; a face below 52000000 is added whole, so
    // 7 gives 10000007.
    return kRoleBase + face % kFaceBase;
}

void JuQingView::readTalk()
{
    _data = qz::common::dat::DatTool::getDatObj("QuestTalk", _talkId);
    // With a null record hasLine fails for every index, so the first showDialog closes the view.
    if (!_data.isObject()) _data = base::Value(nullptr);

    // The leader: the first member of the player's team.
    const auto& centre = GameHandle::getInstance().data();
    const auto team = centre ? centre->getDataByType("teamRes").asObject<qz::net::data::player::TeamRes>() : nullptr;
    if (team) {
        // Stays 0 when the team is empty or its first member has no role; the lookup is then made
        // with 0.
        std::int32_t roleId = 0;
        if (team->team && !team->team->members.array.empty()) {
            const auto& first = team->team->members.array.front();
            if (first && first->role) roleId = first->role->role_id;
        }
        const base::Value role = roleRecord(roleId);
        if (role.isObject()) {
            _myFace = qz::common::image::RIFaceBody::create(role.get("face").toInt(), _poolid);
            // Hidden until imgFlatten has worked out its place from its size.
            _myFace->setVisible(false);
        }
        _myName = nameOf(role);
    } else {
        GameHandle::getInstance().addSystemNotice("角色数据错误");
    }

    // The one other speaker: the first line of a non-zero face.
    for (std::int32_t i = 0; i < SCAN_LINES && hasLine(i); ++i) {
        const std::int32_t face = _data.get(std::to_string(i)).get("face").toInt();
        if (face == 0) continue;
        _npcFace = qz::common::image::RIFaceBody::create(face, _poolid);
        _npcName = nameOf(roleRecord(roleIdOfFace(face)));
        break;
    }
    qz::common::Debug::qzTrace(_myName + " vs" + _npcName, qz::common::Debug::NORMAL_LEVEL);
}

bool JuQingView::hasLine(std::int32_t index) const
{
    return _data.isObject() && _data.has(std::to_string(index)) && _data.get(std::to_string(index)).isObject();
}

double JuQingView::width() const
{
    return Constants::StageWidth;
}

double JuQingView::height() const
{
    return Constants::StageHeight;
}

void JuQingView::initialize()
{
    UIWindow::initialize();
    // The atlas is named before loading starts; initUI fetches it by the same name.
    addAtlas(ATLAS);
    loadAtlas();
}

void JuQingView::initUI()
{
    UIWindow::initUI();
    const double s = Constants::uiScale();
    addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &JuQingView::touchEventHandle));
    _atlas = getAtlas(ATLAS);

    _box = QZUtil::getImage("bg", _atlas, true);
    _box->setScale(s);
    // The width is stretched after the uniform scale, which would otherwise overwrite it; the y
    // below needs the scaled height.
    _box->setWidth(width());
    _box->setY(Constants::StageHeight - _box->height());
    addChildAt(_box, 0);

    _roleClip = base::make<kit::core::KitControl>();
    // The clip's origin lies 10 units below the box's top edge. Portraits get a negative y, so
    // their feet rest there.
    _roleClip->setY(_box->y() + 10 * s);
    addChild(_roleClip);

    const auto text = [&](double w) {
        auto field = base::make<engine::text::TextField>(std::int32_t(w), std::int32_t(_box->height() - 40 * s), "",
                                                         "Verdana", fonts::FontSize::NORMAL(), 0x000000);
        field->setHAlign("left");
        field->setVAlign("top");
        addChild(field);
        return field;
    };
    _nameTxt = text(300 * s);
    _nameTxt->setMx(30);
    _nameTxt->setMy(_box->my() + 20);
    _dialog = text(width() - 60 * s);
    _dialog->setX(_nameTxt->x());
    _dialog->setMy(_box->my() + 50);

    _cloud = QZUtil::getImage("cloud", _atlas);
    _cloud->setScale(s);
    _cloud->setX(width() - _cloud->width() + 10 * s);
    _cloud->setY(height() - _cloud->height() + 10 * s);
    addChild(_cloud);

    if (_myFace) {
        _myFace->setScaleY(s);
        // The negative scale mirrors the leader to face the other way and draws him leftwards from
        // his x, so imgFlatten sets x to his width instead of 0.
        _myFace->setScaleX(-s);
    }
    if (_npcFace) _npcFace->setScale(s);

    const auto self = sharedAs<JuQingView>(); // a talk without line 0 closes here
    showDialog(_talkIndex);
    // Nothing below may touch the view once showDialog has closed it.
    if (disposed()) return;
    flatten();
    common::Loading::hideLoading();
}

void JuQingView::showDialog(std::int32_t index)
{
    // Both portraits leave the clip first, so that at most the speaker of the new line stands in
    // it.
    for (const auto* face : {&_myFace, &_npcFace}) {
        if (*face && _roleClip && (*face)->parent() == _roleClip.get()) _roleClip->removeChild(*face);
    }
    // Tested before the widgets, so a talk that has run out closes whether or not they are built.
    if (!hasLine(index)) {
        kit::core::PopUpManager::removePopUp(sharedAs<JuQingView>(), true);
        common::QZPopUpManager::popDelay();
        return;
    }
    if (!_roleClip || !_nameTxt || !_dialog || !_cloud) return;
    const base::Value line = _data.get(std::to_string(index));
    if (line.get("face").toInt() == 0) {
        if (_myFace) _roleClip->addChild(_myFace);
        _nameTxt->setText(_myName + ":");
        _cloud->setScaleX(1);
        _cloud->setX(width() - _cloud->width());
    } else {
        if (_npcFace) _roleClip->addChild(_npcFace);
        _nameTxt->setText(_npcName + ":");
        // Mirrored, the cloud is drawn leftwards from its x; its own width plus 10 units brings it
        // to the left side.
        _cloud->setScaleX(-1);
        _cloud->setX(_cloud->width() + 10 * Constants::uiScale());
    }
    const base::Value content = line.get("content");
    _dialog->setText(content.isNullish() ? std::string() : content.toString());
    // Flattened again so that the drawn copy takes in the new text and portrait.
    flatten();
}

void JuQingView::touchEventHandle(engine::events::Event* event)
{
    auto* touchEvent = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touchEvent || !stage()) return;
    const auto touch = touchEvent->getTouch(stage());
    if (!touch || touch->phase() != engine::events::TouchPhase::ENDED) return;
    touchEvent->stopPropagation();
    const auto self = sharedAs<JuQingView>(); // the last line's tap disposes it
    // Counted up before the look-up: after the last line the index names no line, and showDialog
    // closes the view.
    ++_talkIndex;
    showDialog(_talkIndex);
}

void JuQingView::imgFlatten()
{
    // Reads only what readTalk made, nothing from initUI. A portrait 400 high at scale 0.5 gets y
    // -200, its foot on the clip's origin.
    const double s = Constants::uiScale();
    if (_npcFace) {
        _npcFace->setX(width() - _npcFace->width() * s);
        _npcFace->setY(-(_npcFace->height() * s));
        _npcFace->setVisible(true);
    }
    if (_myFace) {
        _myFace->setY(-(_myFace->height() * s));
        _myFace->setX(_myFace->width() * s);
        _myFace->setVisible(true);
    }
    flatten();
}

void JuQingView::dispose()
{
    removeEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &JuQingView::touchEventHandle));
    // Detaches, disposes and nulls, so an object already dropped is skipped. The portraits go
    // before their pool is released below.
    const auto drop = [](auto& object) {
        if (!object) return;
        object->removeFromParent();
        object->dispose();
        object.reset();
    };
    drop(_box);
    drop(_myFace);
    drop(_npcFace);
    drop(_nameTxt);
    drop(_dialog);
    _atlas.reset();
    _data = base::Value(nullptr);
    ResTexturePool::getInstance().releaseOnePool(_poolid);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::war
