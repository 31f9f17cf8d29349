// The collection book "0106" through the shared picture fixture, on each of its tabs: the history
// lists the first entries of the grid in self (shown), the next ones in others only (masked), and
// leaves the rest hidden.
#include "support/ScreenPictures.h"

#include "qz/common/dat/DatTool.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/warbook/WarBookPage.h"

#include <gtest/gtest.h>

namespace {

namespace player = qz::net::data::player;
using qz::common::dat::DatTool;
using qz::ui::displays::warbook::WarBookPage;

class WarBookPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static std::shared_ptr<WarBookPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<WarBookPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // Of kind `kind`'s ids: the first three in self, the next three in others.
    static void history(std::int32_t kind, const std::vector<std::int32_t>& ids)
    {
        auto hist = base::make<player::HistoryRes>();
        hist->id = kind;
        for (std::size_t i = 0; i < ids.size() && i < 6; ++i) {
            (i < 3 ? hist->self : hist->others).array.push_back(base::Value(ids[i]));
        }
        if (auto* war = qz::ui::data::manager<qz::ui::data::WarDataManager>()) war->onHistoryData(hist);
    }
    void showTab(std::int32_t tab)
    {
        const auto book = page();
        ASSERT_NE(book, nullptr);
        history(0, DatTool::getAllRoleId(true));
        history(1, DatTool::getAllEquipId(true));
        history(2, DatTool::getAllSkillId(true));
        run(3);
        book->tabPanel()->setSelectIndex(tab);
        run(12);
    }
};

TEST_F(WarBookPicturesTest, TheHeroTab)
{
    expectScreen("0106", {}, "tests/qz/ui/displays/war/golden/book_heroes", {}, [this] { showTab(0); });
}

TEST_F(WarBookPicturesTest, TheEquipmentTab)
{
    expectScreen("0106", {}, "tests/qz/ui/displays/war/golden/book_equipment", {}, [this] { showTab(1); });
}

TEST_F(WarBookPicturesTest, TheSkillTab)
{
    expectScreen("0106", {}, "tests/qz/ui/displays/war/golden/book_skills", {}, [this] { showTab(2); });
}

} // namespace
