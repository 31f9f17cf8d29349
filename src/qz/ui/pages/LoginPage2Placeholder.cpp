/*
 * Journals the server-list reply first, then hides the busy indicator through the current
 * InterfaceLink.
 */
#include "qz/ui/pages/LoginPage2Placeholder.h"

#include "qz/common/InterfaceLink.h"

namespace qz::ui::pages {

void LoginPage2Placeholder::showChanelView(const base::Value& reply)
{
    record("showChanelView", reply);
    common::InterfaceLink::current().hideLoading();
}

} // namespace qz::ui::pages
