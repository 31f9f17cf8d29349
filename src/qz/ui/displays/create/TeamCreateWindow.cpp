/*
 * Builds the window that names a team and sends the chosen name on, in create or rename mode. The
 * mode is fixed before configUI, which reads it to decide which parts join the window. A random
 * name travels out through randHandler and comes back through onRandName into the name input.
 * Confirming runs createHandler, which passes the name through validateName and then hands it to
 * the creation manager or to the player module's rename request. Each request is covered by the
 * shared loading indicator, which onRandName hides again.
 */
#include "qz/ui/displays/create/TeamCreateWindow.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/ChannelLink.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/AccountProcessor.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/PlayerCreateManager.h"

#include <cmath>

namespace qz::ui::displays::create {

namespace {

using engine::events::Event;
using qz::common::Constants;
using qz::common::QZUtil;
using Listener = engine::events::EventDispatcher::Listener;

constexpr std::uint32_t kTextColour = 0x5C442A;

// Gives an empty string when the player data, the player or the name is absent, so callers need no
// null checks.
std::string currentName()
{
    const auto& data = game::handlers::GameHandle::getInstance().data();
    return data && data->player ? data->player->name.value_or("") : std::string();
}

} // namespace

TeamCreateWindow::TeamCreateWindow(bool isRename) : QZPopupWindow(isRename, NORMAL), _isRename(isRename)
{
    configSize(_width, Constants::StageHeight - 400 * Constants::uiScale());
}

TeamCreateWindow::~TeamCreateWindow() = default;

// Replaces the mode given to the constructor, so it has to run before configUI, which chooses
// title, inputs and starting text from _isRename.
void TeamCreateWindow::construct(const base::Value& args)
{
    _isRename = args.at(0).toBool();
    setShowCloseBtn(_isRename);
}

bool TeamCreateWindow::doubleScale()
{
    // A scale of 1.9 or 2.1 counts as double; 1.75 does not, since it is 0.25 away.
    return qz::common::ChannelLink::current().isIOSPlatform() && std::abs(Constants::uiScale() - 2) < 0.2;
}

void TeamCreateWindow::initialize()
{
    addAtlas(ATLAS_CREATE);
    QZPopupWindow::initialize();
}

std::shared_ptr<engine::text::TextField> TeamCreateWindow::makeText(double widthPt, const std::string& text,
                                                                    std::int32_t size)
{
    auto field = base::make<engine::text::TextField>(std::int32_t(QZUtil::numberDPITransPC(widthPt)),
                                                     std::int32_t(QZUtil::numberDPITransPC(30)), text, "Verdana",
                                                     QZUtil::getFontDPI(size), kTextColour, false);
    field->setHAlign("left");
    field->setVAlign("top");
    field->setTouchable(false);
    return field;
}

std::shared_ptr<kit::controls::TextInput> TeamCreateWindow::makeInput(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const double u = Constants::uiScale();
    const auto skin = QZUtil::getImage("inputSkin", atlas);
    // The skin is scaled before its width and height are read, because the input takes its own
    // size from them.
    skin->setScale(u);
    auto input = base::make<kit::controls::TextInput>();
    input->setBackgroundSkin(skin);
    input->setWidth(skin->width());
    input->setHeight(skin->height());
    input->setPaddingLeft(10 * u);
    input->setPaddingTop(8 * u);
    const auto props = input->textEditorProperties();
    props->set("fontFamily", "Verdana");
    props->set("fontSize", QZUtil::getFontDPI(7));
    props->set("color", 0xF28201);
    // This limit counts characters while validateName counts bytes, so 20 letters can be typed but
    // are refused on confirming.
    props->set("maxChars", 20);
    return input;
}

void TeamCreateWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    const bool twice = doubleScale();
    const auto atlas = getAtlas(ATLAS_CREATE);

    if (_isRename) {
        setTitle("队伍更名");
    } else {
        const auto heading = QZUtil::getImage("text_chuangjianduiwu", atlas);
        heading->setScale(u);
        heading->setMy(10);
        heading->setX((width() - heading->width()) / 2);
        addChild(heading);
    }
    prompt_ = makeText(200, twice ? "   输入新队名" : "请输入新的队伍名。", 9);
    prompt_->setMx(66);
    prompt_->setMy(114);
    addChild(prompt_);
    const auto codePrompt = makeText(200, "  输入好友邀请码(可为空)", 6);
    codePrompt->setMx(66);
    codePrompt->setMy(254);
    const auto label = makeText(50, "队伍名：", 9);
    label->setMy(182);
    const auto codeLabel = makeText(50, "邀请码：", 7);
    codeLabel->setMy(312);

    _input = makeInput(atlas);
    _codeinput = makeInput(atlas);
    _randBtn = ui::common::QZCommonUI::getButton(atlas, "btn_upSkin", "btn_downSkin");
    _randBtn->setScale(u);
    _createBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _createBtn->setScale(u);
    // For whoever names the team as a player does (the end-to-end runs).
    _input->setName("nameInput");
    _randBtn->setName("randBtn");
    _createBtn->setName("createBtn");

    _randBtn->setMy(twice ? 140 : 180);
    _input->setMy(180);
    _codeinput->setMy(310);
    // Measured from the bottom edge using the button's scaled height, so setScale must come first.
    // At scale 2 the double-scale layout leaves 20 below the button.
    _createBtn->setY(height() - _createBtn->height() - (twice ? 10 : 100) * u);

    // Centres the whole row of label column, input, gap and random button. With a width of 640, a
    // label column of 80, an input of 300, a button of 60 and a gap of 20, labelX is 90, the input
    // starts at 170 and the button at 490, ending at 550 with 90 left over.
    const double labelX = (width() - QZUtil::numberDPITransPC(40) - _input->width() - _randBtn->width() - 10 * u) / 2;
    label->setX(labelX);
    codeLabel->setX(labelX);
    _input->setX(labelX + QZUtil::numberDPITransPC(40));
    _codeinput->setX(labelX + QZUtil::numberDPITransPC(40));
    _randBtn->setX(_input->x() + _input->width() + 10 * u);
    _createBtn->setX((width() - _createBtn->width()) / 2);

    // In the double-scale layout the label is never added and nameLabel_ stays null, so users of
    // nameLabel() must allow for that.
    if (!twice) {
        nameLabel_ = label;
        addChild(label);
    }
    addChild(_input);
    addChild(_randBtn);
    addChild(_createBtn);
    _randBtn->addEventListener(Event::TRIGGERED, Listener(this, &TeamCreateWindow::randHandler));
    _createBtn->addEventListener(Event::TRIGGERED, Listener(this, &TeamCreateWindow::createHandler));

    if (_isRename) {
        _input->setText(currentName());
        // Both inputs are built in either mode; here the code input is dropped before it joins the
        // window. Its null value is what createHandler checks for.
        _codeinput = nullptr;
        return;
    }
    if (!twice) {
        codeLabel_ = codeLabel;
        addChild(codeLabel);
    }
    addChild(codePrompt);
    addChild(_codeinput);
    // Asked for last, when _input is in place to take the reply. The handler ignores its event, so
    // null is fine.
    randHandler(nullptr);
}

void TeamCreateWindow::randHandler(Event*)
{
    const auto& client = game::GameClient::inst().client();
    // Leaves before showLoading, so no indicator is raised for a request that was not sent.
    if (!client) return;
    client->modAccount()->requestRandomName("m");
    ui::common::Loading::showLoading(10, "");
}

void TeamCreateWindow::onRandName(const std::string& name)
{
    // The reply can arrive when the window is off the stage or not yet built. The name is then
    // dropped, but the indicator is still hidden.
    if (stage() && atlasLoadComplete() && _input) _input->setText(name);
    ui::common::Loading::hideLoading();
}

bool TeamCreateWindow::validateName(const std::string& name)
{
    // Five Chinese characters and six letters make 16 bytes and pass; one more letter makes 17 and
    // brings the notice.
    if (QZUtil::getStringBytesLength(name, "gb2312") <= maxChar) return true;
    game::handlers::GameHandle::getInstance().addSystemNotice(TOO_LONG);
    return false;
}

void TeamCreateWindow::createHandler(Event*)
{
    if (!_input) return;
    const std::string name = _input->text();
    // An empty name has 0 bytes and passes validateName, so it is stopped here, without a notice.
    if (!validateName(name) || name.empty()) return;
    if (_isRename) {
        // An unchanged name is refused locally, before any request or indicator.
        if (name == currentName()) {
            game::handlers::GameHandle::getInstance().addSystemNotice("请输入新的队伍名");
            return;
        }
        if (const auto& client = game::GameClient::inst().client()) client->modPlayer()->requestPlayerRename(name);
    } else if (auto* manager = data::manager<data::PlayerCreateManager>()) {
        manager->onCreatePlayer(name, _codeinput ? _codeinput->text() : std::string());
    }
    ui::common::Loading::showLoading(10, "");
}

} // namespace qz::ui::displays::create
