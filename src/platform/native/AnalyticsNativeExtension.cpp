/*
 * Keeps one shared instance, made on first use, that appends each start request to a list for
 * later reading.
 */
#include "platform/native/AnalyticsNativeExtension.h"

namespace platform {

namespace {

std::shared_ptr<AnalyticsNativeExtension> gManager;

} // namespace

AnalyticsNativeExtension::AnalyticsNativeExtension(Key) {}

const std::shared_ptr<AnalyticsNativeExtension>& AnalyticsNativeExtension::manager()
{
    if (!gManager) gManager = base::make<AnalyticsNativeExtension>(Key{});
    return gManager;
}

void AnalyticsNativeExtension::resetForTests()
{
    // manager() hands out a reference to this very pointer, so a kept reference reads null from
    // here until the next manager() call; a copied pointer keeps the old instance and its records.
    gManager.reset();
}

void AnalyticsNativeExtension::startWithAppKeyAndReportPolicyAndChannelId(const std::string& appkey,
                                                                          std::int32_t reportpolicy,
                                                                          const std::string& channelId)
{
    calls_.push_back(
        NativeCall{"startWithAppKeyAndReportPolicyAndChannelId",
                   {base::Value(NativeCall::secret(appkey)), base::Value(reportpolicy), base::Value(channelId)}});
}

} // namespace platform
