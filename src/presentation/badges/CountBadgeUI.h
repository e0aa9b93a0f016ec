#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// A number on a plate, the image of its own object, which grows to fit it.
class CountBadgeUI : public Component {
public:
    void Describe(Fields& fields) override;

    virtual int GetCount() { return 0; }
    Ref<Engine::Text> Text() const { return _text; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<Image> _image;
    Ref<Engine::Text> _text;
};

}  // namespace Kovra
