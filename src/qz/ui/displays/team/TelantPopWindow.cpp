/*
 * Shows one talent's name and description over a confirm button, and turns a touch of that button
 * into a practice request. The constructor fetches the shared manager, takes a texture pool and
 * joins the back-key queue; configUI() later reads the talent from the manager once and builds the
 * parts from it. The member to ask for is not stored here but read from TeamDataManager at the
 * moment of the touch. Each way out ends in closeWindow(), and dispose() gives back what the
 * constructor took.
 */
#include "qz/ui/displays/team/TelantPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/TrainProcessor.h"
#include "qz/net/data/train/TrainRecords.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::team {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::common::image::ResTexturePool;

// In unscaled units; the constructor multiplies it by the interface scale, so a scale of 1.5 gives
// 822.
constexpr double HEIGHT = 548;

} // namespace

TelantPopWindow::TelantPopWindow(std::string title) : QZPopupWindow(true, NORMAL), _title(std::move(title))
{
    // The handle stays null without a data centre, or when bamenData is of another type;
    // configUI() then shows empty texts.
    if (const auto* centre = data::ManagerSupport::dataCenter())
        _handle = std::dynamic_pointer_cast<qiyu::bamen::BaMenManager>(centre->bamenData);
    _height = HEIGHT * Constants::uiScale();
    // The id is kept because dispose() must give this same pool back; 0 means that none is held.
    _poolid = ResTexturePool::getInstance().addOnePool(nullptr);
    // The back key closes it from the moment it is made.
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

TelantPopWindow::~TelantPopWindow() = default;

// Replaces the constructor's title, with an empty one if the argument is no string. It has to run
// before configUI(), which passes the title on.
void TelantPopWindow::construct(const base::Value& args)
{
    const base::Value title = args.at(0);
    _title = title.isString() ? title.asString() : std::string();
}

void TelantPopWindow::initialize()
{
    // Both atlases are named before the base class initialises, and configUI() picks them up by
    // the same names.
    addAtlas(ABOUT_ATLAS);
    addAtlas(POP_ATLAS);
    QZPopupWindow::initialize();
}

void TelantPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle(_title);
    _thisAtlas = getAtlas(ABOUT_ATLAS);
    _popAtlas = getAtlas(POP_ATLAS);

    // Each link of this chain may be missing. The pointer is only borrowed from the practice state
    // and is not kept after this method.
    const auto* info = _handle && _handle->practiceData ? _handle->practiceData->telantInfo.get() : nullptr;
    const base::Value talent = info ? _handle->talentOfStep(info->step) : base::Value(nullptr);
    if (talent.isNullish()) {
        qz::common::Debug::qzTrace("TelantPopWindow: no talent for step " +
                                   (info ? std::to_string(info->step) : std::string("(no practice state)")));
    }
    // A missing talent and a missing field both give an empty string, so the layout below is the
    // same in either case.
    const auto field = [&talent](const char* name) {
        const base::Value value = talent.isNullish() ? base::Value(nullptr) : talent.get(name);
        return value.isNullish() ? std::string() : value.toString();
    };

    // Without a background the window's own size, starting at 0, serves as the frame for the
    // layout.
    const double bgX = _bg ? _bg->x() : 0;
    const double bgY = _bg ? _bg->y() : 0;
    const double bgWidth = _bg ? _bg->width() : _width;
    const double bgHeight = _bg ? _bg->height() : _height;

    _contentBG = QZUtil::getImage("des_bg", _popAtlas);
    _contentBG->setScale(s);
    // The height is set after the scale, so it stays as given here. With a frame 548 high at scale
    // 1 it is 298, reaching from 110 to 408.
    _contentBG->setHeight(bgHeight - 250 * s);
    _contentBG->setX(bgX + (bgWidth - _contentBG->width()) / 2);
    _contentBG->setY(bgY + 110 * s);

    _titleText = base::make<engine::text::TextField>(std::int32_t(bgWidth), std::int32_t(50 * s),
                                                     std::string(HEADING) + field("name"), "Verdana",
                                                     fonts::FontSize::H2(), 0xFFD700, false);
    _titleText->setX(bgX);
    _titleText->setY(bgY + 150 * s);
    _titleText->setVAlign("top");
    _titleText->setHAlign("center");
    _titleText->setTouchable(false);

    // The field is 20 units narrower than its background and starts 10 units in, which leaves an
    // equal margin on both sides; vertically it fills the background and centres the text.
    _contentText = base::make<engine::text::TextField>(std::int32_t(_contentBG->width() - 20 * s),
                                                       std::int32_t(_contentBG->height()), field("desc"), "Verdana",
                                                       fonts::FontSize::NORMAL(), 0xFFFFFE, false);
    _contentText->setX(_contentBG->x() + 10 * s);
    _contentText->setY(_contentBG->y());
    _contentText->setVAlign("center");
    _contentText->setHAlign("center");
    _contentText->setTouchable(false);

    _btnCanwu = base::make<components::QZButton>();
    _btnCanwu->setDefaultSkin(QZUtil::getImage("btn_upSkin2", _popAtlas, true));
    _btnCanwu->setDownSkin(QZUtil::getImage("btn_upSkin2_down", _popAtlas, true));
    _btnCanwu->setIcon(QZUtil::getImage("text_ok", _popAtlas, true));
    // The scale comes before the position, because the two lines below measure the button at its
    // final size.
    _btnCanwu->setScale(0.8);
    _btnCanwu->setX(bgX + (bgWidth - _btnCanwu->width()) / 2);
    _btnCanwu->setY(bgY + bgHeight - _btnCanwu->height() - 20 * s);
    _btnCanwu->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &TelantPopWindow::touchEventHandle));

    // The background goes in first, so that both texts are drawn over it.
    addChild(_contentBG);
    addChild(_titleText);
    addChild(_contentText);
    addChild(_btnCanwu);
}

void TelantPopWindow::touchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch) return;
    const auto touches = touch->touches();
    // Touches in other phases, or several at once, return before stopPropagation() and travel on.
    if (touches.size() != 1 || touches.front()->phase() != engine::events::TouchPhase::ENDED) return;
    touch->stopPropagation();
    if (!_btnCanwu || touch->currentTarget() != _btnCanwu.get()) return;
    const auto self = sharedAs<TelantPopWindow>(); // closing disposes it
    // Without a client nothing is sent, but the window still closes. TrainPage::initBody() sets
    // the id used here.
    if (auto* client = data::ManagerSupport::client("TelantPopWindow.requestPractice"))
        client->modTrain()->requestPractice(data::TeamDataManager::selectPlayerId);
    closeWindow();
}

void TelantPopWindow::returnToLastPnl()
{
    closeWindow();
}

void TelantPopWindow::dispose()
{
    _thisAtlas.reset();
    _popAtlas.reset();
    // The listener is taken off with the same object and method it was added with, while the
    // button still exists.
    if (_btnCanwu)
        _btnCanwu->removeEventListener(engine::events::TouchEvent::TOUCH,
                                       Listener(this, &TelantPopWindow::touchEventHandle));
    // Takes a part off the window, disposes it and forgets it; a part that was never built is
    // skipped.
    const auto drop = [](auto& part) {
        if (!part) return;
        part->removeFromParent(true);
        part.reset();
    };
    drop(_contentText);
    drop(_contentBG);
    drop(_titleText);
    drop(_btnCanwu);
    QZPopupWindow::dispose();
    // The pool goes back after the parts are gone, and the 0 keeps a second dispose() from
    // releasing it again.
    if (_poolid > 0) {
        ResTexturePool::getInstance().releaseOnePool(_poolid);
        _poolid = 0;
    }
    // The queue was given this object itself in the constructor, so it must leave the queue before
    // it is destroyed; the destructor does not do this.
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
}

} // namespace qz::ui::displays::team
