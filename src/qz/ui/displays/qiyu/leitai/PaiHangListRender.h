#pragma once
// One fight of the arena ring's fight reports (LeitaiPaiHangWindow): the challenger on the left,
// the defender on the right, each with name and zone, level, head and rank number, "vs" between
// them, "win" over the winner's head and the watch button, which asks for the fight's replay
// (40/4 {reportId} as text) and closes the report window.
//
// The winner: the challenger when rank1 < rank2, else the defender; a rank1 of 0 gives the defender,
// then a rank2 of 0 the challenger (the last rule that applies decides).
//
// Row keys (LeitaiManager::getPaiHangListData): challenger and defender (PlayerSimpleInfo records
// or plain objects {sid, pid, name, level, faces}), rank1, rank2, reportId; poolid (0 when absent).
// Each record draws the whole row anew; the same record again changes nothing. It flattens 100 ms
// after it is drawn.
#include "qz/ui/displays/qiyu/leitai/RingRow.h"

#include <cstdint>
#include <memory>

namespace qz::ui::displays::qiyu::leitai {

class PaiHangListRender : public RingRow {
public:
    enum class Side { Challenger, Defender };
    // The side whose head gets the win mark for the two ranks.
    static Side winner(std::int32_t rank1, std::int32_t rank2);

    PaiHangListRender();
    ~PaiHangListRender() override;
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& name1() const { return _name1; }
    const std::shared_ptr<engine::text::TextField>& name2() const { return _name2; }
    const std::shared_ptr<components::QZIconLabel>& level1() const { return _level1; }
    const std::shared_ptr<components::QZIconLabel>& level2() const { return _level2; }
    const std::shared_ptr<engine::text::TextField>& rank1() const { return _rank1; }
    const std::shared_ptr<engine::text::TextField>& rank2() const { return _rank2; }
    const std::shared_ptr<components::QZCell>& cell1() const { return _cell_1; }
    const std::shared_ptr<components::QZCell>& cell2() const { return _cell_2; }
    const std::shared_ptr<engine::display::Image>& vsImg() const { return _vsImg; }
    const std::shared_ptr<engine::display::Image>& winImg() const { return _winImg; }

protected:
    void tapped() override;
    void applyData() override;
    void flattenHeads() override;

private:
    void clear();

    std::shared_ptr<engine::text::TextField> _name1;
    std::shared_ptr<engine::text::TextField> _name2;
    std::shared_ptr<components::QZIconLabel> _level1;
    std::shared_ptr<components::QZIconLabel> _level2;
    std::shared_ptr<components::QZCell> _cell_1;
    std::shared_ptr<components::QZCell> _cell_2;
    std::shared_ptr<engine::text::TextField> _rank1;
    std::shared_ptr<engine::text::TextField> _rank2;
    std::shared_ptr<engine::display::Image> _vsImg;
    std::shared_ptr<engine::display::Image> _winImg;
};

} // namespace qz::ui::displays::qiyu::leitai
