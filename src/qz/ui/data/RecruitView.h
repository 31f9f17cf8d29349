#pragma once
// The recruit result page ("06010105") and its view, RoleGetView, as the store's recruit and the
// hero manager's recruits hand a new hero over: the view takes the recruit record and stays hidden
// while the recruit effect plays, then shows.
#include "base/Value.h"

#include <string>
#include <string_view>

namespace qz::ui::data {

class RecruitView {
public:
    RecruitView() = delete;

    // The page code of the recruit result page.
    static constexpr std::string_view PAGE = "06010105";

    // The view on the page board takes `recruit` (setData with the key "") and the page the player
    // came from, and hides until `reveal`. Nothing without the view.
    static void handOver(const base::Value& recruit, const std::string& fromPage);
    // The recruit page again and its view shown; with `selectSoul` the view also ends its effect
    // and starts the soul selection.
    static void reveal(bool selectSoul);
};

} // namespace qz::ui::data
