#pragma once

#include "engine/core/Component.h"

namespace Kovra::Debug::StageEditor {

/// A page of settings that is shown while its tab is on. Every page is active until it starts, so
/// that the editor, which starts first, finds the controls of them all.
class TabPage : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Toggle> _tab;
};

}  // namespace Kovra::Debug::StageEditor
