/*
 * Gives three modules a checker each, all of which read the delivered record back as JSON and
 * abort the process when it is null or gives no JSON. The classes share nothing but the check
 * itself, and Road attaches each one to the listener field of its own processor.
 */
#pragma once
// The collection, technique and achievement modules' listeners in the reply-dispatch target: every
// record they are handed is read back as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IChengJiuListener.h"
#include "qz/net/client/listeners/ICollectListener.h"
#include "qz/net/client/listeners/IJueListener.h"
#include "qz/net/data/player/CollectRecords.h"
#include "qz/net/data/player/PlayerRecords.h"

#include <memory>

namespace reply_dispatch {

class CollectChecker final : public qz::net::client::listeners::ICollectListener {
public:
    using CollectData = qz::net::data::player::CollectData;

    // The three collection callbacks take the same CollectData type, so a change to that record
    // reaches all of them.
    void onRoleCollections(const std::shared_ptr<CollectData>& r) override { checkRecord(r); }
    void onSkillCollections(const std::shared_ptr<CollectData>& r) override { checkRecord(r); }
    void onEquipCollections(const std::shared_ptr<CollectData>& r) override { checkRecord(r); }
};

class JueChecker final : public qz::net::client::listeners::IJueListener {
public:
    using JueListData = qz::net::data::player::JueListData;
    using JueData = qz::net::data::player::JueData;

    // The list arrives in a record of its own type, while an upgrade delivers a single JueData.
    void onJueInfoList(const std::shared_ptr<JueListData>& r) override { checkRecord(r); }
    void onUpgradeJue(const std::shared_ptr<JueData>& r) override { checkRecord(r); }
};

class ChengJiuChecker final : public qz::net::client::listeners::IChengJiuListener {
public:
    using ChengJiuInfo = qz::net::data::player::ChengJiuInfo;

    void onUpdateOne(const std::shared_ptr<ChengJiuInfo>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
