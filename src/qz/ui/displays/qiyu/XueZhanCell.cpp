#include "qz/ui/displays/qiyu/XueZhanCell.h"

#include "engine/display/DisplayObject.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Constants.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"

#include <array>
#include <utility>

namespace qz::ui::displays::qiyu {

namespace {

// The war's frame when the cell is opened alone, design units high (a page of a list takes the
// list's page size).
constexpr double kHeight = 700;

struct View {
    std::string_view key;
    std::string_view className;
};

constexpr std::array<View, 5> kViews{{
    {"xueZhanIndex", "XueZhanIndexCell"},
    {"xueZhanYesterdayBuffer", "XueZhanSelectedPropCell_IOS"},
    {"xueZhanGateInfo", "XueZhanTeamCell_IOS"},
    {"xueZhanNodeBuffer", "XueZhanSelectedPropCell2_IOS"},
    {"xueZhanNodePrize", "XueZhanPrizeCell_IOS"},
}};

} // namespace

XueZhanCell::XueZhanCell() : HubCell(false) {}

XueZhanCell::~XueZhanCell() = default;

std::string_view XueZhanCell::viewOf(std::string_view key)
{
    for (const View& view : kViews)
        if (view.key == key) return view.className;
    return {};
}

void XueZhanCell::initialize()
{
    HubCell::initialize();
    addAtlas(ATLAS);
    loadAtlas();
    if (!owner()) {
        // Opened alone, not as a page of a list: built at once, in the war's own frame.
        _isCreate = true;
        setOwnerWidth(qz::common::Constants::StageWidth);
        setOwnerHeight(kHeight * qz::common::Constants::uiScale());
    }
}

void XueZhanCell::initUI()
{
    HubCell::initUI();
    _atlas = getAtlas(ATLAS);
    if (_isCreate) updateView();
}

void XueZhanCell::createUIWidthData()
{
    if (_isCreate) return;
    _isCreate = true;
    if (atlasLoadComplete()) updateView();
}

void XueZhanCell::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish()) return;
    _type = std::string(key);
    _data = data;
    // A stripped cell only keeps the pair: its next build shows the view.
    if (inStage() && _isCreate && atlasLoadComplete()) updateView();
}

void XueZhanCell::updateView()
{
    dropPage();
    if (_data.isNullish()) {
        common::Loading::showLoading(10, "");
        if (const auto client = data::ManagerSupport::client("requestOpen")) client->modBattle()->requestOpen();
        return;
    }
    const std::string_view className = viewOf(_type);
    if (className.empty()) return;
    _currentPage = data::Screens::make(className, base::Value::array({base::Value(_atlas), _data}));
    if (_currentPage) addChild(_currentPage);
}

void XueZhanCell::dropPage()
{
    if (!_currentPage) return;
    std::exchange(_currentPage, nullptr)->removeFromParent(true);
}

void XueZhanCell::removeDisExceptData()
{
    HubCell::removeDisExceptData();
    dropPage();
}

void XueZhanCell::dispose()
{
    removeDisExceptData();
    _atlas = nullptr;
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu
