#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "foundation/collections/ExtraData.h"
#include "foundation/scenes/SceneType.h"

namespace Kovra {

/// What one scene hands to the next, under text keys. A value is read back as exactly the type it
/// was stored as; a record travels as a `std::shared_ptr` to its own class.
class ScenePacket {
public:
    explicit ScenePacket(SceneType prevScene, std::vector<SceneType> subScenes = {})
        : PrevMainScene(prevScene), PrevSubScenes(std::move(subScenes)) {}

    /// The scene that made the packet.
    SceneType PrevMainScene;
    std::vector<SceneType> PrevSubScenes;

    void SetPrameter(std::string_view name, std::any value) {
        _values.SetExtraData(name, std::move(value));
    }

    /// Returns whether the key is present.
    bool GetPrameter(std::any& value, std::string_view name) const {
        return _values.GetExtraData(value, name);
    }

    /// The same for a typed value. Throws when the key holds another type.
    template <class T>
    bool GetParameter(T& value, std::string_view name) const {
        value = _values.GetExtraData<T>(name);
        return _values.HasExtraData(name);
    }

    /// Null when the key is absent or holds another type.
    template <class T>
    const T* Find(std::string_view name) const {
        return std::any_cast<T>(_values.Find(name));
    }

private:
    ExtraData _values;
};

}  // namespace Kovra
