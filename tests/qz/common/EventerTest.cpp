/*
 * Checks that the one Eventer is made on first request and calls its listeners by priority.
 */
#include "qz/common/Eventer.h"

#include "platform/Event.h"
#include "support/CommonServicesFixture.h"

#include <gtest/gtest.h>

using qz::common::Eventer;

namespace {

using EventerTest = CommonServicesTest;

TEST_F(EventerTest, OneInstanceCarriesEventsToItsListeners)
{
    // instance() only looks and never creates, so this must precede the first getInstance().
    EXPECT_EQ(Eventer::instance(), nullptr);
    Eventer& e = Eventer::getInstance();
    EXPECT_EQ(Eventer::instance(), &e);
    EXPECT_EQ(&Eventer::getInstance(), &e);

    std::vector<std::string> seen;
    e.addEventListener("PHPEvent.DATA_BACK", [&](platform::Event& ev) { seen.push_back("low " + ev.type()); });
    // Added second, but priority 5 puts it ahead of the default-priority listener.
    e.addEventListener("PHPEvent.DATA_BACK", [&](platform::Event& ev) { seen.push_back("high " + ev.type()); }, false, 5);
    platform::Event ev("PHPEvent.DATA_BACK");
    Eventer::getInstance().dispatchEvent(ev);
    EXPECT_EQ(seen, (std::vector<std::string>{"high PHPEvent.DATA_BACK", "low PHPEvent.DATA_BACK"}));
}

} // namespace
