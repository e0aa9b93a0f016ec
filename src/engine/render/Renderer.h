#pragma once

#include <list>
#include <memory>

#include "engine/core/Component.h"

namespace Kovra::Engine {

class DrawList;

/// A component that is drawn while it is active and enabled. Renderers are drawn by rising
/// `SortingOrder`, then from far to near (falling z), then in the order they were made.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    int SortingOrder = 0;
    /// May be null, and may be shared with others.
    std::shared_ptr<Material> SharedMaterial;

    void Describe(Fields& fields) override;

    /// A material that is this renderer's alone: a copy of the shared one, or a plain one.
    Material& OwnMaterial();

    /// Null stands for the overlay, which is drawn after all cameras with the screen's pixels as
    /// its world. By default, true for every camera whose mask has the object's layer.
    virtual bool IsSeenBy(const Camera* camera) const;
    virtual void Draw(DrawList& list) = 0;

    /// Every renderer there is, whether active or not.
    static const std::list<Renderer*>& All();

private:
    std::list<Renderer*>::iterator _entry;
    std::shared_ptr<Material> _ownMaterial;
};

}  // namespace Kovra::Engine
