/*
 * Supplies the common parts of the account pages: the framed background, rows of labels and
 * inputs, hints shown as input text, password masking and the walk from field to field by the
 * return key. buildRows fills inputs_ and rowOfInput_ in step, so one index names an input and its
 * row in both, and the hint, value and key handling rely on that. It creates the rows without
 * showing them; addLabels and addInputs put them on the page. Delayed text changes wait in
 * pending_, which dispose empties before it touches the inputs.
 */
#include "qz/ui/displays/login/AccountForm.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/fonts/FontSize.h"

#include <algorithm>

namespace qz::ui::displays::login {

namespace {

using engine::events::Event;
using qz::common::Constants;
using Listener = engine::events::EventDispatcher::Listener;

} // namespace

AccountForm::AccountForm(double inputWidth, double labelHeight) : inputWidth_(inputWidth), labelHeight_(labelHeight) {}

AccountForm::~AccountForm() = default;

void AccountForm::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

// Looks the picture up in the form's own atlas, so it belongs after the atlas has loaded.
std::shared_ptr<engine::display::Image> AccountForm::image(const char* name, double scale)
{
    auto picture = qz::common::QZUtil::getImage(name, getAtlas(ATLAS), false);
    picture->setScale(scale);
    return picture;
}

std::shared_ptr<kit::controls::TextInput> AccountForm::getTextInput()
{
    const double u = Constants::uiScale();
    auto input = base::make<kit::controls::TextInput>();
    input->setWidth(inputWidth_ * u);
    input->setHeight(60 * u);
    input->setPaddingBottom(5 * u);
    const auto props = input->textEditorProperties();
    props->set("fontFamily", "Verdana");
    props->set("fontSize", fonts::FontSize::H2());
    props->set("color", 0);
    props->set("editable", true);
    input->addEventListener(kit::controls::TextInput::EVENT_ENTER, Listener(this, &AccountForm::keyDownHandler));
    return input;
}

// The width is in stage units, as buildRows passes it already scaled, while labelHeight_ is in
// design units and is scaled here.
std::shared_ptr<engine::text::TextField> AccountForm::getTextField(double width, const std::string& text, bool centre)
{
    auto field =
        base::make<engine::text::TextField>(std::int32_t(width), std::int32_t(labelHeight_ * Constants::uiScale()),
                                            text, "Verdana", fonts::FontSize::H2(), 0xB86409, true);
    field->setHAlign(centre ? "center" : "left");
    field->setVAlign("top");
    return field;
}

std::shared_ptr<components::QZButton> AccountForm::getButton(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, const char* upSkin, const char* downSkin,
    const char* upIcon, const char* downIcon)
{
    // Applies to the two skins, not to the icons: with a UI scale of 1.5 the skins are set to 3.
    const double skinScale = 2 * Constants::uiScale();
    auto button = base::make<components::QZButton>();
    auto up = qz::common::QZUtil::getImage(upSkin, atlas);
    auto down = qz::common::QZUtil::getImage(downSkin, atlas);
    up->setScale(skinScale);
    down->setScale(skinScale);
    button->setDefaultSkin(up);
    button->setDownSkin(down);
    button->setDefaultIcon(qz::common::QZUtil::getImage(upIcon, atlas));
    button->setDownIcon(qz::common::QZUtil::getImage(downIcon, atlas));
    return button;
}

// Returns the title band so that buildSubFrame can hang its content below it.
std::shared_ptr<engine::display::Image> AccountForm::buildFrame(const char* title)
{
    const double u = Constants::uiScale();
    const double sw = Constants::StageWidth, sh = Constants::StageHeight;
    const auto bg = image("bg", 1);
    // The larger ratio makes the picture cover the stage in its own proportions, with the excess
    // cut evenly by the centring below. A picture of 640 by 960 on a stage of 768 by 1024 gets
    // 1.2, becomes 768 by 1152 and sits at y -64. The ratios hold because the picture was made at
    // scale 1.
    bg->setScale(std::max(sw / bg->width(), sh / bg->height()));
    bg->setX((sw - bg->width()) / 2);
    bg->setY((sh - bg->height()) / 2);
    addChild(bg);
    const auto band = image("titleSkin", u);
    addChild(band);
    const auto text = image(title, u);
    text->setX((sw - text->width()) / 2);
    text->setMy(35);
    addChild(text);
    return band;
}

AccountForm::SubFrame AccountForm::buildSubFrame(const char* title)
{
    const double u = Constants::uiScale();
    const auto band = buildFrame(title);
    SubFrame frame;
    frame.back = ui::common::QZCommonUI::getButton(getAtlas(ATLAS), "btn_upSkin", "btn_downSkin");
    frame.back->setMx(100);
    frame.back->setMy(20);
    addChild(frame.back);
    const auto subtitle = image("text_create", u);
    frame.panel = image("contentSkin2", 2 * u);
    frame.panel->setX((Constants::StageWidth - frame.panel->width()) / 2);
    // The two depend on each other: the subtitle takes its x from the panel, and the panel its y
    // from the subtitle. With u = 1, the band ending at 90 and a subtitle 40 high, the panel
    // starts at 140.
    subtitle->setX(frame.panel->x());
    subtitle->setY(band->y() + band->height());
    frame.panel->setY(subtitle->y() + subtitle->height() + 10 * u);
    addChild(frame.panel);
    addChild(subtitle);
    return frame;
}

// Keeps pointers to the elements of `rows`, so the array must outlive the form's use of its
// inputs. Offsets and widths are design units, measured from the panel, which must already be
// placed.
void AccountForm::buildRows(const Row* rows, std::size_t count, double labelWidth,
                            const engine::display::DisplayObject& panel)
{
    const double u = Constants::uiScale();
    const double x = panel.x() + 30 * u;
    for (std::size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        auto label = getTextField(labelWidth * u, row.label, false);
        label->setX(x);
        label->setY(panel.y() + row.offset * u);
        labels_.push_back(label);
        // A Shown row is fixed text and gets no entry in inputs_, so the return key passes over
        // it. shown_ holds one field, so a form can have one such row.
        if (row.kind == Hint::Shown) {
            shown_ = getTextField(340 * u, row.hint, false);
            shown_->setColor(0);
            shown_->setX(x + label->width());
            shown_->setY(label->y());
            continue;
        }
        auto input = getTextInput();
        input->setX(x + label->width());
        input->setY(label->y());
        const auto props = input->textEditorProperties();
        // Looks past Shown rows for another input: in Account, Password, Shown the password field
        // is already the last and gets "done". After the final row the range is empty, which also
        // counts as last.
        const bool last = std::none_of(rows + i + 1, rows + count, [](const Row& r) { return r.kind != Hint::Shown; });
        props->set("returnKeyLabel", last ? "done" : "next");
        props->set("softKeyboardType", row.keyboard);
        if (row.restrict) props->set("restrict", row.restrict);
        // A field of kind None gets no focus handling, so its text is not swapped on entry or
        // exit.
        if (row.kind != Hint::None) {
            input->addEventListener(kit::controls::TextInput::EVENT_FOCUS_IN,
                                    Listener(this, &AccountForm::focusEventHandle));
            input->addEventListener(kit::controls::TextInput::EVENT_FOCUS_OUT,
                                    Listener(this, &AccountForm::focusEventHandle));
        }
        // Masking is not switched on here, so a password hint starts out readable.
        input->setText(std::string(row.hint));
        inputs_.push_back(input);
        rowOfInput_.push_back(&row);
    }
}

void AccountForm::addLabels()
{
    for (const auto& label : labels_) addChild(label);
}

void AccountForm::addInputs()
{
    if (shown_) addChild(shown_);
    for (const auto& input : inputs_) addChild(input);
}

// Compares addresses without following the pointer, which lets callaterSetText test an input that
// may be gone.
const AccountForm::Row* AccountForm::rowOf(const kit::controls::TextInput* input) const
{
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        if (inputs_[i].get() == input) return rowOfInput_[i];
    }
    return nullptr;
}

// Text equal to the hint counts as nothing entered; a row with an empty hint returns its text as
// it is.
std::string AccountForm::valueOf(const kit::controls::TextInput& input) const
{
    const Row* row = rowOf(&input);
    const std::string& text = input.text();
    return row && *row->hint && text == row->hint ? std::string() : text;
}

bool AccountForm::masked(const kit::controls::TextInput& input)
{
    // The property access needs a non-const input, though this just reads the flag.
    auto& self = const_cast<kit::controls::TextInput&>(input);
    return self.textEditorProperties()->get("displayAsPassword").toBool();
}

void AccountForm::setMasked(kit::controls::TextInput& input, bool value)
{
    input.textEditorProperties()->set("displayAsPassword", value);
}

void AccountForm::focusEventHandle(Event* event)
{
    if (!event) return;
    const auto target = event->currentTarget();
    const auto it = std::find_if(inputs_.begin(), inputs_.end(), [&](const auto& in) { return in.get() == target; });
    if (it == inputs_.end()) return;
    // A copy of the owner, so the input stays alive through the calls below even if the list
    // changes.
    const std::shared_ptr<kit::controls::TextInput> input = *it;
    const Row& row = *rowOf(input.get());
    const bool in = event->type() == kit::controls::TextInput::EVENT_FOCUS_IN;
    // Taken before any text changes; the branches below rely on what the field showed when the
    // event came.
    const bool showsHint = *row.hint && input->text() == row.hint;
    if (row.kind == Hint::Account) {
        if (in && showsHint) input->setText(std::string());
        if (!in && input->text().empty()) input->setText(std::string(row.hint));
        return;
    }
    if (row.kind != Hint::Password) return;
    if (in) {
        // With this flag the hint is cleared now and the resulting text is set once more after the
        // delay: empty if the hint was showing, else what the user had typed. Without it a shown
        // hint is cleared by the delayed call alone.
        if (clearHintAtOnce_) {
            if (showsHint) input->setText(std::string());
            deferText(input, input->text());
        } else if (showsHint) {
            deferText(input, std::string());
        }
        setMasked(*input, true);
    } else if (input->text().empty()) {
        // The hint comes back after the delay, and masking ends so that it can be read.
        deferText(input, row.hint);
        setMasked(*input, false);
    }
}

// Holds one timer per input. A new call cancels the one before, so the latest text wins: an empty
// text followed by a hint leaves the hint.
void AccountForm::deferText(const std::shared_ptr<kit::controls::TextInput>& input, const std::string& text)
{
    kit::controls::TextInput* raw = input.get();
    if (const auto it = pending_.find(raw); it != pending_.end()) platform::clearTimeout(it->second);
    pending_[raw] = platform::setTimeout(base::Callback<void()>(this,
                                                                [this, raw, text] {
                                                                    // Removed before the text is set, so settingPending
                                                                    // is already false while setText runs.
                                                                    pending_.erase(raw);
                                                                    callaterSetText(text, raw);
                                                                }),
                                         DEFER_MS);
}

void AccountForm::callaterSetText(const std::string& text, kit::controls::TextInput* input)
{
    // The timer carries a raw pointer, so the input must still be among the form's own before it
    // is used.
    if (disposed() || !input || !rowOf(input)) return;
    input->setText(text);
}

bool AccountForm::settingPending(const kit::controls::TextInput* input) const
{
    return pending_.count(input) != 0;
}

void AccountForm::cancelPending()
{
    for (const auto& [input, id] : pending_) platform::clearTimeout(id);
    pending_.clear();
}

// With three inputs, return in the first focuses the second, and return in the third calls
// lastReturnKey.
void AccountForm::keyDownHandler(Event* event)
{
    if (!event) return;
    const auto target = event->currentTarget();
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        if (inputs_[i].get() != target) continue;
        if (i + 1 < inputs_.size()) {
            inputs_[i + 1]->setFocus();
        } else {
            lastReturnKey();
        }
        return;
    }
}

void AccountForm::notice(const std::string& text)
{
    game::handlers::GameHandle::getInstance().addSystemNotice(text);
}

void AccountForm::swapPage(const char* code)
{
    if (const auto& ui = game::handlers::GameHandle::getInstance().ui()) ui->swapPage(code);
}

// Detaches the control before disposing of it; null is ignored.
void AccountForm::dropControl(const std::shared_ptr<engine::display::DisplayObject>& control)
{
    if (!control) return;
    control->removeFromParent();
    control->dispose();
}

void AccountForm::dispose()
{
    // Comes first because the timers refer to the inputs by raw pointer.
    cancelPending();
    for (auto& input : inputs_) drop(input);
    for (auto& label : labels_) drop(label);
    drop(shown_);
    inputs_.clear();
    labels_.clear();
    // Cleared together with inputs_, so the two lists stay the same length.
    rowOfInput_.clear();
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::login
