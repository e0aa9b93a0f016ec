#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Kovra::Engine {

/// Raises `OnClick` when a finger lands on it and lifts on it.
class Button : public Selectable {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override;
    ControlKind Kind() const override { return ControlKind::Button; }
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Kovra::Engine
