// The base control's invalidation and the validation queue: what gets drawn, when, and in which
// order.
#include "kit/core/KitControl.h"
#include "kit/core/ValidationQueue.h"

#include "base/Error.h"
#include "engine/events/Event.h"
#include "kit/core/ControlProbe.h"
#include "kit/events/KitEventType.h"
#include "support/KitStage.h"

#include <gtest/gtest.h>

#include <stdexcept>

using kit::core::KitControl;
using kit::core::ValidationQueue;
using testing_kit::Log;
using testing_kit::probe;
using testing_kit::Probe;

namespace {

class Validation : public testing_kit::KitStage {
protected:
    // Adds a control to the stage and draws it once, so that it starts valid.
    std::shared_ptr<Probe> placed(const std::string& tag, Log* log = nullptr)
    {
        auto p = probe(tag, log);
        stage->addChild(p);
        frame();
        if (log) log->clear();
        p->seen.clear();
        p->draws = 0;
        return p;
    }
    ValidationQueue& queue() { return KitControl::validationQueue(); }
};

} // namespace

TEST_F(Validation, EveryWayOfSayingAllMakesEveryFlagInvalid)
{
    for (const char* all : {"all", ""}) {
        auto p = placed("p");
        p->invalidate(all);
        EXPECT_TRUE(p->isInvalid());
        EXPECT_TRUE(p->isInvalid("size"));
        EXPECT_TRUE(p->isInvalid("anything"));
    }
    auto p = placed("p");
    p->invalidate();
    EXPECT_TRUE(p->isInvalid("state"));

    auto q = placed("q");
    q->invalidate("size");
    EXPECT_TRUE(q->isInvalid());
    EXPECT_TRUE(q->isInvalid("size"));
    EXPECT_FALSE(q->isInvalid("state"));
    EXPECT_FALSE(q->isInvalid("all"));
}

TEST_F(Validation, FirstAdditionInitializesOnceAndDrawsEverythingInThatFrame)
{
    Log log;
    auto p = probe("p", &log);
    int initializeEvents = 0;
    p->addEventListener(kit::events::KitEventType::INITIALIZE, [&] { ++initializeEvents; });

    p->invalidate("size"); // off the stage: recorded, nothing queued
    EXPECT_TRUE(p->isInvalid("size"));
    EXPECT_EQ(queue().pendingCount(), 0u);
    p->validate(); // off the stage: no draw
    EXPECT_EQ(p->draws, 0);

    stage->addChild(p);
    EXPECT_TRUE(p->isInitialized());
    EXPECT_EQ(initializeEvents, 1);
    EXPECT_EQ(queue().pendingCount(), 1u);
    frame();
    EXPECT_EQ(log, (Log{"init p", "p"}));
    EXPECT_EQ(p->seen, (std::vector<std::string>{"all"}));
    EXPECT_FALSE(p->isInvalid());

    // Back on the stage: not initialized again; valid, so not queued.
    p->removeFromParent();
    stage->addChild(p);
    frame();
    EXPECT_EQ(p->inits, 1);
    EXPECT_EQ(initializeEvents, 1);
    EXPECT_EQ(p->draws, 1);

    // A child added to a control on the stage hears "addedToStage" too; only its own counts.
    auto child = probe("child", &log);
    p->addChild(child);
    EXPECT_EQ(p->inits, 1);
    EXPECT_EQ(child->inits, 1);
}

TEST_F(Validation, ManyChangesInOneFrameGiveOneDrawWithEveryFlag)
{
    auto p = placed("p");
    p->invalidate("size");
    p->invalidate("state");
    p->invalidate("size");
    EXPECT_EQ(queue().pendingCount(), 1u);
    frame();
    EXPECT_EQ(p->seen, (std::vector<std::string>{"state,size"}));
    frame();
    EXPECT_EQ(p->draws, 1); // nothing more
}

TEST_F(Validation, ContainersGoBeforeTheirQueuedDescendantsAndTheRestKeepsQueueOrder)
{
    Log log;
    auto outer = placed("outer", &log);
    auto inner = probe("inner", &log);
    auto leaf = probe("leaf", &log);
    auto other = probe("other", &log);
    outer->addChild(inner);
    inner->addChild(leaf);
    stage->addChild(other);
    frame();
    log.clear();

    // Queue order: other, leaf; inner goes before leaf; outer before inner. No sorting by depth:
    // `other` (a sibling of outer) stays first because it was queued first.
    other->invalidate("data");
    leaf->invalidate("data");
    inner->invalidate("data");
    outer->invalidate("data");
    leaf->invalidate("size"); // already queued: not inserted twice
    EXPECT_EQ(queue().pendingCount(), 4u);
    frame();
    EXPECT_EQ(log, (Log{"other", "outer", "inner", "leaf"}));

    // Queued the other way round, nothing moves.
    log.clear();
    outer->invalidate("data");
    other->invalidate("data");
    leaf->invalidate("data");
    frame();
    EXPECT_EQ(log, (Log{"outer", "other", "leaf"}));
}

TEST_F(Validation, QueueingThousandsLooksAtNothingAndContainersStillGoFirst)
{
    // A page of 2,000 rows of one cell each, invalidated the worst way round for an ordered list:
    // every cell, then every row, then the page.
    constexpr int kRows = 2000;
    Log log;
    auto page = placed("page", &log);
    std::vector<std::shared_ptr<Probe>> rows, cells;
    for (int i = 0; i < kRows; ++i) {
        rows.push_back(probe("row " + std::to_string(i), &log));
        cells.push_back(probe("cell " + std::to_string(i), &log));
        rows.back()->addChild(cells.back());
        page->addChild(rows.back());
    }
    frame();
    log.clear();

    const std::uint64_t before = queue().visits();
    for (const auto& cell : cells) cell->invalidate("data");
    for (const auto& row : rows) row->invalidate("data");
    page->invalidate("data");
    EXPECT_EQ(queue().visits(), before) << "queueing looks at no other entry";
    EXPECT_EQ(queue().pendingCount(), std::size_t(2 * kRows + 1));

    frame();
    Log expected{"page"};
    for (int i = 0; i < kRows; ++i) {
        expected.push_back("row " + std::to_string(i));
        expected.push_back("cell " + std::to_string(i));
    }
    EXPECT_EQ(log, expected) << "each container before its queued descendants, the rest in queue order";
    // Each turn looks at its control's few ancestors: the work grows with the controls, not with
    // their square.
    EXPECT_LE(queue().visits() - before, std::uint64_t(4 * (2 * kRows + 1)));
    EXPECT_EQ(queue().pendingCount(), 0u);
}

TEST_F(Validation, AParentValidatingItsChildFromDrawGoesDepthFirst)
{
    Log log;
    auto parent = placed("parent", &log);
    auto child = probe("child", &log);
    auto grandchild = probe("grandchild", &log);
    parent->addChild(child);
    child->addChild(grandchild);
    frame();
    log.clear();

    parent->onDraw = [&](Probe&) {
        log.push_back("parent measures child");
        child->validate();
        log.push_back("parent done");
    };
    child->onDraw = [&](Probe&) { grandchild->validate(); };

    grandchild->invalidate("data");
    child->invalidate("size");
    parent->invalidate("layout");
    frame();
    // The queue holds parent, child, grandchild; the parent's draw validates the child, whose
    // draw validates the grandchild; their own turns then find them valid.
    EXPECT_EQ(log, (Log{"parent", "parent measures child", "child", "grandchild", "parent done"}));
    EXPECT_EQ(child->draws, 2);
    EXPECT_EQ(grandchild->draws, 2);
}

TEST_F(Validation, AFlagRaisedDuringDrawSurvivesAndIsDrawnInTheSamePass)
{
    auto p = placed("p");
    p->onDraw = [](Probe& self) {
        if (self.draws == 1) {
            self.invalidate("custom");
            // What draw() sees is what was invalid before it began.
            EXPECT_FALSE(self.isInvalid("custom"));
            EXPECT_TRUE(self.isInvalid("size"));
        }
    };
    p->invalidate("size");
    frame();
    EXPECT_EQ(p->seen, (std::vector<std::string>{"size", "custom"}));
    EXPECT_FALSE(p->isInvalid());
}

TEST_F(Validation, AControlThatKeepsInvalidatingItselfIsCutToOneDrawPerFrame)
{
    auto p = placed("p");
    p->onDraw = [](Probe& self) { self.invalidate("custom"); };
    p->invalidate("size");
    frame();
    EXPECT_EQ(p->draws, 10); // the first draw and nine re-queues
    EXPECT_EQ(queue().pendingCount(), 1u);
    frame();
    EXPECT_EQ(p->draws, 11);
    frame();
    EXPECT_EQ(p->draws, 12);

    // Settled: it stops invalidating itself; an outside change then starts a fresh count.
    p->onDraw = nullptr;
    frame();
    EXPECT_EQ(p->draws, 13);
    frame();
    EXPECT_EQ(p->draws, 13);
    p->onDraw = [](Probe& self) {
        if (self.draws < 16) self.invalidate("custom");
    };
    p->invalidate("state");
    frame();
    EXPECT_EQ(p->draws, 16);
}

TEST_F(Validation, TwoControlsInvalidatingEachOtherStillEndTheFrame)
{
    auto a = placed("a");
    auto b = placed("b");
    bool pingPong = true;
    a->onDraw = [&](Probe& self) {
        if (self.draws > 1000) throw std::runtime_error("the pass never ended");
        if (pingPong) b->invalidate("data");
    };
    b->onDraw = [&](Probe&) {
        if (pingPong) a->invalidate("data");
    };
    a->invalidate("data");
    frame(); // would never return without a cap per pass
    EXPECT_EQ(a->draws, ValidationQueue::kMaxValidationsPerPass);
    EXPECT_LE(b->draws, ValidationQueue::kMaxValidationsPerPass);
    EXPECT_GE(b->draws, ValidationQueue::kMaxValidationsPerPass - 1);

    // The rest waits for the next frame, which is again bounded; once they stop, they settle.
    const int aBefore = a->draws;
    frame();
    EXPECT_LE(a->draws - aBefore, ValidationQueue::kMaxValidationsPerPass);
    EXPECT_GT(a->draws + b->draws, 2 * aBefore - 2);
    pingPong = false;
    frame();
    frame();
    const int aSettled = a->draws, bSettled = b->draws;
    frame();
    EXPECT_EQ(a->draws, aSettled);
    EXPECT_EQ(b->draws, bSettled);
    EXPECT_FALSE(a->isInvalid());
    EXPECT_FALSE(b->isInvalid());
}

TEST_F(Validation, ValidateFromOwnDrawQueuesForLaterInsteadOfRecursing)
{
    auto p = placed("p");
    int depth = 0, deepest = 0;
    p->onDraw = [&](Probe& self) {
        ++depth;
        deepest = std::max(deepest, depth);
        if (self.draws == 1) {
            self.invalidate("custom");
            self.validate(); // delayed: the next frame
        }
        --depth;
    };
    p->invalidate("size");
    frame();
    EXPECT_EQ(deepest, 1);
    // The invalidation from draw queued it again in this pass; the validate() from draw added
    // a delayed entry, which finds it valid next frame.
    EXPECT_EQ(p->draws, 2);
    EXPECT_EQ(queue().delayedCount(), 0u);
    EXPECT_EQ(queue().pendingCount(), 1u);
    frame();
    EXPECT_EQ(p->draws, 2);
}

TEST_F(Validation, AControlRemovedWhileQueuedKeepsItsFlagsUntilItReturns)
{
    auto p = placed("p");
    p->invalidate("data");
    p->removeFromParent();
    frame();
    EXPECT_EQ(p->draws, 0);
    EXPECT_TRUE(p->isInvalid("data"));
    p->invalidate("size"); // still off the stage: not queued
    EXPECT_EQ(queue().pendingCount(), 0u);
    stage->addChild(p);
    frame();
    EXPECT_EQ(p->seen, (std::vector<std::string>{"size,data"}));
}

TEST_F(Validation, AControlAddedDuringThePassIsDrawnInIt)
{
    auto host = placed("host");
    auto late = probe("late");
    host->onDraw = [&](Probe&) { host->addChild(late); };
    host->invalidate("layout");
    frame();
    EXPECT_EQ(late->draws, 1);
}

TEST_F(Validation, TheQueueJoinsTheCurrentJugglerOnceAndFollowsANewOne)
{
    auto p = placed("p");
    EXPECT_TRUE(juggler->contains(&queue()));
    auto second = base::make<engine::animation::Juggler>();
    kit::core::CurrentEngine::use(stage, second);
    p->invalidate("data");
    EXPECT_TRUE(second->contains(&queue()));
    EXPECT_TRUE(juggler->contains(&queue())); // it never leaves
    second->advanceTime(0.016);
    EXPECT_EQ(p->draws, 1);
}

TEST_F(Validation, ADrawThatThrowsLeavesTheQueueAndTheControlWorking)
{
    auto bad = placed("bad");
    auto good = placed("good");
    bad->onDraw = [](Probe&) { throw std::runtime_error("draw failed"); };
    bad->invalidate("data");
    good->invalidate("data");
    EXPECT_THROW(frame(), std::runtime_error);
    EXPECT_FALSE(queue().isValidating());
    EXPECT_FALSE(bad->isInvalid());
    EXPECT_EQ(good->draws, 0);
    frame(); // the untried control gets its turn
    EXPECT_EQ(good->draws, 1);

    bad->onDraw = nullptr;
    bad->invalidate("state"); // queued again, not stuck as "invalid already"
    frame();
    EXPECT_EQ(bad->seen.back(), "state");
}

TEST_F(Validation, AContainerWhoseDrawThrowsLeavesItsQueuedDescendantsTheirTurns)
{
    // Queued before the container, the descendants take their turns after it: its throw must not
    // cost them theirs (an invalid control that is not queued would never be queued again).
    Log log;
    auto parent = placed("parent", &log);
    auto child = probe("child", &log);
    auto other = probe("other", &log);
    parent->addChild(child);
    parent->addChild(other);
    frame();
    log.clear();
    parent->onDraw = [](Probe&) { throw std::runtime_error("draw failed"); };
    child->invalidate("data");
    other->invalidate("data");
    parent->invalidate("data");
    EXPECT_THROW(frame(), std::runtime_error);
    EXPECT_EQ(log, (Log{"parent"}));
    EXPECT_EQ(queue().pendingCount(), 2u);
    parent->onDraw = nullptr;
    frame();
    EXPECT_EQ(log, (Log{"parent", "child", "other"}));
    EXPECT_FALSE(child->isInvalid());
    EXPECT_FALSE(other->isInvalid());
}
