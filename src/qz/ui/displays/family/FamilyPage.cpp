/*
 * Turns two server replies into the guild screen. The page registers its handlers in the
 * constructor, loads its atlas in initialize and sends the open request from initUI, so neither
 * view exists until onFamilyOpen has read the reply and chosen one. Both views sit on a background
 * from boardBackground, and their parts are released through disposeAndClear, on replacement as
 * well as on disposal. A notice reply acts on the home that enterMyFamily built, so it depends on
 * an earlier open reply.
 */
#include "qz/ui/displays/family/FamilyPage.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/family/FamilyContent.h"
#include "qz/ui/displays/family/FamilyCreatePopWindow.h"

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using Key = game::dataCenter::ClientDataType;
using qz::common::Constants;
using qz::common::QZUtil;

namespace {

// The background both views lay under the top bar: the stage's width, the board's height less
// 128 u, at y 128 u.
std::shared_ptr<engine::display::Image> boardBackground(std::string_view name,
                                                        const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    // Width and height are set after the scale, so they decide the final size. Height and y use
    // the same 128 u, which puts the lower edge exactly at MainBoardHeight; change one and the
    // other must follow.
    auto bg = QZUtil::getImage(name, atlas);
    bg->setScale(Constants::uiScale());
    bg->setWidth(Constants::StageWidth);
    bg->setHeight(Constants::MainBoardHeight - QZUtil::uiscaleNum(128));
    bg->setY(QZUtil::uiscaleNum(128));
    return bg;
}

// Takes the pointer by reference so that the member itself ends up null. A part that was never
// built is skipped, and a second call does nothing.
template <class T>
void disposeAndClear(std::shared_ptr<T>& part)
{
    if (part) part->removeFromParent(true);
    part.reset();
}

} // namespace

// --- FamilyCreateOrJoinContent ----------------------------------------------------------------

void FamilyCreateOrJoinContent::initialize()
{
    // initUI takes its images from this atlas, so it has to be added and loaded before that method
    // can run.
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyCreateOrJoinContent::initUI()
{
    const auto atlas = getAtlas(ATLAS);
    _familybg = boardBackground("bg", atlas);
    addChild(_familybg);

    _descimg = QZUtil::getImage("desc", atlas);
    _descimg->setScale(Constants::uiScale());
    // The background already starts at 128 u, so the explanation begins about 158 u down the page.
    _descimg->setY(_familybg->y() + QZUtil::uiscaleNum(30));
    addChild(_descimg);

    // The button is validated here because the lines that place it read its width and height
    // straight away. Both buttons get the same listener.
    const auto button = [&](const char* up, const char* down) {
        auto btn = components::listRender::pageButton(atlas, up, down);
        btn->validateSize();
        btn->addEventListener(engine::events::Event::TRIGGERED,
                              EventDispatcher::Listener(this, &FamilyCreateOrJoinContent::onTriggeredListener));
        addChild(btn);
        return btn;
    };
    _createBtn = button("btn_create_click", "btn_create_clicked");
    _createBtn->setX(QZUtil::uiscaleNum(10));
    // Leaves 50 u between the button's lower edge and that of the background. The join button
    // reuses this y, so it must be placed afterwards.
    _createBtn->setY(_familybg->y() + _familybg->height() - _createBtn->height() - QZUtil::uiscaleNum(50));
    _joinBtn = button("btn_join_click", "btn_join_clicked");
    _joinBtn->setX(Constants::StageWidth - _joinBtn->width() - QZUtil::uiscaleNum(10));
    _joinBtn->setY(_createBtn->y());
}

// currentTarget is the object the listener was added to, so comparing it with the two members
// tells which button was triggered.
void FamilyCreateOrJoinContent::onTriggeredListener(engine::events::Event* event)
{
    if (!event) return;
    if (_createBtn && event->currentTarget() == _createBtn.get()) {
        common::QZPopUpManager::addPopUp(base::make<FamilyCreatePopWindow>(), true);
    } else if (_joinBtn && event->currentTarget() == _joinBtn.get()) {
        data::ManagerSupport::swapPage("0507");
    }
}

void FamilyCreateOrJoinContent::dispose()
{
    // The parts go before the base class is disposed; members are null here if initUI never ran.
    disposeAndClear(_createBtn);
    disposeAndClear(_joinBtn);
    disposeAndClear(_familybg);
    disposeAndClear(_descimg);
    QZKitControl::dispose();
}

// --- FamilyPage -------------------------------------------------------------------------------

FamilyPage::FamilyPage() : UIWindow(NORMAL)
{
    // Registered before initUI sends the request, so the reply cannot arrive without a handler.
    onData(Key::FAMILY_OPEN, &FamilyPage::onFamilyOpen);
    onData(Key::FAMILY_CHANGE_NOTICE_RES, &FamilyPage::onChangeNoticeRes);
}

void FamilyPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void FamilyPage::initUI()
{
    UIWindow::initUI();
    // Without a client nothing is requested, and the page stays empty until a "familyopen"
    // delivery comes by another way.
    if (auto* client = data::ManagerSupport::client("requestOpenBanghui")) client->modBanghui()->requestOpenBanghui();
}

void FamilyPage::onFamilyOpen(const base::Value& value)
{
    const auto info = components::listRender::recordOf<net::data::banghui::BanghuiOpenInfo>(value);
    // A value that gives no record leaves the page as it is.
    if (!info) return;
    if (info->banghui_id < 1) {
        createOrJoinFamily();
    } else {
        enterMyFamily(info);
    }
}

void FamilyPage::onChangeNoticeRes(const base::Value& value)
{
    const auto res = components::listRender::recordOf<net::data::banghui::BangRes>(value);
    if (!res || res->value != 1 || !_familyContent) return;
    GameHandle::getInstance().addSystemNotice("修改公告成功");
    _familyContent->updateNotice();
}

void FamilyPage::createOrJoinFamily()
{
    // Without this, a repeated reply would stack a second view on the first.
    disposeAndClear(_createOrJoinFamily);
    _createOrJoinFamily = base::make<FamilyCreateOrJoinContent>();
    addChild(_createOrJoinFamily);
}

void FamilyPage::enterMyFamily(const std::shared_ptr<net::data::banghui::BanghuiOpenInfo>& info)
{
    // A second reply replaces the home it built before.
    disposeAndClear(_familyContent);
    // The home is removed before the container that holds it, so the container no longer has it as
    // a child when it is disposed. dispose() keeps the same order.
    disposeAndClear(_container);
    disposeAndClear(_familybg);
    const auto atlas = getAtlas(ATLAS);
    _familybg = boardBackground("family_bg", atlas);
    addChild(_familybg);

    _container = base::make<kit::controls::ScrollContainer>();
    _container->setWidth(Constants::StageWidth);
    // The scroll area covers exactly the background, below the top bar.
    _container->setHeight(_familybg->height());
    _container->setY(_familybg->y());
    auto layout = base::make<kit::layout::VerticalLayout>();
    // The container gets a single child here, so the gap shows only if more are added.
    layout->setGap(QZUtil::uiscaleNum(5));
    layout->setHorizontalAlign("left");
    _container->setLayout(layout);
    addChild(_container);

    _familyContent = base::make<FamilyContent>(atlas, info);
    _container->addChild(_familyContent);
}

void FamilyPage::dispose()
{
    disposeAndClear(_createOrJoinFamily);
    disposeAndClear(_familyContent);
    disposeAndClear(_familybg);
    disposeAndClear(_container);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::family
