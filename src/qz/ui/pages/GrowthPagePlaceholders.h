/*
 * Turns the calls that data managers make on pages into log entries. The recording overrides hand
 * data::recordScreenCall the page's screenName(), a label for the call and its arguments, several
 * arguments being packed into one array in parameter order. The name comes from the constructor
 * argument, so one class can serve under different page names. The current event view and the soul
 * in use are also kept as state for callers to read back, and setting either writes no entry.
 */
#pragma once
// The page placeholders that take the calls the data managers make on their pages (their
// interfaces in qz/ui/data/ScreenCalls.h), each call written in the ordered log.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/pages/PagePlaceholderControl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qz::ui::pages {

class TeamPagePlaceholder : public PagePlaceholderControl, public data::TeamPageCalls {
public:
    void updateTeamCell() override { data::recordScreenCall(screenName(), "updateTeamCell"); }
    void selectRole(std::int32_t index) override { data::recordScreenCall(screenName(), "selectRole", index); }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

class DiscipleTransPagePlaceholder : public PagePlaceholderControl, public data::DiscipleTransPageCalls {
public:
    void updateBallNum(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2, std::int32_t itemNum3,
                       std::int32_t itemNum4) override
    {
        // The array has no keys, so a value is known only by its place: quantity 3 with item
        // counts 10, 0, 2 and 5 is logged as [3, 10, 0, 2, 5].
        data::recordScreenCall(screenName(), "updateBallNum",
                               base::Value::array({quantity, itemNum1, itemNum2, itemNum3, itemNum4}));
    }
    void setSelectJuanZhou(std::int32_t itemId) override
    {
        data::recordScreenCall(screenName(), "setSelectJuanZhou", itemId);
    }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

class RoleGetViewPlaceholder : public PagePlaceholderControl, public data::RoleGetViewCalls {
public:
    // The label is fromPage and not the method's name, unlike the other calls recorded here.
    void setFromPage(const std::string& page) override { data::recordScreenCall(screenName(), "fromPage", page); }
    void onEffectEnd() override { data::recordScreenCall(screenName(), "onEffectEnd"); }
    void startSoulSelectAnimation() override { data::recordScreenCall(screenName(), "startSoulSelectAnimation"); }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

class SkillPagePlaceholder : public PagePlaceholderControl, public data::SkillPageCalls {
public:
    void refreshRongHeUI() override { data::recordScreenCall(screenName(), "refreshRongHeUI"); }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

class QiYuPagePlaceholder : public PagePlaceholderControl, public data::QiYuPageCalls {
public:
    // Returns what setCurentPageView stored last, null before the first call.
    std::shared_ptr<engine::display::DisplayObject> curentPageView() const override { return pageView_; }
    // Which event cell the placeholder says it shows.
    void setCurentPageView(std::shared_ptr<engine::display::DisplayObject> view) { pageView_ = std::move(view); }

    void onItemDataChanged() override { data::recordScreenCall(screenName(), "onItemDataChanged"); }
    void hideHuoDongPage() override { data::recordScreenCall(screenName(), "hideHuoDongPage"); }
    void finishedOneZhiDian(std::int32_t index) override
    {
        data::recordScreenCall(screenName(), "finishedOneZhiDian", index);
    }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;

private:
    // Shared ownership: the view stays alive while it is set here.
    std::shared_ptr<engine::display::DisplayObject> pageView_;
};

// Records the material tiles chosen.
template <class Calls>
class MaterialTilesPlaceholder : public PagePlaceholderControl, public Calls {
public:
    void setCellSelected(bool isSoul, std::int32_t index, const base::Value& record) override
    {
        // Soul tile 2 with record r is logged as [true, 2, r]; the record goes in whole as the
        // third element.
        data::recordScreenCall(screenName(), "setCellSelected", base::Value::array({isSoul, index, record}));
    }

protected:
    // The base keeps only the view, so the text behind screenName must outlive the object. A
    // string literal or a template argument does.
    explicit MaterialTilesPlaceholder(std::string_view screenName) : PagePlaceholderControl(screenName) {}
};

// Keeps the soul in use as the page does.
class DiscipleBreakPagePlaceholder : public MaterialTilesPlaceholder<data::DiscipleBreakPageCalls> {
public:
    const std::optional<std::string>& usedSoul() const override { return usedSoul_; }
    // An empty optional clears the soul. Since nothing is logged, a change shows only through
    // usedSoul().
    void setUsedSoul(std::optional<std::string> soulId) override { usedSoul_ = std::move(soulId); }

protected:
    using MaterialTilesPlaceholder::MaterialTilesPlaceholder;

private:
    std::optional<std::string> usedSoul_;
};

using XinFaUpWindowPlaceholder = MaterialTilesPlaceholder<data::XinFaUpWindowCalls>;

class DisciplePagePlaceholder : public PagePlaceholderControl, public data::DisciplePageCalls {
public:
    void selectTargetRongHeRole(std::int32_t index) override
    {
        data::recordScreenCall(screenName(), "selectTargetRongHeRole", index);
    }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

} // namespace qz::ui::pages
