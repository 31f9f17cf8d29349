#pragma once
// The row of every guild event list (the donation page, the finger-guessing record, the guild
// challenge screens): one row of FamilyDataManager::getEventsInfoList, its line split at "&&" into
// the sentence (_infoTf) and the age (_timeTf) beside it. A row with `zhanji` 1 (the record
// pop-ups' lists) is black, its sentence at x 2 u and the row StageWidth - 60 u wide; any other is
// near-white and stage-wide. The text fields are made with the first row, their colour fixed from
// it; every row is flattened once its texts are set.
#include "qz/ui/components/QzListRender.h"

#include <memory>

namespace engine::text {
class TextField;
}

namespace qz::ui::displays::family {

class FamilyEventsInfoRender : public components::QzListRender {
public:
    FamilyEventsInfoRender();

    // A null row leaves the row as it is.
    using QzListRender::setData;
    void setData(const base::Value& value) override;

    double width() const override;
    // The sentence field's height; 45 u before the first row.
    double height() const override;
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& infoTf() const { return _infoTf; }
    const std::shared_ptr<engine::text::TextField>& timeTf() const { return _timeTf; }

protected:
    void applyData() override;

private:
    bool zhanji() const;

    std::shared_ptr<engine::text::TextField> _infoTf;
    std::shared_ptr<engine::text::TextField> _timeTf;
};

} // namespace qz::ui::displays::family
