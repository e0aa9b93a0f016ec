#pragma once

#include <vector>

#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

/// A play scene's tuning of the metaballs for each size of board.
class MetaBallParamterManager : public SingletonComponent<MetaBallParamterManager> {
public:
    struct Paramter {
        float DrawColorscale = 0.1f;
        float Sensitive = 3;
        float Length = 0;
        float Intensity = 1;
        int BlurDownsample = 1;
        float BlurSize = 3;
        int BlurIterations = 2;

        void Describe(Fields& fields);
    };

    struct ResolutionParamter {
        /// Cells along the board's longer side.
        int Resolution = 5;
        MetaBallParamterManager::Paramter Paramter;

        void Describe(Fields& fields);
    };

    /// The scene's tuning for the board in play; null when any of the three is missing.
    static const Paramter* Current();

    void Describe(Fields& fields) override;

    const Paramter* GetCurrentResolutionParamter() const;
    const Paramter* GetParamter(int resolution) const;

protected:
    /// It goes with its scene.
    void Awake() override { SetInstance(this); }

private:
    std::vector<ResolutionParamter> _resolutionParamterList;
};

}  // namespace Kovra
