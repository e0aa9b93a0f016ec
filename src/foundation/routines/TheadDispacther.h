#pragma once

#include <functional>

#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

/// The permanent component on which to run routines that must outlive the scene that asked for
/// them.
class TheadDispacther : public SingletonComponent<TheadDispacther> {
public:
    /// Starts the routine at once, beside any others, and calls `onFinish` after its end. Main
    /// thread only.
    void RegisterRoutione(Routine routine, std::function<void()> onFinish = nullptr);

private:
    static Routine WorkRoutine(Routine routine, std::function<void()> onFinish);
};

}  // namespace Kovra
