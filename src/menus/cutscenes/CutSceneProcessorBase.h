#pragma once

#include <memory>

#include "engine/animation/TimelineDirector.h"
#include "foundation/scenes/ProcessorBase.h"

namespace Kovra {

/// The base of a cut scene's processor, which chooses the timeline and plays it.
class CutSceneProcessorBase : public ProcessorBase {
public:
    using ProcessorBase::ProcessorBase;

    /// Null when there is nothing to play.
    virtual std::shared_ptr<const Timeline> GetTimeline() { return nullptr; }
};

}  // namespace Kovra
