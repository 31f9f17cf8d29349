// The member rows' strip as one table, apart from drawing: which actions each pair of posts
// allows on an own row and on another member's, the slots they take, and what an own row is.
#include "qz/ui/displays/family/FamilyMemberStrip.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::ui::displays::family::FamilyMemberAction;
using qz::ui::displays::family::memberStrip;
using qz::ui::displays::family::ownRow;

std::string describe(const qz::ui::displays::family::FamilyMemberStrip& strip)
{
    const char* names[] = {"disband", "leave", "message", "line-up", "appoint", "hand-over", "expel"};
    std::string out;
    for (const auto& b : strip) {
        out += std::string(out.empty() ? "" : " ") + names[static_cast<int>(b.action)] + "@" + std::to_string(b.slot);
    }
    return out;
}

TEST(FamilyMemberStrip, WhatEachPairOfPostsShowsAndWhere)
{
    struct Case {
        bool own;
        int viewer;
        int member;
        const char* shown;
    };
    const std::string allFive = "message@0 line-up@1 appoint@2 hand-over@3 expel@4";
    const std::string four = "message@0 line-up@1 appoint@2 expel@3";
    const std::string trainee = "message@0 line-up@1 expel@2";
    const std::string two = "message@0 line-up@1";
    const Case cases[] = {
        // Own rows: one button, in the message's place, by the member's own post.
        {true, 1, 1, "disband@0"},
        {true, 4, 1, "disband@0"},
        {true, 1, 4, "leave@0"},
        {true, 2, 2, "leave@0"},
        {true, 0, 0, "leave@0"},
        {true, 3, 3, "leave@0"},
        // The leader on others.
        {false, 1, 2, allFive.c_str()},
        {false, 1, 3, four.c_str()},
        {false, 1, 4, four.c_str()},
        {false, 1, 1, four.c_str()},
        {false, 1, 7, four.c_str()},
        {false, 1, 0, trainee.c_str()},
        // A deputy on others, the leader and other deputies included.
        {false, 2, 1, four.c_str()},
        {false, 2, 2, four.c_str()},
        {false, 2, 3, four.c_str()},
        {false, 2, 4, four.c_str()},
        {false, 2, 0, trainee.c_str()},
        // Everyone else.
        {false, 0, 1, two.c_str()},
        {false, 3, 2, two.c_str()},
        {false, 4, 0, two.c_str()},
        {false, 9, 4, two.c_str()},
        {false, -1, 2, two.c_str()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(describe(memberStrip(c.own, c.viewer, c.member)), c.shown)
            << (c.own ? "own" : "other") << " viewer " << c.viewer << " member " << c.member;
    }
    EXPECT_TRUE(memberStrip(false, 1, 2).shows(FamilyMemberAction::HandOver));
    EXPECT_FALSE(memberStrip(false, 2, 2).shows(FamilyMemberAction::HandOver));
}

TEST(FamilyMemberStrip, AnOwnRowIsTheViewersServerAndPlayer)
{
    EXPECT_TRUE(ownRow(1, 10001, 1, 10001));
    EXPECT_FALSE(ownRow(3, 10001, 1, 10001)) << "another server's member with the viewer's player id";
    EXPECT_FALSE(ownRow(1, 10002, 1, 10001));
    EXPECT_FALSE(ownRow(0, 0, 1, 10001));
}

} // namespace
