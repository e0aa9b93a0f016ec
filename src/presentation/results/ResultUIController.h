#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

class Timer;

/// Reveals the widgets of a result screen group by group. A touch cuts a step short.
class ResultUIController : public Component {
public:
    /// One step: the objects that appear together.
    struct UITemplates {
        /// Seconds until the next step, and the length of its texts' counts.
        float WaitTime = 0;
        std::vector<Ref<SceneObject>> UiTemplateList;
        /// Whether a touch also makes its texts and meters jump to their ends.
        bool IsEnableSkip = true;

        void Describe(Fields& fields);
    };

    /// Nothing acts on these two.
    bool IsAutoStart = false;
    bool IsSkip = false;
    /// Seconds in the running step.
    float CurrentTime = -1;
    bool IsEnd = false;

    void Describe(Fields& fields) override;

    /// Starts from the first step. The caller steps the clock, and keeps it until the end.
    void AnimationStart(const Timer& timer);
    /// Null when there is no such step; the two below then do nothing.
    const UITemplates* GetUITemplates(int index) const;
    void SetStartPlay(int index);
    void TrySkip(int index);

protected:
    void Update() override;

private:
    std::vector<UITemplates> _uiTemplatesList;
    const Timer* _timer = nullptr;
    int _currentPlayTemplatesIndex = -1;
};

}  // namespace Kovra
