#pragma once
// The store page until it is built ("06"): besides what every page placeholder does, it takes the
// call that redraws the store's first-recharge part (StorePageCalls), writing it in the
// placeholders' journal ("refreshFirstPay").
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/pages/PagePlaceholderControl.h"

namespace qz::ui::pages {

class StorePagePlaceholder : public PagePlaceholderControl, public data::StorePageCalls {
public:
    void refreshFirstPay() override { record("refreshFirstPay"); }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

} // namespace qz::ui::pages
