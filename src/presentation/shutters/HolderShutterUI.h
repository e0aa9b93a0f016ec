#pragma once

#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

/// The cover over a slot. Its image's fill shows how near the slot is to being usable, and is
/// hidden once it is. Subclasses say what the slot waits for.
class HolderShutterUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Whether the slot may be refilled and taken from. Closed until the first update.
    virtual bool IsOpen() const { return _isOpen; }
    virtual void SetIsOpen(bool isOpen) { _isOpen = isOpen; }
    /// From 0, just closed, to 1, open.
    virtual float GetShutterOpenRate() const { return 1; }

    /// The image on its own object, if any.
    Ref<Engine::Image> Image() const { return _image; }

    /// The side whose state it shows; set by the slot.
    PlayerType UserType = PlayerType::Unknown;
    /// The fill shrinks as the slot opens, instead of growing.
    bool IsInverseFillAmount = false;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Engine::Image> _image;
    bool _isOpen = false;
};

/// A shutter that is opened and closed from outside.
class ControllableShutterUI : public HolderShutterUI {
public:
    void Describe(Fields& fields) override;
    bool IsOpen() const override { return _isOpen; }
    void SetIsOpen(bool isOpen) override { _isOpen = isOpen; }
    float GetShutterOpenRate() const override { return _isOpen ? 1 : 0; }

private:
    bool _isOpen = false;
};

}  // namespace Kovra
