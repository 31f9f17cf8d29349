/*
 * Shows a header and a grid of title badges, built only when the page is shown or its own atlas
 * has arrived. The header is built once by initUI, while createCell replaces the badges on every
 * data change and flattens the page again. The atlas is held weakly, so each build locks it first
 * and does without badges if it is gone. A tap opens an information window, which is remembered so
 * that teardown can close it.
 */
#include "qz/ui/displays/chenghao/ChengHaoCellRender.h"

#include "engine/display/Image.h"
#include "engine/events/TouchEvent.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/CellPictures.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/chenghao/ChengHaoCell.h"
#include "qz/ui/displays/chenghao/ChengHaoInfo.h"
#include "qz/ui/fonts/FontSize.h"

#include <cstdint>

namespace qz::ui::displays::chenghao {

namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::ui::components::cellPictures::release;
using qz::ui::fonts::FontSize;

constexpr std::uint32_t kLabelColour = 0x5C442A;
constexpr std::size_t kPerRow = 5;
constexpr const char* kAtlas = "ui2_chenghao";

double U()
{
    return Constants::uiScale();
}

} // namespace

ChengHaoCellRender::ChengHaoCellRender(base::Value items, AtlasPtr atlas, std::string shenjia, std::string zongQiShi)
    : QzLayerPageListRender(false), _data(std::move(items)), _atlas(std::move(atlas)), _shenjia(std::move(shenjia)),
      _zongQiShi(std::move(zongQiShi))
{
}

ChengHaoCellRender::~ChengHaoCellRender() = default;

void ChengHaoCellRender::construct(const base::Value& args)
{
    _data = args.at(0).isUndefined() ? base::Value(nullptr) : args.at(0);
    // Stored weakly, so the caller must keep the atlas alive; if it is gone by initialize, the
    // page loads its own.
    _atlas = args.at(1).asObject<engine::textures::TextureAtlas>();
    _shenjia = args.at(2).isNullish() ? std::string() : args.at(2).toString();
    _zongQiShi = args.at(3).isNullish() ? std::string() : args.at(3).toString();
}

std::string ChengHaoCellRender::worthText(const std::string& shenjia)
{
    // The run of spaces leaves room for the icon, whose offset initUI sets with setIconPaddingX;
    // change the two together.
    return "总身价：        " + shenjia;
}

std::string ChengHaoCellRender::momentumLabelText(const std::string& zongQiShi)
{
    return "气势：      " + zongQiShi;
}

double ChengHaoCellRender::width() const
{
    // Fixed rather than measured from the children, so badges and header do not change the size
    // the page reports.
    return Constants::StageWidth;
}

double ChengHaoCellRender::height() const
{
    return Constants::MainBoardHeight - 193 * U();
}

void ChengHaoCellRender::initialize()
{
    QzLayerPageListRender::initialize();
    if (_atlas.expired()) {
        // Opened without its host's atlas: the page loads its own and builds once it is in.
        addAtlas(kAtlas);
        loadAtlas();
        return;
    }
    // Without an owning list nobody else would start the build, so the page starts it itself.
    if (!owner()) createUIWidthData(); // opened alone
}

void ChengHaoCellRender::loadAtlasComplete()
{
    _atlas = getAtlas(kAtlas);
    // An earlier request to build is kept; a page without an owner sets the flag itself. Both the
    // atlas and the flag must be in place before the base call, which runs the build.
    _isCreate = _isCreate || (!_atlas.expired() && !owner());
    QzLayerPageListRender::loadAtlasComplete(); // builds
}

void ChengHaoCellRender::initUI()
{
    QzLayerPageListRender::initUI();
    const AtlasPtr atlas = _atlas.lock();
    if (!atlas) return; // its own atlas is still loading
    // The background doubles as the sign that the page is built: a second call only shows it again
    // and keeps the present badges and texts.
    if (_bg) {
        setVisible(true);
        return;
    }
    const double u = U();
    const double W = Constants::StageWidth;
    _bg = QZUtil::getImage("bg", atlas, false);
    _bg->setWidth(W);
    _bg->setHeight(height());
    addChild(_bg);

    _bg1 = QZUtil::getImage("bg1", atlas, false);
    _bg1->setScale(u);
    _bg1->setWidth(W);
    addChild(_bg1);

    _title = QZUtil::getImage("title", atlas, false);
    _title->setScale(u);
    // The shift halves in whole pixels: a stage of 750 and a title of 301 leave 449, so x is 224.
    _title->setX(std::int32_t(W - _title->width()) >> 1);
    _title->setY(0);
    addChild(_title);

    _title_left_img = QZUtil::getImage("title_1", atlas, false);
    _title_left_img->setScale(u);
    _title_left_img->setX(_title->x() - _title_left_img->width());
    _title_left_img->setY(std::int32_t(_title->height() - _title_left_img->height()) >> 1);
    addChild(_title_left_img);

    _title_right_img = QZUtil::getImage("title_1", atlas, false);
    _title_right_img->setScale(u);
    // Measured before mirroring. With a negative scale the image extends left from its x, so x
    // must be its right edge: a title ending at 500 and an ornament 60 wide give x = 560, covering
    // 500 to 560.
    const double ornament = _title_right_img->width();
    _title_right_img->setScaleX(-u);
    _title_right_img->setX(_title->x() + _title->width() + ornament);
    _title_right_img->setY(_title_left_img->y());
    addChild(_title_right_img);

    const std::int32_t size = FontSize::getFontSizeFromPC(5);
    const double labelY = _title->y() + _title->height();
    _goldLabel = base::make<components::QZIconLabel>(320 * u, size, kLabelColour, "Verdana", "left");
    _goldLabel->setIcon("gold", std::string("ICON"));
    _goldLabel->setText(worthText(_shenjia));
    _goldLabel->setX(W * 0.5 - 240 * u);
    _goldLabel->setY(labelY);
    _goldLabel->setIconPaddingX(130 * u);
    addChild(_goldLabel);

    _shiqiLabel = base::make<components::QZIconLabel>(250 * u, size, kLabelColour, "Verdana", "left");
    _shiqiLabel->setIcon("shiqi", std::string("ICON"));
    _shiqiLabel->setText(momentumLabelText(_zongQiShi));
    _shiqiLabel->setX(W * 0.5 + 10 * u);
    _shiqiLabel->setY(labelY);
    _shiqiLabel->setIconPaddingX(100 * u);
    addChild(_shiqiLabel);

    createCell();
}

void ChengHaoCellRender::createCell()
{
    // removeCell releases the badges but leaves their entries in the vector, hence the clear that
    // follows.
    removeCell();
    _tmpImgArr.clear();
    const AtlasPtr atlas = _atlas.lock();
    const double u = U();
    const double W = Constants::StageWidth;
    // D and E only shift the whole grid; the column step is fixed at 116u. With W = 750 and u = 1,
    // D is 34 and E is 44.5, so the first badge sits at 78.5 and the fifth at 542.5.
    const double D = (W - 580 * u) / 5;
    const double E = (W - (4 * D + 525 * u)) * 0.5;
    std::size_t c = 0;
    std::size_t r = 0;
    // Without an atlas, or with data that is no array, the count is 0 and the page is left with no
    // badges.
    const std::size_t count = atlas && _data.isArray() ? _data.length() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        {
            auto badge = base::make<ChengHaoCell>(infoOf(_data.at(i)), atlas);
            badge->setX(D + 116 * u * double(c) + E);
            badge->setY(90 * u + 120 * u * double(r));
            badge->addEventListener(engine::events::TouchEvent::TOUCH,
                                    Listener(this, &QzLayerPageListRender::touchEventHandle));
            addChild(badge);
            _tmpImgArr.push_back(badge);
            // Wraps after the fifth badge: index 7 lands in column 2 of row 1, 232u right of the
            // first badge and at y = 210u.
            if (++c == kPerRow) {
                c = 0;
                ++r;
            }
        }
    }
    // Flattened only once all badges are in, since the compiled page does not show later changes
    // until it is flattened again.
    flatten();
}

// Momentum comes before worth here, the reverse of construct and the constructor; both are
// strings, so a swap would compile unnoticed.
void ChengHaoCellRender::updateView(const base::Value& items, const std::string& zongQiShi, const std::string& shenjia)
{
    // The test is on the list held so far, not the new one: a null passed in is stored and makes
    // later calls return here.
    if (_data.isNullish()) return;
    _data = items;
    _zongQiShi = zongQiShi;
    _shenjia = shenjia;
    // The labels change before createCell, so the flatten at its end takes in the new texts.
    if (_goldLabel) _goldLabel->setText(worthText(_shenjia));
    if (_shiqiLabel) _shiqiLabel->setText(momentumLabelText(_zongQiShi));
    createCell();
}

void ChengHaoCellRender::setData(std::string_view, const base::Value&)
{
    flatten();
}

void ChengHaoCellRender::onTouch(engine::events::TouchEvent* event)
{
    // currentTarget is the badge the listener was added to, whichever of its images was touched.
    auto* badge = dynamic_cast<ChengHaoCell*>(event->currentTarget());
    if (!badge) return;
    // The badge's own record is passed as the window's single argument, and keeping the result
    // replaces the window remembered before.
    _chenghaoView.keep(data::Screens::popUp("ChengHaoInfoWindow", base::Value::array({base::Value(badge->data())})));
}

void ChengHaoCellRender::removeDisExceptData()
{
    if (_isCreate) setVisible(false);
    QzLayerPageListRender::removeDisExceptData();
}

void ChengHaoCellRender::removeCell()
{
    for (auto& badge : _tmpImgArr) release(badge);
}

void ChengHaoCellRender::removeAll()
{
    // Only a window still open: one the player closed was disposed by its own close.
    if (const auto open = _chenghaoView.open()) data::Screens::close(open);
    _chenghaoView.forget();
    unflatten(); // the compiled grid holds the badges' textures
    release(_bg);
    release(_bg1);
    release(_title);
    release(_title_left_img);
    release(_title_right_img);
    release(_goldLabel);
    release(_shiqiLabel);
    removeCell();
}

void ChengHaoCellRender::dispose()
{
    // The window, header and badges go first, while the base part of the page is still intact.
    removeAll();
    QzLayerPageListRender::dispose();
}

} // namespace qz::ui::displays::chenghao
