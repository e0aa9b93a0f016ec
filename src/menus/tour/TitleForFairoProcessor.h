#pragma once

#include "menus/title/TitleProcessor.h"

namespace Kovra {

/// The title of the tour. It drops the pending packet, so that every run begins at stage 1.
class TitleForFairoProcessor : public TitleProcessor {
public:
    using TitleProcessor::TitleProcessor;

    Routine ProcessStart() override;
    void ProcessUpdate() override;
    void InitUserData() override {}
};

}  // namespace Kovra
