#pragma once
// The damage boosts one action lays on its own team: the clip "guwu" once over every boosted
// member's picture (50 u right of and below it), all started together; the first clip to pass its
// last frame ends it. The round player appends each boosted position and its picture in step
// (MultiBuffCalls); a list without any (only stuns in the action's buff list) ends on the next
// frame, traced, as does one whose clips cannot be made. Nothing is hidden, and every listed
// picture is shown at the end.
#include "qz/skills/base/MultiBuffCalls.h"
#include "qz/skills/base/SkillBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::events {
class Event;
}

namespace qz::skills::multiSmart {

class SkillMultiBuff : public qz::skills::base::SkillBase, public qz::skills::base::MultiBuffCalls {
public:
    static constexpr std::int32_t SKILL_ID = 21019996;

    SkillMultiBuff();
    ~SkillMultiBuff() override;

    // (3, image), (2, clip data) of "guwu".
    Needs resNeedVec() override;
    std::int32_t skillType() const override;
    void addBuff(std::int32_t pos) override { _posList.push_back(pos); }
    void addCell(std::shared_ptr<engine::display::DisplayObject> cell) override
    {
        _cellList.push_back(std::move(cell));
    }
    // Also lets go of the listed pictures.
    void dispose() override;

    const std::vector<std::int32_t>& posList() const { return _posList; }
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& cellList() const { return _cellList; }
    const std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>>& effectList() const { return _effectList; }

protected:
    virtual void createMC();
    void startProcess() override;
    void stopProcess() override;
    virtual void handlerMCComplete(engine::events::Event* event);

    virtual std::string buffResKey() const { return "guwu"; }
    virtual std::string XMLResUrl() const;
    virtual std::string PNGResUrl() const;

    std::vector<std::int32_t> _posList;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _cellList;
    std::vector<std::shared_ptr<tarvix::ConvertedMovieClip>> _effectList;

private:
    bool made_ = false;
};

} // namespace qz::skills::multiSmart
