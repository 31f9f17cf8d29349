#include "qz/ui/displays/chongzhi/ChongZhiKaPage.h"

#include "base/Utf16.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/PropertyProxy.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/displays/chongzhi/CardFrame.h"
#include "qz/ui/displays/chongzhi/ChongZhiSurePage.h"
#include "qz/ui/displays/chongzhi/PayMethods.h"
#include "qz/ui/displays/chongzhi/RadioButton.h"
#include "qz/ui/fonts/FontSize.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace qz::ui::displays::chongzhi {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;

constexpr std::uint32_t kGrey = 0x646363;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr const char* kCardNote = "您选择的面额必须与手机充值卡面额保持一致\r以免导致支付不成功或充值卡余额丢失";
constexpr const char* kWebNote = "您将转入支付宝官方页面进行充值";

void notice(const std::string& text)
{
    game::handlers::GameHandle::getInstance().addSystemNotice(text);
}

double bottom(const engine::display::DisplayObject& object)
{
    return object.y() + object.height();
}

double right(const engine::display::DisplayObject& object)
{
    return object.x() + object.width();
}

} // namespace

ChongZhiKaPage::ChongZhiKaPage(std::string code, std::int32_t toPay) : _type(std::move(code)), _count(toPay)
{
    common::ReturnPanelHandler::inst().addToQueue(*this);
}

ChongZhiKaPage::~ChongZhiKaPage() = default;

void ChongZhiKaPage::construct(const base::Value& args)
{
    const base::Value code = args.at(0);
    _type = code.isString() ? code.toString() : std::string();
    _count = args.at(1).toInt();
}

double ChongZhiKaPage::width() const
{
    return Constants::StageWidth;
}

double ChongZhiKaPage::height() const
{
    return Constants::StageHeight;
}

std::optional<std::int32_t> ChongZhiKaPage::amountOf(std::string_view text)
{
    // Blanks around the figure count for nothing, as the runtime reads a number.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void ChongZhiKaPage::initialize()
{
    UIWindow::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

std::shared_ptr<engine::text::TextField> ChongZhiKaPage::getTextField(double width, std::string_view text)
{
    return addCardText(*this, width, text, kGrey);
}

std::shared_ptr<kit::controls::TextInput> ChongZhiKaPage::getTextInput(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const double u = Constants::uiScale();
    const auto skin = QZUtil::getImage("input", atlas);
    skin->setScale(u);
    auto input = base::make<kit::controls::TextInput>();
    input->setBackgroundSkin(skin);
    const auto props = input->textEditorProperties();
    props->set("fontFamily", "Verdana");
    props->set("fontSize", fonts::FontSize::NORMAL());
    props->set("color", kGrey);
    props->set("editable", true);
    input->setPaddingLeft(10 * u);
    input->setPaddingTop(5 * u);
    input->setWidth(skin->width());
    input->setHeight(skin->height());
    input->addEventListener(kit::controls::TextInput::EVENT_ENTER, Listener(this, &ChongZhiKaPage::keyDownHandler));
    return input;
}

void ChongZhiKaPage::initUI()
{
    UIWindow::initUI();
    common::Loading::hideLoading();
    const auto atlas = getAtlas(ATLAS);
    const double u = Constants::uiScale();
    const double W = Constants::StageWidth;
    method_ = payMethods::find(_type);
    if (!method_) qz::common::Debug::qzTrace("ChongZhiKaPage: no payment method \"" + _type + "\"");

    const CardFrame frame = addCardFrame(*this, atlas, method_);
    title_ = frame.title;
    fanHuiBtn_ = frame.back;
    fanHuiBtn_->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiKaPage::fanHuiHandler));
    const auto& panel = frame.panel;

    auto caption = QZUtil::getImage("label", atlas);
    caption->setScale(u);
    caption->setX(panel->x() + 20 * u);
    caption->setY(panel->y() + 10 * u);
    addChild(caption);

    const auto faces = method_ ? method_->faces : std::span<const std::int32_t>();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        auto button = base::make<RadioButton>(atlas, faces[i], [this](RadioButton& b) { selectedHandler(b); });
        const double column = double(i % 2);
        const double row = double(i / 2);
        button->setX(caption->x() + column * (button->width() + 20 * u) + 30 * u);
        button->setY(bottom(*caption) + 30 * u + row * (button->height() + 20 * u));
        addChild(button);
        buttons_.push_back(button);
        if (!_selectedBtn && faces[i] >= _count) {
            button->setSelectedButton();
            _selectedBtn = button.get();
        }
    }
    if (!_selectedBtn && !buttons_.empty()) {
        buttons_.back()->setSelectedButton();
        _selectedBtn = buttons_.back().get();
    }
    const std::string selectedText = _selectedBtn ? std::to_string(_selectedBtn->count) : std::string();
    // Below the last face value; under the caption for a method without any.
    const engine::display::DisplayObject& last =
        buttons_.empty() ? static_cast<const engine::display::DisplayObject&>(*caption) : *buttons_.back();

    std::string note;
    double chongZhiTop = 0;
    if (_type != ZHI_FU_BAO) {
        auto serialLabel = getTextField(150 * u, "充值卡序列号");
        serialLabel->setX(caption->x() + 30 * u);
        serialLabel->setY(last.y() + 60 * u);
        _nameInput = getTextInput(atlas);
        _nameInput->setX(right(*serialLabel) + 5 * u);
        _nameInput->setY(serialLabel->y());
        addChild(_nameInput);
        auto passwordLabel = getTextField(150 * u, "充值卡密码");
        passwordLabel->setX(serialLabel->x());
        passwordLabel->setY(bottom(*_nameInput) + 20 * u);
        _passwordInput = getTextInput(atlas);
        _passwordInput->setX(_nameInput->x());
        _passwordInput->setY(passwordLabel->y());
        addChild(_passwordInput);
        const auto name = _nameInput->textEditorProperties();
        name->set("returnKeyLabel", "next");
        name->set("softKeyboardType", "number");
        name->set("restrict", "[A-Za-z0-9]");
        const auto password = _passwordInput->textEditorProperties();
        password->set("returnKeyLabel", "done");
        password->set("softKeyboardType", "number");
        password->set("restrict", "[A-Za-z0-9]");
        password->set("displayAsPassword", true);
        note = kCardNote;
        chongZhiTop = bottom(*passwordLabel) + 40 * u;
    } else {
        _moneyInput = getTextInput(atlas);
        _moneyInput->setX(caption->x() + 30 * u);
        _moneyInput->setY(bottom(last) + 20 * u);
        addChild(_moneyInput);
        const auto props = _moneyInput->textEditorProperties();
        props->set("softKeyboardType", "number");
        props->set("returnKeyLabel", "done");
        props->set("restrict", "0-9");
        _moneyInput->setText(selectedText);
        auto yuan = getTextField(50 * u, "元");
        yuan->setX(right(*_moneyInput) - yuan->width());
        yuan->setY(_moneyInput->y() + 5 * u);
        _moneyInput->addEventListener(engine::events::Event::CHANGE,
                                      Listener(this, &ChongZhiKaPage::textChangedHandler));
        note = kWebNote;
        chongZhiTop = bottom(*_moneyInput) + 40 * u;
    }

    auto chongZhi = QZUtil::getImage("text_chongzhi", atlas);
    chongZhi->setScale(u);
    chongZhi->setX(caption->x());
    chongZhi->setY(chongZhiTop);
    addChild(chongZhi);

    _yuanBaoField = base::make<engine::text::TextField>(std::int32_t(140 * u), std::int32_t(40 * u), selectedText,
                                                        "Verdana", fonts::FontSize::getFontSizeFromPC(7), kRed, true);
    _yuanBaoField->setHAlign("center");
    _yuanBaoField->setVAlign("top");
    _yuanBaoField->setX(right(*chongZhi));
    _yuanBaoField->setY(chongZhi->y() - 5 * u);
    addChild(_yuanBaoField);

    auto yuanBao = QZUtil::getImage("text_yuanbao", atlas);
    yuanBao->setScale(u);
    yuanBao->setX(right(*_yuanBaoField));
    yuanBao->setY(chongZhi->y());
    addChild(yuanBao);

    _btn = common::QZCommonUI::getButton(atlas, "btn2_upSkin", "btn2_downSkin", "", "");
    _btn->setX(std::int32_t((W - _btn->width()) / 2));
    _btn->setY(bottom(*panel) + 60 * u);
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &ChongZhiKaPage::chongZhiHandler));
    addChild(_btn);

    auto noteField = base::make<engine::text::TextField>(std::int32_t(W), std::int32_t(100 * u), note, "Verdana",
                                                         fonts::FontSize::NORMAL(), kGrey, false);
    noteField->setHAlign("center");
    noteField->setVAlign("top");
    noteField->setX(0);
    noteField->setY(bottom(*_btn) + 60 * u);
    addChild(noteField);
}

void ChongZhiKaPage::selectedHandler(RadioButton& button)
{
    if (disposed_) return;
    if (_selectedBtn == &button) return;
    if (_selectedBtn) _selectedBtn->setSelected(false);
    _selectedBtn = &button;
    button.setSelected(true);
    const std::string value = std::to_string(button.count);
    if (_yuanBaoField) _yuanBaoField->setText(value);
    if (_moneyInput) _moneyInput->setText(value);
}

void ChongZhiKaPage::textChangedHandler(engine::events::Event*)
{
    if (disposed_ || !_moneyInput) return;
    const std::string& text = _moneyInput->text();
    if (_yuanBaoField) _yuanBaoField->setText(text);
    if (_selectedBtn && amountOf(text) != _selectedBtn->count) {
        _selectedBtn->setSelected(false);
        _selectedBtn = nullptr;
    }
}

void ChongZhiKaPage::keyDownHandler(engine::events::Event* event)
{
    if (!event) return;
    const auto* target = event->currentTarget();
    if (_nameInput && target == _nameInput.get()) {
        if (_passwordInput) _passwordInput->setFocus();
    } else if ((_passwordInput && target == _passwordInput.get()) || (_moneyInput && target == _moneyInput.get())) {
        if (const auto native = kit::core::CurrentEngine::native().nativeStage) native->setFocus(nullptr);
    }
}

void ChongZhiKaPage::chongZhiHandler(engine::events::Event*)
{
    if (disposed_ || !method_) return;
    if (_moneyInput) {
        continueWithAmount();
    } else {
        continueWithCard();
    }
}

void ChongZhiKaPage::continueWithAmount()
{
    const std::string& text = _moneyInput->text();
    if (text.empty()) {
        notice(NO_AMOUNT);
        return;
    }
    const std::optional<std::int32_t> amount = amountOf(text);
    if (!amount || *amount <= 0) {
        notice(BAD_AMOUNT);
        return;
    }
    if (auto* vip = data::manager<data::VipDataManager>()) vip->requestZhifubaoChongZhi(*amount);
}

void ChongZhiKaPage::continueWithCard()
{
    const std::string serial = _nameInput ? _nameInput->text() : std::string();
    const std::string password = _passwordInput ? _passwordInput->text() : std::string();
    if (serial.empty()) {
        notice(NO_SERIAL);
    } else if (password.empty()) {
        notice(NO_PASSWORD);
    } else if (std::size_t(base::utf16::length(serial)) < MIN_CARD_LENGTH ||
               std::size_t(base::utf16::length(password)) < MIN_CARD_LENGTH) {
        notice(SHORT_CARD);
    } else if (_selectedBtn) {
        common::QZPopUpManager::addPopUp(base::make<ChongZhiSurePage>(_type, _selectedBtn->count, serial, password),
                                         true);
    }
}

void ChongZhiKaPage::returnToLastPnl()
{
    fanHuiHandler(nullptr);
}

void ChongZhiKaPage::fanHuiHandler(engine::events::Event*)
{
    closeWindow();
}

void ChongZhiKaPage::closeWindow()
{
    dispose();
}

void ChongZhiKaPage::dropChild(std::shared_ptr<engine::display::DisplayObject> child)
{
    if (child) child->removeFromParent(true);
}

void ChongZhiKaPage::dispose()
{
    if (disposed_) return;
    disposed_ = true;
    const auto self = sharedAs<ChongZhiKaPage>(); // alive until the end of the close
    _selectedBtn = nullptr;
    dropChild(std::move(_nameInput));
    dropChild(std::move(_moneyInput));
    dropChild(std::move(_passwordInput));
    dropChild(std::move(_yuanBaoField));
    dropChild(std::move(_btn));
    for (const auto& button : buttons_) button->removeFromParent(true);
    buttons_.clear();
    if (kit::core::PopUpManager::isPopUp(this)) kit::core::PopUpManager::removePopUp(self, true);
    common::QZPopUpManager::popDelay();
    common::ReturnPanelHandler::inst().removeFromQueue(*this);
    UIWindow::dispose();
}

} // namespace qz::ui::displays::chongzhi
