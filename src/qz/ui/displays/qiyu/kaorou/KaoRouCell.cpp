#include "qz/ui/displays/qiyu/kaorou/KaoRouCell.h"

#include "qz/common/Debug.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IKaoRouDataManager.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouPageLayout.h"

#include <array>
#include <utility>

namespace qz::ui::displays::qiyu::kaorou {

namespace {

constexpr const char* kAtlas = "ui2_kaorou_firstpage";

enum class Page { Entrance, Ordering, Exchange };
// What the sub-page of the key's class does when it is shown already.
enum class WhenShown { Rebuild, UpdateRole, PassOn, Keep };
// What a new sub-page is made from: the data held, or the chosen member.
enum class MadeFrom { Nothing, Data, ChosenMember };

struct Rule {
    std::string_view key;
    Page page;
    WhenShown whenShown;
    MadeFrom madeFrom;
};

// The sub-page of each key. A new ordering page asks for the feast state itself, so a reply is not
// handed to it.
constexpr std::array<Rule, 6> kRules{{
    {"kaorouFirstPage", Page::Entrance, WhenShown::Rebuild, MadeFrom::Nothing},
    {"kaorouDianCan", Page::Ordering, WhenShown::UpdateRole, MadeFrom::Data},
    {"kaorouDianCanRes", Page::Ordering, WhenShown::PassOn, MadeFrom::ChosenMember},
    {"kaorouKaiChiRes", Page::Ordering, WhenShown::PassOn, MadeFrom::ChosenMember},
    {"kaorouDuiHuan", Page::Exchange, WhenShown::Keep, MadeFrom::Data},
    {"kaorouDuiHuanRes", Page::Exchange, WhenShown::PassOn, MadeFrom::Data},
}};

const Rule* ruleOf(std::string_view key)
{
    for (const Rule& rule : kRules)
        if (rule.key == key) return &rule;
    return nullptr;
}

base::Value chosenMember()
{
    auto* centre = data::ManagerSupport::dataCenter();
    return centre && centre->kaorouData ? centre->kaorouData->dianCanData() : base::Value(nullptr);
}

bool isPage(Page page, const std::shared_ptr<components::QZKitControl>& shown)
{
    switch (page) {
    case Page::Entrance: return dynamic_cast<KaoRouFirstPage*>(shown.get()) != nullptr;
    case Page::Ordering: return dynamic_cast<KaoRouDianCanPage*>(shown.get()) != nullptr;
    case Page::Exchange: return dynamic_cast<KaoRouDuiHuanPage*>(shown.get()) != nullptr;
    }
    return false;
}

} // namespace

KaoRouCell::KaoRouCell() : HubCell(false) {}

KaoRouCell::~KaoRouCell() = default;

void KaoRouCell::initialize()
{
    HubCell::initialize();
    addAtlas(kAtlas);
    loadAtlas();
    if (!owner()) createUIWidthData(); // opened alone, not as a page of a list
}

void KaoRouCell::setData(std::string_view key, const base::Value& data)
{
    if (data.isNullish()) return;
    std::string type(key);
    if (key == "kaorouDianCanRes") {
        if (intOf(data, "drinkCount") < 1) {
            type = "kaorouDuiHuan";
        } else if (chosenMember().isNullish()) {
            type = "kaorouFirstPage";
        }
    }
    _type = std::move(type);
    _data = data;
    handedOn_ = false;
    if (_isCreate && atlasLoadComplete()) updateView();
}

template <class Call>
void KaoRouCell::callPage(Call&& call)
{
    const auto page = _currentPage;
    auto* const outer = calling_;
    calling_ = page.get();
    call(*page);
    calling_ = outer;
    if (replaced_ && replaced_ == page) {
        replaced_ = nullptr;
        page->dispose();
    }
}

void KaoRouCell::updateView()
{
    const Rule* rule = ruleOf(_type);
    if (!rule) return;
    // A record is handed on once, and never to a sub-page built after it came: the list builds a
    // shown cell again whenever a neighbouring page is shown, and a result handed again would
    // open its pop-up again.
    const bool handed = std::exchange(handedOn_, true);
    if (rule->whenShown != WhenShown::Rebuild && isPage(rule->page, _currentPage)) {
        switch (rule->whenShown) {
        case WhenShown::UpdateRole:
            callPage([this](components::QZKitControl& page) {
                static_cast<KaoRouDianCanPage&>(page).updateRoleCell(_data);
            });
            break;
        case WhenShown::PassOn:
            if (handed) break;
            callPage([this](components::QZKitControl& page) { page.setData(_type, _data); });
            break;
        case WhenShown::Keep:
        case WhenShown::Rebuild: break;
        }
        return;
    }
    switch (rule->page) {
    case Page::Entrance: show(base::make<KaoRouFirstPage>()); break;
    case Page::Ordering: {
        base::Value member = rule->madeFrom == MadeFrom::Data ? _data : chosenMember();
        if (member.isNullish()) {
            // A feast reply for a cell that never had a member: nobody to order for.
            qz::common::Debug::qzTrace("KaoRouCell: \"" + _type + "\" with no member chosen; the entrance page shows");
            show(base::make<KaoRouFirstPage>());
            break;
        }
        show(base::make<KaoRouDianCanPage>(member));
        break;
    }
    case Page::Exchange: show(base::make<KaoRouDuiHuanPage>(_data)); break;
    }
}

void KaoRouCell::show(std::shared_ptr<components::QZKitControl> page)
{
    dropPage();
    _currentPage = std::move(page);
    addChild(_currentPage);
}

void KaoRouCell::dropPage()
{
    if (!_currentPage) return;
    const auto page = std::exchange(_currentPage, nullptr);
    if (page.get() == calling_) {
        // Replaced from inside its own call: it ends once that call has returned.
        page->removeFromParent(false);
        replaced_ = page;
    } else {
        page->removeFromParent(true);
    }
}

void KaoRouCell::createUIWidthData()
{
    _isCreate = true;
    if (atlasLoadComplete()) updateView();
}

void KaoRouCell::initUI()
{
    HubCell::initUI();
    if (_isCreate) updateView();
}

void KaoRouCell::removeDisExceptData()
{
    HubCell::removeDisExceptData();
    dropPage();
}

void KaoRouCell::dispose()
{
    removeDisExceptData();
    HubCell::dispose();
}

} // namespace qz::ui::displays::qiyu::kaorou
