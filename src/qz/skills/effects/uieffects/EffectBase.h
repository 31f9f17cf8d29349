#pragma once
// The base of the keyed interface effects: one clip, resources/effects/uieffects/NAME-clipData.xml
// over its image NAME.ctf (NAME the catalogue's resource name of the effect's key), loaded by the
// effect's set and built anew at every start. The clip's placement, scales, frame rate and
// looping, and the content that replaces its named parts, are read at each build from the
// overridable properties below; the defaults play once at 12 frames per second, centred on the
// stage and scaled by uiScale.
//
//   effect = EffectFactory::createEffect(key, data, res);   // data as the key list gives it
//   ... load effect->resNeedVec() into res ...
//   effect->setContainer(layer);  effect->start();          // the set does all this
//
// A clip that cannot be built (its files not loaded, refused by the importer) is traced and the
// started effect ends on the next frame, reporting as usual.
#include "qz/skills/base/SkillBaseOneAni.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qz::skills::effects::uieffects {

class EffectBase : public qz::skills::base::SkillBaseOneAni {
public:
    EffectBase(::base::Value data, std::shared_ptr<qz::skills::battle::BattleRes> battleRes);
    ~EffectBase() override;

    // The image, then the clip data.
    Needs resNeedVec() override;
    void createMC() override;
    // Shows that frame of the clip and stops there; nothing without a clip.
    virtual void gotoAndStop(std::int32_t frame);

    virtual double mcScaleX() const { return scale(); }
    virtual double mcScaleY() const { return scale(); }
    virtual double scale() const;
    virtual double positionX() const;
    virtual double positionY() const;
    // Display objects by the name of the clip part they replace; null for none.
    virtual ::base::Value replaceObj() { return nullptr; }
    virtual ::base::Value scaleObj() const { return nullptr; }
    virtual std::int32_t frameRate() const { return 12; }
    virtual bool loop() const { return false; }
    virtual std::shared_ptr<::base::ByteArray> getResBmdOrCtf() const;
    virtual std::shared_ptr<tarvix::XmlElement> getResXml() const;
    virtual std::string PNGResUrl() const;
    virtual std::string XMLResUrl() const;
    virtual std::string effectName() const;
    virtual std::int32_t effectKey() const { return 0; }

    const ::base::Value& data() const { return _data; }

protected:
    // Starts as the base does, then lets go of the container: the clip and the backdrop are its
    // children now, and the set lends the container again at the next start.
    void startProcess() override;

    ::base::Value _data;
};

} // namespace qz::skills::effects::uieffects
