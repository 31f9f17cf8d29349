#pragma once
// Stand-in for the usage-analytics extension, reached through `manager()`. It records each start
// (`calls()`: the application key only as its mark, NativeCall::secret) and sends nothing anywhere.
#include "base/Object.h"
#include "platform/native/NativeCall.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AnalyticsNativeExtension : public base::Object {
    struct Key {
        explicit Key() = default;
    };

public:
    explicit AnalyticsNativeExtension(Key);

    static const std::shared_ptr<AnalyticsNativeExtension>& manager();
    // Tests: forget the instance and its records.
    static void resetForTests();

    void startWithAppKeyAndReportPolicyAndChannelId(const std::string& appkey, std::int32_t reportpolicy,
                                                    const std::string& channelId);

    const std::vector<NativeCall>& calls() const { return calls_; }

private:
    std::vector<NativeCall> calls_;
};

} // namespace platform
