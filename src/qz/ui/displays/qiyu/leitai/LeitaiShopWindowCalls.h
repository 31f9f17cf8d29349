#pragma once
// The arena ring's shop pop-up as the ring's manager calls it: redraws itself from the manager's
// latest shop reply.
namespace qz::ui::displays::qiyu::leitai {

class LeitaiShopWindowCalls {
public:
    virtual ~LeitaiShopWindowCalls() = default;
    virtual void refesh() = 0;
};

} // namespace qz::ui::displays::qiyu::leitai
