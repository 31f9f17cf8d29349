#pragma once
// The commonest animation: one movie clip, built by the family's createMC when the skill starts,
// played on the engine's juggler over the container, ending the skill when it passes its last
// frame. A later start builds a new clip.
//
// A createMC that builds nothing leaves the skill running until its owner stops it (a skill
// without a resource set). One that cannot build its clip from what was loaded (clip data or image
// missing, the clip refused, no picture to place it at) calls clipFailed: the failure is traced
// with the class and the key, and the skill ends on the next frame, calling back once as usual.
#include "qz/skills/base/SkillBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base {
class ByteArray;
class Value;
} // namespace base
namespace engine::animation {
class DelayedCall;
}
namespace engine::events {
class Event;
}
namespace tarvix {
class ConvertedMovieClip;
class XmlElement;
} // namespace tarvix

namespace qz::skills::base {

class SkillBaseOneAni : public SkillBase {
public:
    SkillBaseOneAni();
    ~SkillBaseOneAni() override;

    // Builds `mc`; nothing here.
    virtual void createMC() {}

    const std::shared_ptr<tarvix::ConvertedMovieClip>& clip() const { return mc; }

protected:
    void startProcess() override;
    void stopProcess() override;
    virtual void handlerMCComplete(engine::events::Event* event);

    // The clip cannot be made: traced, and the started skill ends on the next frame.
    void clipFailed(const std::string& key, const std::string& why);
    bool failed() const { return failed_; }

    std::shared_ptr<tarvix::ConvertedMovieClip> mc;

private:
    bool failed_ = false;
};

} // namespace qz::skills::base
