#pragma once
// The awakening views over the team views' fixture: table "Train", effect sets that end when the
// test says (FakeEffects), the data centre's one BaMenManager, the network client, the page area
// above the bottom menu; the pages made are disposed at the end.
#include "TeamViewsFixture.h"

#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"
#include "qz/ui/displays/team/TrainPage.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class AwakeningViewsTest : public TeamViewsTest {
protected:
    void SetUp() override
    {
        TeamViewsTest::SetUp();
        putContentTable(tmp / "storage", "Train");
        data_test::FakeEffects::install(effects, made);
        bamen = base::make<qz::ui::displays::qiyu::bamen::BaMenManager>();
        qz::game::handlers::GameHandle::getInstance().data()->bamenData = bamen;
        startNetworkClient();
        // The page area above the bottom menu, as the home frame sets it.
        qz::common::Constants::MainBoardHeight = 840;
    }
    void TearDown() override
    {
        for (const auto& p : pages) {
            if (!p->disposed()) {
                p->removeFromParent();
                p->dispose();
            }
        }
        qz::ui::data::EffectSlot::setFactory({});
        TeamViewsTest::TearDown();
    }
    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = TeamViewsTest::atlasesToLoad();
        names.push_back("ui3_juexing");
        return names;
    }

    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const auto& line : ui->lines())
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }
    // The sets made so far with that effect key.
    std::vector<std::shared_ptr<data_test::FakeEffects>> setsOf(std::int32_t key) const
    {
        std::vector<std::shared_ptr<data_test::FakeEffects>> out;
        for (const auto& set : made)
            if (set->keys.at(0).get("effectKey").toInt() == key) out.push_back(set);
        return out;
    }

    std::shared_ptr<qz::ui::displays::qiyu::bamen::BaMenManager> bamen;
    std::vector<std::string> effects;
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
    std::vector<std::shared_ptr<qz::ui::displays::team::TrainPage>> pages;
};

} // namespace ui_test
