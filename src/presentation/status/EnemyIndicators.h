#pragma once

#include "presentation/badges/CountBadgeUI.h"

namespace Kovra {

class EnemyManager;

/// Shows how many Zevirs are alive.
class EnemyCountBadgeUI : public CountBadgeUI {
public:
    int GetCount() override;

    /// Found on first use.
    Ref<Kovra::EnemyManager> EnemyManager;
};

/// Shows its object's image while a Zevir is alive, and the stock objects while none is.
class EnemyCounterShutterUI : public Component {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<SceneObject>>& StockList() const { return _stockList; }
    void ShowStockObject(bool show) const;

    Ref<Image> ShutterImage;
    /// Found on first use.
    Ref<Kovra::EnemyManager> EnemyManager;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Ref<SceneObject>> _stockList;
    /// As it is after the start.
    bool _isShut = true;
};

}  // namespace Kovra
