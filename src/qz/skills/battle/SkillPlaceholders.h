#pragma once
// The stand-ins of the catalogue's animation classes until each is built: one per family, on the
// family's base and its "placeholder" clips, named after the class it stands in for and answering
// that class's skill type.
//   smart (1) and the follow-ups (9)   SkillBaseSmart, "placeholder"
//   full-screen single (2)             SkillBaseFullScreenDan, "placeholder"
//   full-screen group (3)              SkillBaseFullScreenQun, "placeholder_effect" and the rest
//   buff (4) and revival (7)           SkillBaseBuff, "placeholder"
//   multi-target (5), multi-buff (6),  a box labelled with the name over the acting cell (the stage
//   removal (8)                        centre without one) for 12 clip frames (one second)
// The wrappers' stand-in (SkillSmartGroup, SkillFullScreenGroup) plays the wrapped class at once
// and answers its type.
#include "qz/skills/base/MultiBuffCalls.h"
#include "qz/skills/base/SkillBase.h"
#include "qz/skills/base/SkillBaseBuff.h"
#include "qz/skills/base/SkillBaseFullScreenDan.h"
#include "qz/skills/base/SkillBaseFullScreenQun.h"
#include "qz/skills/base/SkillBaseSmart.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::animation {
class DelayedCall;
}
namespace qz::game::handlers {
class PlaceholderPanel;
}

namespace qz::skills::battle {

// The name of the class a placeholder stands in for.
class SkillPlaceholder {
public:
    explicit SkillPlaceholder(std::string name) : placeholderName_(std::move(name)) {}
    virtual ~SkillPlaceholder() = default;
    const std::string& placeholderName() const { return placeholderName_; }

private:
    std::string placeholderName_;
};

class PlaceholderSmart : public qz::skills::base::SkillBaseSmart, public SkillPlaceholder {
public:
    PlaceholderSmart(std::string name, std::int32_t type) : SkillPlaceholder(std::move(name)), type_(type) {}
    std::int32_t skillType() const override { return type_; }
    std::string reskey() const override { return "placeholder"; }

private:
    std::int32_t type_;
};

class PlaceholderDan : public qz::skills::base::SkillBaseFullScreenDan, public SkillPlaceholder {
public:
    explicit PlaceholderDan(std::string name);
    // The black ground is made when it starts: made without a GPU context.
    void start() override;

protected:
    std::string resKey() const override { return "placeholder"; }
};

class PlaceholderQun : public qz::skills::base::SkillBaseFullScreenQun, public SkillPlaceholder {
public:
    explicit PlaceholderQun(std::string name);
    void start() override;

protected:
    std::string resKey() const override { return "placeholder"; }
};

class PlaceholderBuff : public qz::skills::base::SkillBaseBuff, public SkillPlaceholder {
public:
    PlaceholderBuff(std::string name, std::int32_t type) : SkillPlaceholder(std::move(name)), type_(type) {}
    std::int32_t skillType() const override { return type_; }

protected:
    std::string buffResKey() const override { return "placeholder"; }

private:
    std::int32_t type_;
};

class PlaceholderBox : public qz::skills::base::SkillBase, public SkillPlaceholder {
public:
    static constexpr double SECONDS = 1.0; // 12 frames of a 12-frame clip

    PlaceholderBox(std::string name, std::int32_t type);
    ~PlaceholderBox() override;
    std::int32_t skillType() const override { return type_; }
    const std::shared_ptr<qz::game::handlers::PlaceholderPanel>& box() const { return box_; }

protected:
    void startProcess() override;
    void stopProcess() override;

private:
    void over();

    std::int32_t type_;
    std::shared_ptr<qz::game::handlers::PlaceholderPanel> box_;
    std::shared_ptr<engine::animation::DelayedCall> end_;
};

class PlaceholderMultiBuff : public PlaceholderBox, public qz::skills::base::MultiBuffCalls {
public:
    explicit PlaceholderMultiBuff(std::string name) : PlaceholderBox(std::move(name), 6) {}
    void addBuff(std::int32_t pos) override { buffs_.push_back(pos); }
    void addCell(std::shared_ptr<engine::display::DisplayObject> cell) override { cells_.push_back(std::move(cell)); }
    const std::vector<std::int32_t>& buffs() const { return buffs_; }
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& cells() const { return cells_; }
    void dispose() override;

private:
    std::vector<std::int32_t> buffs_;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> cells_;
};

// The wrappers' stand-in: the wrapped class's animation, given everything the wrapper was given
// when it is asked for its needs and when it starts; its end ends the wrapper.
class PlaceholderGroup : public qz::skills::base::SkillBase, public SkillPlaceholder {
public:
    PlaceholderGroup(std::string name, std::int32_t id);
    ~PlaceholderGroup() override;

    std::int32_t skillId() const { return id_; }
    const std::shared_ptr<qz::skills::base::SkillBase>& wrapped() const { return wrapped_; }
    std::int32_t skillType() const override;
    Needs resNeedVec() override;
    void dispose() override;

protected:
    void startProcess() override;
    void stopProcess() override;

private:
    void handOver();
    void wrappedStopped(const std::shared_ptr<qz::skills::base::SkillBase>& skill);

    std::int32_t id_;
    std::shared_ptr<qz::skills::base::SkillBase> wrapped_;
};

} // namespace qz::skills::battle
