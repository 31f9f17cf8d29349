#pragma once
// The store page until it is built ("06"): besides what every page placeholder does, it takes the
// call that redraws the store's first-recharge part, writing it in the placeholders' journal
// ("refreshFirstPay").
#include "qz/ui/pages/PagePlaceholderControl.h"

namespace qz::ui::pages {

class StorePagePlaceholder : public PagePlaceholderControl {
public:
    void refreshFirstPay() { record("refreshFirstPay"); }

protected:
    using PagePlaceholderControl::PagePlaceholderControl;
};

} // namespace qz::ui::pages
