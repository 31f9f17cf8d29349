/*
 * Builds the window's form, validates what the player typed and sends the founding request.
 * configUI lays the parts out in one pass, many of them placed from the size of an earlier one, so
 * the order of its steps matters. It keeps the two needs as text, which serves for display and,
 * through integerOf, as the limits that onClick compares with. closeWindow takes the listeners off
 * and resets the parts, which is why the handlers test them for null first.
 */
#include "qz/ui/displays/family/FamilyCreatePopWindow.h"

#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::family {

using engine::events::EventDispatcher;
using game::handlers::GameHandle;
using qz::common::Constants;
using qz::common::QZUtil;

namespace {

// The integer of a stored text ("" reads 0).
std::int32_t integerOf(const std::string& text)
{
    return base::Value(text).toInt();
}

// A lookup that throws base::Error is traced and becomes a default value, which the isObject test
// in configUI turns down, so a missing table does not stop the window from being built.
base::Value infoRecord()
{
    try {
        return common::dat::DatTool::getDatObj("Banghui", "info");
    } catch (const base::Error& e) {
        common::Debug::qzTrace(std::string("FamilyCreatePopWindow: no guild table: ") + e.what());
        return {};
    }
}

} // namespace

FamilyCreatePopWindow::FamilyCreatePopWindow() : QZPopupWindow(true, 0) {}

// configUI takes its pictures from ATLAS and the VIP badge from TITLE_ATLAS, so both must be added
// by the time it runs.
void FamilyCreatePopWindow::initialize()
{
    addAtlas(TITLE_ATLAS);
    addAtlas(ATLAS);
    QZPopupWindow::initialize();
}

// One red word in a box of 50 by 45 that is not scaled by uiScale. It is aligned right so that it
// sits against the part that follows, which the caller places at the field's x plus its width.
std::shared_ptr<engine::text::TextField> FamilyCreatePopWindow::requirementText(const char* text, double x, double y)
{
    auto field =
        base::make<engine::text::TextField>(50, 45, text, "Verdana", fonts::FontSize::NORMAL(), 0xFF0000, false);
    field->setHAlign("right");
    field->setTouchable(false);
    field->setX(x);
    field->setY(y);
    addChild(field);
    return field;
}

void FamilyCreatePopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double u = Constants::uiScale();
    setTitle("创建家族");
    setTitleColor(0xFFFFFE);
    const auto atlas = getAtlas(ATLAS);
    // The scale is set before the picture is returned, so the positions below are worked out from
    // width() and height() read after scaling. The order of the calls is also the order of the
    // children.
    const auto picture = [&](const char* name) {
        auto image = QZUtil::getImage(name, atlas);
        image->setScale(u);
        addChild(image);
        return image;
    };
    _img = picture("img");
    _img->setX(40 * u);
    _img->setY(80 * u);
    _descbg = picture("descbg");
    // The panel overlaps the illustration by 40: with _img at x 40 and 300 wide, it starts at 300.
    _descbg->setX(_img->x() + _img->width() - 40);
    _descbg->setY(_img->y() + 30);
    _desc = picture("desc");
    _desc->setX(_descbg->x() + 30);
    _desc->setY(_descbg->y() + 40);
    _inputbg = picture("inputbg");
    // Centred on StageWidth, whereas the OK button is placed from the window's own _width and
    // _height.
    _inputbg->setX(halved(Constants::StageWidth - _inputbg->width()));
    _inputbg->setY(_img->y() + _img->height() - 50);

    // The field takes the position and size of _inputbg, which must therefore be placed first.
    _inputTf = base::make<kit::controls::TextInput>();
    _inputTf->setWidth(_inputbg->width());
    _inputTf->setHeight(_inputbg->height());
    _inputTf->setX(_inputbg->x());
    _inputTf->setY(_inputbg->y());
    _inputTf->setPaddingBottom(5 * u);
    const auto props = _inputTf->textEditorProperties();
    props->set("textAlign", "center");
    props->set("verticalAlign", "center");
    props->set("fontFamily", "Verdana");
    props->set("fontSize", fonts::FontSize::NORMAL());
    props->set("color", 0x5C442A);
    props->set("editable", true);
    props->set("returnKeyLabel", "done");
    props->set("softKeyboardType", "default");
    // The placeholder is set as the field's real text, which is why the focus handlers have to
    // compare the text with defaultStr.
    _inputTf->setText(defaultStr);
    _inputTf->addEventListener(kit::controls::TextInput::EVENT_FOCUS_IN,
                               EventDispatcher::Listener(this, &FamilyCreatePopWindow::focusintEventHandle));
    _inputTf->addEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT,
                               EventDispatcher::Listener(this, &FamilyCreatePopWindow::focusoutEventHandle));
    addChild(_inputTf);

    const base::Value info = infoRecord();
    const bool hasInfo = info.isObject();
    if (hasInfo) {
        // A null createCost gives "", shown as an empty price and compared as 0; a cost of 500
        // gives "500", shown as it is and read back as 500 in onClick.
        _yuanbaoNum = info.get("createCost").isNullish() ? "" : info.get("createCost").toString();
        _vipNeed = info.get("createReqVip").isNullish() ? "" : info.get("createReqVip").toString();
    } else {
        common::Debug::qzTrace("FamilyCreatePopWindow: no \"info\" record in \"Banghui\"; the founding needs are "
                               "shown as none and checked against 0");
    }

    const double lineY = _inputbg->y() + _inputbg->height() + 5;
    const auto xu = requirementText("需", _inputbg->x() + 30, lineY);
    // The running right edge of the line. With "需" at x 100 and 50 wide it is 150; a badge 60 wide
    // moves it to 210 and "与" starts at 230. Without the record there is no badge and "与" starts
    // at 170.
    double next = xu->x() + xu->width();
    if (hasInfo) {
        // The need is part of the texture's name: a level of 3 asks for "icon_vip3".
        _vipImage = QZUtil::getImage("icon_vip" + _vipNeed, getAtlas(TITLE_ATLAS));
        _vipImage->setX(next);
        _vipImage->setY(lineY);
        addChild(_vipImage);
        next = _vipImage->x() + _vipImage->width();
    }
    const auto yu = requirementText("与", next + 20, lineY);
    if (hasInfo) {
        _goldLabel = base::make<components::QZIconLabel>(250 * Constants::uiScale(),
                                                         fonts::FontSize::getFontSizeFromPC(5), 0, "Verdana", "left");
        _goldLabel->setIcon("gold", std::string("ICON"));
        _goldLabel->setText(_yuanbaoNum);
        _goldLabel->setX(yu->x() + yu->width());
        _goldLabel->setY(lineY);
        addChild(_goldLabel);
    }

    _btnOk = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    // Centres a span of 215 scaled units and moves it 15 to the left: with _width 615 and u 1 that
    // is 400 / 2 - 15 = 185.
    _btnOk->setX(halved(_width - 215 * u) - 15 * u);
    _btnOk->setY(_height - 107 * u);
    _btnOk->addEventListener(engine::events::Event::TRIGGERED,
                             EventDispatcher::Listener(this, &FamilyCreatePopWindow::onClick));
}

void FamilyCreatePopWindow::focusintEventHandle(engine::events::Event*)
{
    if (_inputTf && _inputTf->text() == defaultStr) _inputTf->setText("");
}

void FamilyCreatePopWindow::focusoutEventHandle(engine::events::Event*)
{
    if (_inputTf && _inputTf->text().empty()) _inputTf->setText(defaultStr);
}

void FamilyCreatePopWindow::onClick(engine::events::Event*)
{
    // closeWindow resets _inputTf, so a press that arrives after closing sends no second request.
    if (!_inputTf || disposed()) return;
    auto& handle = GameHandle::getInstance();
    const std::string name = _inputTf->text();
    if (name.empty()) {
        handle.addSystemNotice("请输入家族名称");
        return;
    }
    const auto* centre = data::ManagerSupport::dataCenter();
    const auto& player = centre ? centre->player : nullptr;
    // Without a data centre or a player both figures count as 0, and a positive need then refuses
    // the request.
    const std::int32_t vip = player ? player->vip : 0;
    const std::int32_t yuanbao = player ? player->yuanbao : 0;
    if (vip < integerOf(_vipNeed)) {
        handle.addSystemNotice("VIP等级不足");
        return;
    }
    if (yuanbao < integerOf(_yuanbaoNum)) {
        handle.addSystemNotice("元宝不足");
        return;
    }
    // validateName shows its own notice, so a refusal only returns and leaves the window open with
    // the text still in it.
    if (!validateName(name)) return;
    if (auto* client = data::ManagerSupport::client("requestCreateBanghui"))
        client->modBanghui()->requestCreateBanghui(name);
    const auto self = sharedAs<FamilyCreatePopWindow>(); // closing disposes it
    closeWindow();
}

bool FamilyCreatePopWindow::validateName(const std::string& name)
{
    // GB2312 takes two bytes for a Chinese character and one for an ASCII letter: three characters
    // and four letters (6 + 4 = 10) pass, four and three (8 + 3 = 11) do not.
    if (QZUtil::getStringBytesLength(name, "gb2312") <= maxChar) return true;
    GameHandle::getInstance().addSystemNotice("家族名最长为五个汉字");
    return false;
}

void FamilyCreatePopWindow::closeWindow()
{
    // The listeners go before the parts, so a focus-out raised while the field is being removed no
    // longer reaches this window. Each removal must name the same object and method as the
    // registration in configUI.
    if (_inputTf) {
        _inputTf->removeEventListener(kit::controls::TextInput::EVENT_FOCUS_IN,
                                      EventDispatcher::Listener(this, &FamilyCreatePopWindow::focusintEventHandle));
        _inputTf->removeEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT,
                                      EventDispatcher::Listener(this, &FamilyCreatePopWindow::focusoutEventHandle));
    }
    if (_btnOk) {
        _btnOk->removeEventListener(engine::events::Event::TRIGGERED,
                                    EventDispatcher::Listener(this, &FamilyCreatePopWindow::onClick));
    }
    // The loop goes over the members' addresses because reset() has to clear the members
    // themselves; copies would leave them holding removed pictures. The null test covers the
    // badge, which is not created without the "info" record.
    for (auto* part : {&_img, &_descbg, &_desc, &_inputbg, &_vipImage}) {
        if (*part) (*part)->removeFromParent(true);
        part->reset();
    }
    if (_inputTf) _inputTf->removeFromParent(true);
    _inputTf.reset();
    if (_goldLabel) _goldLabel->removeFromParent(true);
    _goldLabel.reset();
    if (_btnOk) _btnOk->removeFromParent(true);
    _btnOk.reset();
    // The frame atlas is released with the window, through the atlas loader's count: other windows
    // may still draw from it.
    QZPopupWindow::closeWindow();
}

} // namespace qz::ui::displays::family
