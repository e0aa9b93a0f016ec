#pragma once

#include "actors/status/ActorStatusBuff.h"
#include "engine/core/Ref.h"

namespace Kovra {

/// A buff that shows a copy of an effect template on its actor from its start to its end.
class ActorStatusBuffWithEffect : public ActorStatusBuff {
public:
    ActorStatusBuffWithEffect() = default;
    ActorStatusBuffWithEffect(BuffType type, bool autoUpdate, std::shared_ptr<Template> effect,
                              const void* creator = nullptr, std::any optionParam = {});
    ActorStatusBuffWithEffect(BuffType type, std::shared_ptr<Template> effect, float time,
                              const void* creator = nullptr, std::any optionParam = {});
    ActorStatusBuffWithEffect(BuffType type, std::shared_ptr<Template> effect, int number,
                              const void* creator = nullptr, std::any optionParam = {});

    void Start(IActor* parentActor) override;
    void End() override;
    std::shared_ptr<ActorStatusBuff> Clone() const override;
    /// Throws unless `src` is an effect buff too.
    void Copy(const ActorStatusBuff& src) override;

private:
    std::shared_ptr<Template> _effectOriginalObject;
    Ref<SceneObject> _effectObject;
};

}  // namespace Kovra
