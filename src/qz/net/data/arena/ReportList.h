#pragma once
// A list of recorded fights (the cross-server arena's reports, the arena ring's matches): who fought
// whom at which ranks, and the id that asks for each fight's replay.
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/Record.h"
#include "qz/net/data/player/PlayerSimpleInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::data::arena {

class ReportRecord : public Record<ReportRecord> {
public:
    std::shared_ptr<player::PlayerSimpleInfo> challenger = base::make<player::PlayerSimpleInfo>();
    std::shared_ptr<player::PlayerSimpleInfo> defender = base::make<player::PlayerSimpleInfo>();
    // The ranks shown with the challenger and the defender.
    std::int32_t rank1 = 0;
    std::int32_t rank2 = 0;
    // The key of the replay request.
    std::int32_t reportId = 0;

    QZ_FIELDS(challenger, defender, rank1, rank2, reportId);
};

class ReportList : public Record<ReportList> {
public:
    ArrayObj<ReportRecord> reports;
    // A text sent with the list.
    std::optional<std::string> info;

    QZ_FIELDS(reports, info);
};

} // namespace qz::net::data::arena
