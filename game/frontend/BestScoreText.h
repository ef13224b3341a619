#pragma once
// BestScoreText: shows a stored best score in the Text on its object, read at
// start from the preference `prefKey` ("TopScore", "TopScore_Retro",
// "BstScre"). With `padded` the number is shown like the stage displays, five
// digits with leading zeros ("00000"); without, as it is ("0").
#include <string>

#include "engine/core/component.h"
#include "engine/core/component_type.h"

namespace lilyhop {

class BestScoreText : public engine::Component {
  public:
    static constexpr const char* kTypeName = "BestScoreText";
    static void describe(engine::TypeBuilder<BestScoreText>& t) {
        t.field("prefKey", &BestScoreText::prefKey);
        t.field("padded", &BestScoreText::padded);
    }

    std::string prefKey;  // Editor: the best score's key
    bool padded = true;   // Editor: five digits with leading zeros

    void start() override;
};

}  // namespace lilyhop
