/*
 * Lets the player choose one seal for a skill slot and sends that choice to the server. The slot's
 * coordinates come from the constructor or from construct; configUI then uses the skill id to fill
 * the list from the stored bag, and onTrigger reads the list's selection when a button fires. The
 * window keeps no copy of the choice: the list's selected index is the single source, and
 * whichever button is pressed, the window closes.
 */
#include "qz/ui/displays/taben/TaBenSelectPopWindow.h"

#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/taben/TaBenSelectListRender.h"

#include <utility>

namespace qz::ui::displays::taben {

namespace {

using data::ManagerSupport;
using qz::common::Constants;

// Null and undefined become nullopt, which keeps an absent id apart from an empty text.
std::optional<std::string> textOrNone(const base::Value& value)
{
    return value.isNullish() ? std::nullopt : std::optional<std::string>(value.toString());
}

} // namespace

TaBenSelectPopWindow::TaBenSelectPopWindow(std::int32_t teamMember, std::int32_t memberPos,
                                           std::optional<std::string> suid, std::int32_t pos, std::int32_t skillId)
    : _teamMember(teamMember), _memberPos(memberPos), _pos(pos), _skillId(skillId), _suid(std::move(suid))
{
}

TaBenSelectPopWindow::~TaBenSelectPopWindow() = default;

// Overwrites the constructor's values by position. It has to come before configUI, which reads
// _skillId once to pick the rows; a later call would change the request but not the list.
void TaBenSelectPopWindow::construct(const base::Value& args)
{
    _teamMember = args.at(0).toInt();
    _memberPos = args.at(1).toInt();
    _suid = textOrNone(args.at(2));
    _pos = args.at(3).toInt();
    _skillId = args.at(4).toInt();
}

void TaBenSelectPopWindow::initialize()
{
    addAtlas(ATLAS);
    PickerPopupWindow::initialize();
}

void TaBenSelectPopWindow::configUI()
{
    PickerPopupWindow::configUI();
    const double s = Constants::uiScale();
    const auto atlas = getAtlas(ATLAS);
    setTitle("选择封印");

    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth);
    _list->setHeight(600 * s);
    // As wide as the stage, centred on the window.
    _list->setX(halved(_width - Constants::StageWidth));
    _list->setY(100 * s);
    _list->setItemRendererType(components::QzList::RendererClass::of<TaBenSelectListRender>());
    addChild(_list);

    makeButtons(_height - 167 * s);

    // The bag as last stored: the picker does not ask for it again.
    if (auto* skills = data::manager<data::SkillDataManager>()) {
        // Without an atlas the rows get an explicit null in its place. _poolid hands them this
        // window's texture pool for their icons.
        _list->setDataProvider(skills->getUnequipedTaBenBagListDataBySkillID(
            ManagerSupport::stored<net::data::player::SkillBagData>("SkillBagData"),
            atlas ? base::Value(atlas) : base::Value(nullptr), _poolid, _skillId));
    }
    layOutList("center");
}

void TaBenSelectPopWindow::onTrigger(engine::events::Event* event)
{
    // Index -1 means that nothing is selected, so 0, the first row, is a valid choice. A null
    // event, another sender or an empty choice falls through to closeWindow.
    if (event && _okBtn && event->currentTarget() == _okBtn.get() && _list && _list->selectedIndex() >= 0) {
        const base::Value row = _list->selectedItem();
        if (auto* client = ManagerSupport::client("requestEquipTuoben")) {
            // _suid and _pos name the target slot, the row's uid the seal to put there; a row
            // without a uid sends nullopt.
            client->modSkill()->requestEquipTuoben(_teamMember, _memberPos, _suid, textOrNone(row.get("uid")), _pos);
        }
    }
    // Closed at once: no reply is awaited, and no second request can follow.
    closeWindow();
}

} // namespace qz::ui::displays::taben
