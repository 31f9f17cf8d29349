/*
 * Shows how many days of a run are done, with a sign button and a line of flags. Building waits
 * until the cell is created, on the stage and has its atlas; initUI and createUIWidthData both
 * try, and updateView goes through once all three hold. Replies reach setData, which sets the
 * button, the texts and the flags; one that comes before the atlas is kept in pending_ and drawn
 * by the build.
 */
#include "qz/ui/displays/qiyu/CanBaiCell.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/CanBaiProcessor.h"
#include "qz/net/data/huodong/CanBaiRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/EventCellParts.h"
#include "qz/ui/fonts/FontSize.h"

#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

using components::cellPictures::release;
using engine::display::Image;
using net::data::huodong::CanBaiQueryResult;
using qz::common::Constants;
using qz::common::QZUtil;
using namespace eventCellParts;

constexpr double kHeight = 700;
constexpr const char* kKey = "CanBaiQueryResult";
constexpr std::uint32_t kBrown = 0x5C442A;

} // namespace

CanBaiCell::CanBaiCell() : HubCell(false) {}

CanBaiCell::~CanBaiCell() = default;

double CanBaiCell::width() const
{
    return Constants::StageWidth;
}

double CanBaiCell::height() const
{
    return kHeight;
}

void CanBaiCell::initialize()
{
    // Asks for the state only when no reply is stored; otherwise updateView draws from the stored
    // one.
    if (data::ManagerSupport::storedValue(kKey).isNullish()) {
        if (auto* client = data::ManagerSupport::client("requestQuery")) client->modCanBai()->requestQuery();
    }
    HubCell::initialize();
    addAtlas(ATLAS);
    frameWhenAlone(kHeight);
    loadAtlas();
}

void CanBaiCell::initUI()
{
    HubCell::initUI();
    if (_isCreate) updateView();
}

void CanBaiCell::createUIWidthData()
{
    // Only the first call counts. If the stage or the atlas is still missing, the flag set here
    // lets initUI build later.
    if (_isCreate) return;
    _isCreate = true;
    if (inStage() && atlasLoadComplete()) updateView();
}

void CanBaiCell::updateView()
{
    // _bg doubles as the mark of a finished build, so repeated calls add no second set of parts.
    if (!atlasLoadComplete() || !inStage() || !_isCreate || _bg) return;
    const auto atlas = getAtlas(ATLAS);
    const double s = Constants::uiScale(), W = Constants::StageWidth, P = hubPageHeight();

    _bg = QZUtil::getImage("bg", atlas);
    coverPage(*_bg, W, P);
    // Children are drawn in the order they are added, so the background goes first and each panel
    // before its title.
    addChild(_bg);

    _contentBg = scaledImage(atlas, "txt_bg");
    _contentBg->setMx(10);
    addChild(_contentBg);
    _content = scaledImage(atlas, "title_count");
    // Centres on whole pixels: a difference of 101.6 is cut to 101 and halved to 50. A picture
    // wider than its panel gives a negative offset, rounded down, so -3 becomes -2.
    _content->setX(_contentBg->x() + (std::int32_t(_contentBg->width() - _content->width()) >> 1));
    _content->setY(_contentBg->y() + (std::int32_t(_contentBg->height() - _content->height()) >> 1));
    addChild(_content);

    _titleBg = scaledImage(atlas, "txt_bg");
    _titleBg->setMy(46);
    addChild(_titleBg);
    _title = scaledImage(atlas, "title_txt");
    _title->setX(_titleBg->x() + (std::int32_t(_titleBg->width() - _title->width()) >> 1));
    // Centred on its own panel (measured from the cell's top it lay over the run text).
    _title->setY(_titleBg->y() + (std::int32_t(_titleBg->height() - _title->height()) >> 1));
    addChild(_title);

    _btn = base::make<components::QZButton>();
    _btn->setDefaultSkin(QZUtil::getImage("btn_canbai", atlas));
    _btn->setDownSkin(QZUtil::getImage("btn_canbai_down", atlas));
    _btn->setDisabledSkin(QZUtil::getImage("btn_canbai_disabled", atlas));
    _btn->setX(W - 20 * s - _btn->width());
    // Leaves a strip of 50 units under the button, which the run text below fills to the page's
    // bottom at the button's width.
    _btn->setY(P - 50 * s - _btn->height());
    _btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &CanBaiCell::onTrigger));
    addChild(_btn);

    _desc = textField(_btn->width(), 50 * s, kBrown, fonts::FontSize::NORMAL(), true, "center", "center");
    // Stands until setData writes the real numbers.
    _desc->setText("已探险0/0次");
    _desc->setX(_btn->x());
    _desc->setY(P - 50 * s);
    addChild(_desc);

    _progressSprite = base::make<engine::display::Sprite>();
    addChild(_progressSprite);

    // A reply handed over before the build is newer than the stored one.
    const base::Value given =
        pending_.isNullish() ? data::ManagerSupport::storedValue(kKey) : std::exchange(pending_, base::Value());
    if (!given.isNullish()) setData(kKey, given);
}

void CanBaiCell::setData(std::string_view /*key*/, const base::Value& data)
{
    if (data.isNullish()) return;
    const auto reply = components::listRender::recordOf<CanBaiQueryResult>(data);
    if (!reply) return;
    if (!atlasLoadComplete()) {
        // A later early reply replaces this one, so the build draws the newest.
        pending_ = data; // drawn once built: before it the cell has no atlas to draw from
        return;
    }
    if (_btn) _btn->setIsEnabled(reply->can);

    const base::Value section = qz::common::dat::DatTool::getDatObj("Huodong", "canbai");
    // The reply's id picks the entry whose "days" is the length of the run; the reply's own days
    // is the number done.
    const std::string id = std::to_string(reply->id);
    const base::Value entry = section.isObject() && section.has(id) ? section.get(id) : base::Value();
    const std::int32_t run = components::listRender::integer(entry, "days");
    if (_desc) _desc->setText("已探险" + std::to_string(reply->days) + "/" + std::to_string(run) + "次");

    const double s = Constants::uiScale(), P = hubPageHeight();
    // The number picture is named after the run's length, so it is made anew for each drawn reply.
    release(_num);
    numName_.clear();
    const auto atlas = getAtlas(ATLAS);
    if (atlas && _content) {
        numName_ = std::to_string(run);
        _num = scaledImage(atlas, numName_.c_str());
        _num->setX(_content->x());
        _num->setY(_content->y() + 45 * s);
        addChild(_num);
    }

    if (!_progressSprite || !atlas) return;
    // Each reply redraws the whole line. Without removing and disposing the old flags they would
    // pile up under the new ones.
    _progressSprite->removeChildren(0, -1, true);
    progressNames_.clear();
    // A run below 1 leaves the progress line empty.
    if (run < 1) return;
    const std::int32_t done = reply->days;
    const double origin = 50 * s;
    const auto first = scaledImage(atlas, done >= 1 ? "flag_light" : "flag_down");
    first->setX(origin - (std::int32_t(first->width()) >> 1));
    first->setY(P - 20 * s - first->height());
    const std::string lineName = "line" + std::to_string(run);
    const auto line = scaledImage(atlas, lineName.c_str());
    line->setX(origin);
    line->setY(first->y() + (std::int32_t(first->height() - line->height()) >> 1));
    // The line picture's scaled width is the distance from the first flag's centre to the last
    // one's.
    const double L = line->width();
    // Added before the flags, so that they stand on top of the line.
    _progressSprite->addChild(line);
    progressNames_.push_back(lineName);
    _progressSprite->addChild(first);
    progressNames_.push_back(done >= 1 ? "flag_light" : "flag_down");
    for (std::int32_t i = 1; i < run; ++i) {
        std::string name = i < done ? "flag_light" : "flag_down";
        if (i == run - 1) name += "_end";
        const auto flag = scaledImage(atlas, name.c_str());
        flag->setX(origin + L * i / (run - 1) - (std::int32_t(flag->width()) >> 1));
        // Aligned to the first flag's top, so pictures of another height still start on the same
        // level.
        flag->setY(first->y());
        _progressSprite->addChild(flag);
        progressNames_.push_back(name);
    }
}

void CanBaiCell::onTrigger(engine::events::Event* /*event*/)
{
    // Checked here as well, so an event reaching a disabled button sends no request.
    if (_btn && !_btn->isEnabled()) return;
    if (auto* client = data::ManagerSupport::client("requestSign")) client->modCanBai()->requestSign();
}

void CanBaiCell::removeDisExceptData()
{
    // The listeners go while the button still exists, because they are bound to this cell.
    if (_btn) _btn->removeEventListeners(engine::events::Event::TRIGGERED);
    release(_btn);
    release(_desc);
    release(_bg);
    release(_titleBg);
    release(_contentBg);
    release(_title);
    release(_content);
    release(_num);
    // The flags are disposed before the sprite that holds them. This method does not touch
    // pending_ or _isCreate itself.
    if (_progressSprite) _progressSprite->removeChildren(0, -1, true);
    release(_progressSprite);
    progressNames_.clear();
    HubCell::removeDisExceptData();
}

void CanBaiCell::dispose()
{
    // The cell's own parts go before the base is disposed.
    removeDisExceptData();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
