#pragma once
// The world boss's ranking pop-up: the standard frame with a close button, the title "伤害排行" for
// the event's summary (type "WorldBossSummary") or "上次战况" for the last result (any other type),
// and one PaiHangListRender row each, read once from the world-boss manager while the window
// builds: the heading, the killing blow's player (index 0), then the places by falling damage. A
// window built before any ranking came shows an empty list. It sends nothing and does not refresh.
//
// Closing gives back its texture pool (pictures that finish loading after it flatten nothing),
// disposes the list and closes the recharge-rebate pop-up when one is shown.
//
// Made by name with [type] (none: the last result).
//
// Ownership: holds its texture pool (given back once, at the close or at dispose) and its list.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::qiyu::kouye {

class KouYePaiHangWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* SUMMARY = "WorldBossSummary";
    static constexpr const char* NUMBER_ATLAS = "ui_number";
    static constexpr const char* RANK_ATLAS = "ui_ruvath_rank";

    explicit KouYePaiHangWindow(std::string type = "");
    ~KouYePaiHangWindow() override;

    // Made by name: [type].
    void construct(const base::Value& args) override;

    void closeWindow() override;
    void dispose() override;

    const std::string& type() const { return _type; }
    std::int32_t poolId() const { return _poolid; }
    bool holdsPool() const { return poolHeld_; }
    const std::shared_ptr<components::QzList>& list() const { return _list; }

protected:
    void initialize() override;
    void configUI() override;

private:
    void faceLoadComplete();
    void releasePool();
    void dropList();

    std::int32_t _poolid = -1;
    bool poolHeld_ = false;
    std::string _type;
    std::shared_ptr<components::QzList> _list;
};

} // namespace qz::ui::displays::qiyu::kouye
