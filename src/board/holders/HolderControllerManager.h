#pragma once

#include <vector>

#include "board/holders/HolderController.h"

namespace Kovra {

/// Makes one side's slots when it starts, and refills them in row order, so that slots which
/// share a bag always draw from it in the same order.
class HolderControllerManager : public Component {
public:
    /// One slot to make: a copy of an inactive original, under `Parent`.
    struct HolderControllerData {
        Ref<HolderController> OriginalObject;
        Kovra::HolderID HolderID = Kovra::HolderID::None;
        Ref<SceneObject> Parent;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    PlayerType UserType() const { return _userType; }
    /// False where the game decides which slots the side has.
    bool StartUpActivateHolderController() const { return _startUpActivateHolderController; }

    /// Switches on the slots of one ID, or all of them for `HolderID::None`.
    void ActiveHolder(HolderID activeHolderID);
    Ref<HolderController> GetHolderControllerFromID(HolderID id) const;

    /// Fills `list` with the slots that are a `T`, in row order; false when there is none.
    template <class T>
    bool GetControllers(std::vector<Ref<T>>& list) const {
        list.clear();
        for (const auto& slot : _holderControllerList) {
            if (const Ref<T> match = slot.template As<T>()) list.push_back(match);
        }
        return !list.empty();
    }

protected:
    void Start() override;
    void Update() override;

private:
    PlayerType _userType = PlayerType::Unknown;
    bool _startUpActivateHolderController = true;
    std::vector<Ref<HolderController>> _holderControllerList;
    std::vector<HolderControllerData> _holderControlDataList;
};

}  // namespace Kovra
