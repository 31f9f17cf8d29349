/*
 * Edits a copy of one list kind's filter and order in check boxes and radio boxes, and writes it
 * back only on confirming. initUI reads the setting once and turns it into ticks; from then on the
 * boxes alone hold the player's choice, and the touch handlers change nothing else. confirm reads
 * the boxes back into the setting's form and closes. The kind in _rankType must be set before
 * initUI, and a kind without a setting still gets a complete window.
 */
#include "qz/ui/displays/pop/RankPopWindow.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/ListRank.h"

#include <cmath>
#include <string>

namespace qz::ui::displays::pop {

namespace {

using components::cellPictures::release;
using qz::common::Constants;
using qz::common::QZUtil;

constexpr const char* RANK_ATLAS = "ui_rank_select";

// The setting of the kind, or the defaults shown for a kind without one.
data::UIListRankData settingOf(std::int32_t kind)
{
    // A negative kind is stopped before the cast, which would turn -1 into a huge index. The
    // result is a copy, so ticking boxes cannot touch the stored setting.
    const auto rank = kind >= 0 ? data::ListRank::of(static_cast<std::size_t>(kind)) : nullptr;
    return rank ? *rank : data::UIListRankData{};
}

template <class Box>
void disposeAll(std::vector<std::shared_ptr<Box>>& boxes)
{
    // The vector is emptied after its boxes are released, so no later loop meets a released box.
    for (auto& box : boxes) release(box);
    boxes.clear();
}

} // namespace

RankPopWindow::RankPopWindow(std::int32_t kind) : QZPopupWindow(true, 0), _rankType(kind) {}

void RankPopWindow::construct(const base::Value& args)
{
    const double kind = args.at(0).toNumber();
    // The range is checked first, because casting NaN or a number too large for the integer is
    // undefined. 2.7 becomes 2, while NaN and 3e9 become -1, the value for no kind.
    _rankType = std::isfinite(kind) && std::abs(kind) < 1e9 ? static_cast<std::int32_t>(kind) : -1;
}

double RankPopWindow::width() const
{
    return Constants::StageWidth;
}

void RankPopWindow::initialize()
{
    // initUI takes its columns, headings, labels and boxes from this atlas, so it is named before
    // the base class starts initialising.
    addAtlas(RANK_ATLAS);
    QZPopupWindow::initialize();
}

void RankPopWindow::initUI()
{
    QZPopupWindow::initUI();
    const double u = Constants::uiScale();
    const double stageWidth = Constants::StageWidth;
    setTitle("筛选条件设置");
    configSize(stageWidth, _height);
    const auto atlas = getAtlas(RANK_ATLAS);
    const data::UIListRankData rank = settingOf(_rankType);

    // Three columns of 187 design units with equal gaps.
    const double gap = (stageWidth - 20 * u - 561 * u) / 4;
    // With a stage of 640 and a scale of 1 the gap is (640 - 20 - 561) / 4 = 14.75, and the
    // columns start at 24.75, 226.5 and 428.25. The last ends at 615.25, one gap before the margin
    // of 10.
    const double columnX[3] = {10 * u + gap, 10 * u + 2 * gap + 187 * u, 10 * u + 3 * gap + 374 * u};
    const char* headings[3] = {"txt_type", "txt_quality", "txt_type"};
    for (std::size_t c = 0; c < 3; ++c) {
        _attrBg[c] = QZUtil::getImage("attr_bg", atlas);
        _attrBg[c]->setScale(u);
        _attrBg[c]->setHeight(570 * u);
        _attrBg[c]->setX(columnX[c]);
        _attrBg[c]->setY(100 * u);
        addChild(_attrBg[c]);
        _title[c] = QZUtil::getImage(headings[c], atlas);
        _title[c]->setScale(u);
        // Centres the heading in its column and rounds down to a whole pixel: a column at 24.75 of
        // width 187 and a heading of width 60 give 88.25, so 88.
        _title[c]->setX(std::floor(columnX[c] + (_attrBg[c]->width() - _title[c]->width()) / 2));
        _title[c]->setY(_attrBg[c]->y() + 20 * u);
        addChild(_title[c]);
    }
    // Rows of all three columns share the first column's top, so they line up. At a scale of 1
    // they lie at 170, 270, 370, 470 and 570. The backgrounds must be placed before this is
    // called.
    const auto rowY = [&](std::size_t i) { return _attrBg[0]->y() + 70 * u + 100 * u * double(i); };
    const auto label = [&](const std::string& name) {
        auto image = QZUtil::getImage(name, atlas);
        image->setScale(u);
        return image;
    };

    // The kinds: only the one being set is live, and none takes a touch.
    for (std::size_t i = 0; i < KIND_NAMES.size(); ++i) {
        auto box = base::make<components::LeafCheckBox>(atlas, "select", "selected");
        // For kind 1 the labels are "lb_weapon" and, for the rest, names such as
        // "lb_disciple_disabled". Kind -1 equals no index, so every box is then disabled.
        const bool own = std::int32_t(i) == _rankType;
        box->setLabel(label(std::string("lb_") + KIND_NAMES[i] + (own ? "" : "_disabled")));
        if (own) {
            box->setSelected(true);
        } else {
            box->setDisabeld(true);
        }
        box->setTouchable(false);
        box->setX(columnX[0] + 25 * u);
        box->setY(rowY(i));
        addChild(box);
        _leftChecks.push_back(std::move(box));
    }
    // The aptitudes, as the setting holds them.
    for (std::size_t i = 0; i < 4; ++i) {
        auto box = base::make<components::LeafCheckBox>(atlas, "select", "selected");
        box->setLabel(label("lb_" + std::to_string(i + 1)));
        // Character i belongs to label i + 1. A string shorter than four leaves the remaining
        // boxes unticked: "101" ticks the first and the third.
        box->setSelected(i < rank.apts.size() && rank.apts[i] == '1');
        box->setX(columnX[1] + 35 * u);
        box->setY(rowY(i));
        box->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RankPopWindow::midTouchEventHandle));
        addChild(box);
        _midChecks.push_back(std::move(box));
    }
    // The order: "down" (false) and "up" (true).
    for (std::size_t i = 0; i < 2; ++i) {
        auto radio = base::make<components::PointRadioBox>(atlas);
        radio->setLabel(label(std::string("lb_rank_") + (i == 0 ? "down" : "up")));
        // Exactly one of the two matches the flag, so the pair starts with one option ticked.
        radio->setSelected(rank.up_down == (i == 1));
        radio->setX(columnX[2] + 25 * u);
        radio->setY(rowY(i));
        radio->addEventListener(engine::events::TouchEvent::TOUCH,
                                Listener(this, &RankPopWindow::rightTouchEventHandle));
        addChild(radio);
        _rightRadios.push_back(std::move(radio));
    }

    _okBtn = createButton("text_ok", "btn_upSkin2", "btn_upSkin2_down");
    _okBtn->setX(halved(stageWidth - _okBtn->width()));
    _okBtn->setY(_bg->height() - _okBtn->height() - 40 * u);
    _okBtn->addEventListener(engine::events::TouchEvent::TOUCH, Listener(this, &RankPopWindow::touchEventHandle));
    // Places the button with seven eighths of its width on the stage: at a width of 80 on a stage
    // of 640 it starts at 570.
    if (_closeBtn) _closeBtn->setX(stageWidth - 7.0 / 8 * _closeBtn->width());
}

void RankPopWindow::midTouchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* box = touch ? dynamic_cast<components::LeafCheckBox*>(touch->currentTarget()) : nullptr;
    // The listener hears the other phases of a touch too. Acting only at its end makes one tap
    // switch the box once.
    if (!box || !QZUtil::isTouchEnd(box, *touch)) return;
    touch->stopPropagation();
    box->setSelected(!box->selected());
}

void RankPopWindow::rightTouchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    auto* target = touch ? dynamic_cast<components::PointRadioBox*>(touch->currentTarget()) : nullptr;
    if (!target || !QZUtil::isTouchEnd(target, *touch)) return;
    touch->stopPropagation();
    // Every radio is set anew, which unticks the other one. Tapping the option already ticked
    // leaves it ticked, so the choice can't become empty.
    for (const auto& radio : _rightRadios) radio->setSelected(radio.get() == target);
}

void RankPopWindow::touchEventHandle(engine::events::Event* event)
{
    auto* touch = dynamic_cast<engine::events::TouchEvent*>(event);
    if (!touch || !_okBtn || !QZUtil::isTouchEnd(_okBtn.get(), *touch)) return;
    confirm();
}

void RankPopWindow::confirm()
{
    // SIZE_MAX stands for a negative kind, so the lookup is made with an index that no kind has.
    // Without a setting there is nothing to edit, and the window just closes.
    if (!data::ListRank::of(_rankType >= 0 ? static_cast<std::size_t>(_rankType) : SIZE_MAX)) {
        qz::common::Debug::qzTrace("RankPopWindow: no list kind " + std::to_string(_rankType) + "; nothing saved");
        closeWindow();
        return;
    }
    std::string apts;
    // The string follows the order of the boxes, the same order in which initUI reads it. The
    // first and third ticked give "1010".
    for (const auto& box : _midChecks) apts += box->selected() ? "1" : "0";
    // The second radio is the "up" option, so its tick alone is the flag.
    const bool upDown = _rightRadios.size() > 1 && _rightRadios[1]->selected();
    data::ListRank::edit(static_cast<std::size_t>(_rankType), apts, upDown);
    // Closing comes last, because dispose empties the boxes that were read above.
    closeWindow();
}

void RankPopWindow::dispose()
{
    for (auto& image : _attrBg) release(image);
    for (auto& image : _title) release(image);
    // The listener has to be taken off while _okBtn still points to the button, so before its
    // release.
    if (_okBtn) {
        _okBtn->removeEventListener(engine::events::TouchEvent::TOUCH,
                                    Listener(this, &RankPopWindow::touchEventHandle));
    }
    release(_okBtn);
    disposeAll(_leftChecks);
    disposeAll(_midChecks);
    disposeAll(_rightRadios);
    QZPopupWindow::dispose();
}

} // namespace qz::ui::displays::pop
