#pragma once
// The equipment page placeholders that take the calls the equipment and enchantment managers make
// on them (their interfaces in qz/ui/data/ScreenCalls.h), each call written in the ordered log.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/pages/PagePlaceholderControl.h"

namespace qz::ui::pages {

class EquipStrengthenWindowPlaceholder : public PagePlaceholderControl, public data::EquipStrengthenWindowCalls {
public:
    void refreshData() override { data::recordScreenCall(screenName(), "refreshData"); }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

class EquipStrengthResultPagePlaceholder : public PagePlaceholderControl, public data::EquipStrengthResultPageCalls {
public:
    void refreshData() override { data::recordScreenCall(screenName(), "refreshData"); }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

class FumoStrengthenWindowPlaceholder : public PagePlaceholderControl, public data::FumoStrengthenWindowCalls {
public:
    void refreshData() override { data::recordScreenCall(screenName(), "refreshData"); }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

} // namespace qz::ui::pages
