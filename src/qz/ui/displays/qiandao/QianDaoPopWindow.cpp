/*
 * Builds the sign-in list and keeps it current while claims are under way. The constructor
 * registers the picture pool, configUI hands its id to the manager's day records, and
 * updateListData replaces those records after a result. The claim clock started by claimSent and a
 * result both end in showing the close button. Closing and disposing share releaseParts, which can
 * run twice without harm.
 */
#include "qz/ui/displays/qiandao/QianDaoPopWindow.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/QianDaoManager.h"
#include "qz/ui/displays/qiandao/QianDaoListRender.h"

namespace qz::ui::displays::qiandao {

namespace {

using qz::common::Constants;
using qz::common::image::ResTexturePool;

} // namespace

QianDaoPopWindow::QianDaoPopWindow() : QZPopupWindow(false, NORMAL)
{
    // Registered this early because configUI passes the id on with the list data. The callback
    // therefore has to cope with a window that has no list yet.
    _poolid =
        ResTexturePool::getInstance().addOnePool(ResTexturePool::OkFunc(this, &QianDaoPopWindow::faceLoadComplete));
}

QianDaoPopWindow::~QianDaoPopWindow() = default;

void QianDaoPopWindow::initialize()
{
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

void QianDaoPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    setTitle("每日签到");
    setTitleColor(0xFFFFFE);
    _thisAtlas = getAtlas(ATLAS);

    _imgTxt = qz::common::QZUtil::getImage("text", _thisAtlas);
    _imgTxt->setScale(s);
    _imgTxt->setY(80 * s);
    // Placed after scaling, since width() includes the scale.
    _imgTxt->setX(halved(Constants::StageWidth - _imgTxt->width()));
    addChild(_imgTxt);

    _list = base::make<components::QzList>();
    _list->setWidth(_width);
    _list->setHeight(650 * s);
    _list->setY(110 * s);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<QianDaoListRender>());
    if (auto* signIn = data::manager<data::QianDaoManager>()) {
        _list->setDataProvider(signIn->getQianDaoData(base::Value(_thisAtlas), _poolid));
    }
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setVerticalAlign(kit::layout::VerticalLayout::VERTICAL_ALIGN_MIDDLE);
    layout->setGap(qz::common::QZUtil::numberDPITransPC(5));
    _list->setLayout(layout);
    addChild(_list);
}

void QianDaoPopWindow::updateListData()
{
    // The result is here, so the silence clock has nothing left to wait for.
    stopSilenceTimer();
    if (_list) {
        // Read before the data provider is replaced and set again afterwards, so the player stays
        // at the same day.
        const double scroll = _list->verticalScrollPosition();
        _list->setItemRendererType(components::QzList::RendererClass::of<QianDaoListRender>());
        if (auto* signIn = data::manager<data::QianDaoManager>()) {
            _list->setDataProvider(signIn->getQianDaoData(base::Value(_thisAtlas), _poolid));
        }
        _list->setVerticalScrollPosition(scroll);
        _list->childrenFlatten();
    }
    setShowCloseBtn(true);
}

void QianDaoPopWindow::faceLoadComplete()
{
    if (_list) _list->childrenFlatten();
}

void QianDaoPopWindow::claimSent()
{
    // A running clock is not restarted: with claims at 0 s and 5 s the close button shows at 12 s,
    // not at 17 s. An id of 0 means that no clock runs.
    if (silenceTimer_ != 0) return;
    silenceTimer_ =
        platform::setTimeout(base::Callback<void()>(this, &QianDaoPopWindow::onClaimSilence), CLAIM_SILENCE_MS);
}

void QianDaoPopWindow::onClaimSilence()
{
    // The timeout has fired, so its id is forgotten; otherwise claimSent would take the clock for
    // running and ignore later claims.
    silenceTimer_ = 0;
    setShowCloseBtn(true);
}

void QianDaoPopWindow::stopSilenceTimer()
{
    if (silenceTimer_ == 0) return;
    platform::clearTimeout(silenceTimer_);
    silenceTimer_ = 0;
}

void QianDaoPopWindow::releasePool()
{
    if (!poolHeld_) return;
    // Cleared before the release, so a dispose that follows closeWindow does not give the same
    // pool back twice.
    poolHeld_ = false;
    ResTexturePool::getInstance().releaseOnePool(_poolid);
}

void QianDaoPopWindow::releaseParts()
{
    // The timer's callback is bound to this window, so it must not outlive the parts and the
    // window.
    stopSilenceTimer();
    if (_imgTxt) {
        _imgTxt->removeFromParent(true);
        _imgTxt.reset();
    }
    if (_list) {
        _list->removeFromParent(true);
        _list.reset();
    }
    releasePool();
}

void QianDaoPopWindow::closeWindow()
{
    releaseParts();
    // A later state opens a new window.
    if (auto* signIn = data::manager<data::QianDaoManager>()) {
        // Compared by identity, so that closing this window does not unregister another one the
        // manager holds by now.
        if (signIn->pop().get() == this) signIn->setPop(nullptr);
    }
    QZPopupWindow::closeWindow();
}

void QianDaoPopWindow::dispose()
{
    releaseParts();
    _thisAtlas.reset();
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::qiandao
