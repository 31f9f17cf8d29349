/*
 * Registers the gate-climbing war's screen classes with the directory it is given, and holds no
 * state of its own, so a war view can be found there after addTo has run.
 */
#include "qz/ui/displays/qiyu/XueZhanViews.h"

#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/displays/qiyu/XueZhanIndexCell.h"
#include "qz/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"
#include "qz/ui/displays/qiyu/XueZhanResultCell.h"
#include "qz/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"
#include "qz/ui/displays/qiyu/XueZhanSelectedPropCell_IOS.h"
#include "qz/ui/displays/qiyu/XueZhanTeamCell_IOS.h"

namespace qz::ui::displays::qiyu {

void XueZhanViews::addTo(game::handlers::ScreenDirectory& directory)
{
    // Each class is passed as a template argument, so its header must be included above.
    directory.addScreen<XueZhanIndexCell>();
    directory.addScreen<XueZhanSelectedPropCell_IOS>();
    directory.addScreen<XueZhanTeamCell_IOS>();
    directory.addScreen<XueZhanSelectedPropCell2_IOS>();
    directory.addScreen<XueZhanPrizeCell_IOS>();
    directory.addScreen<XueZhanResultCell>();
}

} // namespace qz::ui::displays::qiyu
