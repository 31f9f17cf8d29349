#pragma once
// The gate-climbing war's screens made by name: the war cell's five views (XueZhanIndexCell,
// XueZhanSelectedPropCell_IOS, XueZhanTeamCell_IOS, XueZhanSelectedPropCell2_IOS,
// XueZhanPrizeCell_IOS) and the run's result pop-up (XueZhanResultCell).
namespace qz::game::handlers {
class ScreenDirectory;
}

namespace qz::ui::displays::qiyu {

class XueZhanViews {
public:
    XueZhanViews() = delete;
    static void addTo(game::handlers::ScreenDirectory& directory);
};

} // namespace qz::ui::displays::qiyu
