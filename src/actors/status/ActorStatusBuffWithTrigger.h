#pragma once

#include <string>

#include "actors/status/ActorStatusBuff.h"
#include "engine/core/Ref.h"

namespace Kovra {

/// A buff that fires an animation trigger when it starts and another when it ends. Being
/// cancelled looks like ending: the cancel trigger is only kept. An empty name fires nothing.
class ActorStatusBuffWithTrigger : public ActorStatusBuff {
public:
    ActorStatusBuffWithTrigger() = default;
    ActorStatusBuffWithTrigger(BuffType type, bool autoUpdate, Ref<Animator> animator,
                               std::string startTrigger, std::string endTrigger,
                               const void* creator = nullptr, std::any optionParam = {});
    ActorStatusBuffWithTrigger(BuffType type, Ref<Animator> animator, std::string startTrigger,
                               std::string endTrigger, std::string cancelTrigger, float time,
                               const void* creator = nullptr, std::any optionParam = {});
    ActorStatusBuffWithTrigger(BuffType type, Ref<Animator> animator, std::string startTrigger,
                               std::string endTrigger, std::string cancelTrigger, int number,
                               const void* creator = nullptr, std::any optionParam = {});

    void Start(IActor* parentActor) override;
    void Cancel() override { Fire(_endTrigger); }
    void End() override { Fire(_endTrigger); }
    std::shared_ptr<ActorStatusBuff> Clone() const override;
    /// Throws unless `src` is a trigger buff too.
    void Copy(const ActorStatusBuff& src) override;

private:
    void Fire(const std::string& trigger) const;

    Ref<Animator> _animator;
    std::string _startTrigger;
    std::string _endTrigger;
    std::string _cancelTrigger;
};

}  // namespace Kovra
