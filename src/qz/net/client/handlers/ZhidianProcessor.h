#pragma once
// Module 23, tutoring: visiting teachers tutor the members for a while; once a teacher's time has
// run out the player thanks the teacher, plainly or with extra gifts for double, and the members of
// the battle line-up gain experience.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>

namespace qz::net::client::listeners {
class IZhidianListener;
}

namespace qz::net::client::handlers {

class ZhidianProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY = 1;
    static constexpr std::int32_t ACT_GAIN = 2;

    ZhidianProcessor();

    std::weak_ptr<listeners::IZhidianListener> listener;

    // {}: the teachers present.
    void requestQuery();
    // {index, doubling}: the teacher's slot; non-zero doubling thanks with the extra gifts.
    void requestGain(std::int32_t index, std::int32_t doubling);

protected:
    void onInit() override;
};

} // namespace qz::net::client::handlers
