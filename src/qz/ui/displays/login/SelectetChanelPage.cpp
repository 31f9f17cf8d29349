/*
 * Turns a login reply into a scrolling two-column choice of servers. The constructor only keeps
 * the reply; initUI passes it to sectionsOf, which orders and tags the entries, and then one
 * placing routine lays out both sections with a running vertical offset. The atlas is requested in
 * initialize and drawn from in initUI, so the two must run in that order. buttons_ holds both
 * sections in one run, and recentCount_ marks where the second begins.
 */
#include "qz/ui/displays/login/SelectetChanelPage.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/game/GameClient.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/displays/login/ChannelButton.h"

#include <algorithm>

namespace qz::ui::displays::login {

namespace {

using qz::common::Constants;

// The channels of `logined` with `last_login` moved (or put) first, once.
std::vector<std::int32_t> recentChannels(const base::Value& reply)
{
    std::vector<std::int32_t> recent;
    const base::Value logined = reply.get("logined");
    if (logined.isArray()) {
        for (const base::Value& value : logined.elements()) recent.push_back(value.toInt());
    }
    const base::Value last = reply.get("last_login");
    // A missing last_login has to be told apart from a number, or its conversion would be inserted
    // as a channel. With logined 3, 5, 7 and last_login 5 the result is 5, 3, 7; with last_login 9
    // it is 9, 3, 5, 7.
    if (!last.isNullish()) {
        const std::int32_t channel = last.toInt();
        const auto at = std::find(recent.begin(), recent.end(), channel);
        if (at != recent.end()) recent.erase(at);
        recent.insert(recent.begin(), channel);
    }
    return recent;
}

} // namespace

// Needs no page, only a reply, but it writes to it: "channel" is set on the reply's own server
// entries, not on copies.
SelectetChanelPage::Sections SelectetChanelPage::sectionsOf(const base::Value& reply)
{
    Sections sections;
    const base::Value servers = reply.isObject() ? reply.get("servers") : base::Value();
    if (servers.isObject()) {
        for (const auto& [key, entry] : servers.entries()) {
            if (!entry.isObject()) continue;
            // The channel number is the entry's key in `servers`, so it is copied into the entry,
            // where the sort below reads it.
            entry.set("channel", base::Value(key).toInt());
            sections.all.push_back(entry);
        }
    }
    // Compares numbers, not key texts: the keys "2", "10" and "1" end up as 10, 2, 1.
    std::stable_sort(sections.all.begin(), sections.all.end(), [](const base::Value& a, const base::Value& b) {
        return a.get("channel").toInt() > b.get("channel").toInt();
    });
    // recentChannels reads fields of the reply without checking it, so a reply that is no object
    // has to leave here.
    if (!reply.isObject()) return sections;
    for (const std::int32_t channel : recentChannels(reply)) {
        // The number is turned back into key text, so a recent server is found only under its
        // plain decimal key: 7 looks up "7".
        const base::Value entry = servers.isObject() ? servers.get(std::to_string(channel)) : base::Value();
        if (!entry.isObject()) {
            qz::common::Debug::qzTrace("SelectetChanelPage: the recent channel " + std::to_string(channel) +
                                       " names no server; left out");
            continue;
        }
        entry.set("channel", channel);
        sections.recent.push_back(entry);
    }
    return sections;
}

SelectetChanelPage::SelectetChanelPage(const base::Value& data) : _channelData(data) {}
SelectetChanelPage::~SelectetChanelPage() = default;

double SelectetChanelPage::width() const
{
    return 590 * Constants::uiScale();
}

double SelectetChanelPage::height() const
{
    return 523 * Constants::uiScale();
}

void SelectetChanelPage::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void SelectetChanelPage::initUI()
{
    QZKitControl::initUI();
    ui::common::Loading::hideLoading();
    const auto atlas = getAtlas(ATLAS);
    const double u = Constants::uiScale();
    const double G = 10 * u, H = 20 * u;

    const auto border = qz::common::QZUtil::getImage("border", atlas);
    border->setScale(u);
    addChild(border);

    scroll_ = base::make<kit::controls::ScrollContainer>();
    scroll_->setMx(30);
    scroll_->setMy(40);
    // x() and y() are read back, so the position must be set first. Taking each off twice leaves
    // equal margins: a border 590 wide with x() at 30 gives an area of 530.
    scroll_->setWidth(border->width() - 2 * scroll_->x());
    scroll_->setHeight(border->height() - 2 * scroll_->y());
    scroll_->scrollerProperties()->set("horizontalScrollPolicy", "off");
    addChild(scroll_);
    const double areaWidth = scroll_->width();

    const Sections sections = sectionsOf(_channelData);

    // Two columns: a left button at 0, a right one at its own width + H; rows 87u + G apart.
    auto place = [&](const base::Value& entry, std::size_t i, double& offset) {
        auto button = base::make<ChannelButton>(entry, atlas);
        button->setY(offset);
        // Only the right-hand button closes a row. With buttons 87 high and G at 10, three of them
        // starting from 0 get y 0, 0 and 97, and the offset stays at 97.
        if (i % 2 == 1) {
            button->setX(button->width() + H);
            offset += button->height() + G;
        }
        scroll_->addChild(button);
        buttons_.push_back(button);
        return button;
    };

    double offset = 0;
    const std::vector<base::Value>& recent = sections.recent;
    if (!recent.empty()) {
        const auto label = qz::common::QZUtil::getImage("text_denglu", atlas);
        label->setScale(u);
        label->setX((areaWidth - label->width()) / 2);
        scroll_->addChild(label);
        offset = label->height() + 3 * G;
        std::shared_ptr<ChannelButton> last;
        for (std::size_t i = 0; i < recent.size(); ++i) last = place(recent[i], i, offset);
        // An odd count leaves the last row open, so it is closed here; otherwise the next section
        // would start on top of that button.
        if (recent.size() % 2 == 1) offset += last->height() + G;
    }
    recentCount_ = buttons_.size();

    const auto allLabel = qz::common::QZUtil::getImage("text_all", atlas);
    allLabel->setScale(u);
    allLabel->setX((areaWidth - allLabel->width()) / 2);
    // After a recent section the offset already includes the gap G below its last row; taking it
    // off puts the label right at that row's lower edge. The buttons start from the full offset,
    // which leaves 4.5 G under the label, 45 with G at 10.
    allLabel->setY(offset - G);
    allLabelY_ = allLabel->y();
    scroll_->addChild(allLabel);
    offset += allLabel->height() + 3.5 * G;
    for (std::size_t i = 0; i < sections.all.size(); ++i) place(sections.all[i], i, offset);
}

void SelectetChanelPage::dispose()
{
    game::GameClient::inst().isAutoConnected = true;
    scroll_ = nullptr;
    buttons_.clear();
    QZKitControl::dispose();
}

} // namespace qz::ui::displays::login
