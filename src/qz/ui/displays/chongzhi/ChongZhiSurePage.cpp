#include "qz/ui/displays/chongzhi/ChongZhiSurePage.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/chongzhi/CardFrame.h"
#include "qz/ui/displays/chongzhi/PayMethods.h"
#include "qz/ui/fonts/FontSize.h"

#include <string>
#include <vector>

namespace qz::ui::displays::chongzhi {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

constexpr std::uint32_t kGrey = 0x646363;
constexpr std::uint32_t kRed = 0xFF0000;

std::string textOf(const base::Value& value)
{
    return value.isString() ? value.toString() : std::string();
}

} // namespace

ChongZhiSurePage::ChongZhiSurePage(std::string code, std::int32_t face, std::string serial, std::string password)
    : _type(std::move(code)), _count(face), _zhanghao(std::move(serial)), _password(std::move(password))
{
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

ChongZhiSurePage::~ChongZhiSurePage() = default;

void ChongZhiSurePage::construct(const base::Value& args)
{
    _type = textOf(args.at(0));
    _count = args.at(1).toInt();
    _zhanghao = textOf(args.at(2));
    _password = textOf(args.at(3));
}

base::Value ChongZhiSurePage::shownArguments(const base::Value& args) const
{
    if (!args.isArray()) return args;
    std::vector<base::Value> shown = args.elements();
    for (std::size_t i = 2; i < 4 && i < shown.size(); ++i) shown[i] = "***";
    return base::Value::array(std::move(shown));
}

double ChongZhiSurePage::width() const
{
    return Constants::StageWidth;
}

double ChongZhiSurePage::height() const
{
    return Constants::StageHeight;
}

void ChongZhiSurePage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

std::shared_ptr<engine::text::TextField> ChongZhiSurePage::getTextField(double width, std::string_view text,
                                                                        std::uint32_t colour)
{
    return addCardText(*this, width, text, colour);
}

void ChongZhiSurePage::initUI()
{
    UIWindow::initUI();
    common::Loading::hideLoading();
    const auto atlas = getAtlas(ATLAS);
    const double u = Constants::uiScale();
    const PayMethod* method = payMethods::find(_type);
    if (!method) qz::common::Debug::qzTrace("ChongZhiSurePage: no payment method \"" + _type + "\"");

    const CardFrame frame = addCardFrame(*this, atlas, method);
    title_ = frame.title;
    fanHuiBtn_ = frame.back;
    fanHuiBtn_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiSurePage::fanHuiHandler));
    const auto& panel = frame.panel;

    sentence_ = getTextField(panel->width(), SENTENCE, kGrey);
    sentence_->setX(panel->x() + 30 * u);
    sentence_->setY(panel->y() + 30 * u);

    _yuanBaoField = getTextField(140 * u, std::to_string(_count), kRed);
    _yuanBaoField->setHAlign("center");
    _yuanBaoField->setX(sentence_->x() + 220 * u);
    _yuanBaoField->setY(sentence_->y());

    auto serialLabel = getTextField(150 * u, "充值卡序列号", kGrey);
    serialLabel->setX(sentence_->x());
    serialLabel->setY(sentence_->y() + 70 * u);
    auto serialBack = QZUtil::getImage("input", atlas);
    serialBack->setScale(u);
    serialBack->setX(serialLabel->x() + serialLabel->width() + 5 * u);
    serialBack->setY(serialLabel->y() - 8 * u);
    addChild(serialBack);
    _nameInput = getTextField(serialBack->width(), _zhanghao, kGrey);
    _nameInput->setX(serialBack->x() + 10 * u);
    _nameInput->setY(serialLabel->y());

    auto passwordLabel = getTextField(150 * u, "充值卡密码", kGrey);
    passwordLabel->setX(serialLabel->x());
    passwordLabel->setY(_nameInput->y() + _nameInput->height() + 30 * u);
    auto passwordBack = QZUtil::getImage("input", atlas);
    passwordBack->setScale(u);
    passwordBack->setX(serialBack->x());
    passwordBack->setY(passwordLabel->y() - 8 * u);
    addChild(passwordBack);
    _passwordInput =
        getTextField(passwordBack->width(), std::string(std::size_t(base::utf16::length(_password)), MASK), kGrey);
    _passwordInput->setX(passwordBack->x() + 10 * u);
    _passwordInput->setY(passwordLabel->y());

    _btn = common::QZCommonUI::getButton(atlas, "btn2_upSkin", "btn2_downSkin", "", "");
    _btn->setX(std::int32_t((Constants::StageWidth - _btn->width()) / 2));
    _btn->setY(panel->y() + panel->height() + 60 * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiSurePage::chongZhiHandler));
    addChild(_btn);
}

void ChongZhiSurePage::chongZhiHandler(engine::events::Event*)
{
    if (disposed_) return;
    auto* vip = data::manager<data::VipDataManager>();
    if (!vip) return;
    vip->requestYiBaoChongZhi(_count, _zhanghao, _password, _type);
    common::Loading::showLoading(LOADING_PERIOD, "");
}

void ChongZhiSurePage::returnToLastPnl()
{
    fanHuiHandler(nullptr);
}

void ChongZhiSurePage::fanHuiHandler(engine::events::Event*)
{
    closeWindow();
}

void ChongZhiSurePage::closeWindow()
{
    dispose();
}

void ChongZhiSurePage::dispose()
{
    if (disposed_) return;
    disposed_ = true;
    const auto self = sharedAs<ChongZhiSurePage>(); // alive until the end of the close
    for (auto* field : {&_nameInput, &_passwordInput, &_yuanBaoField}) {
        if (*field) (*field)->removeFromParent(true);
        field->reset();
    }
    if (_btn) {
        _btn->removeFromParent(true);
        _btn.reset();
    }
    if (kit::core::PopUpManager::isPopUp(this)) kit::core::PopUpManager::removePopUp(self, true);
    common::QZPopUpManager::popDelay();
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::chongzhi
