#pragma once

#include "drive/Driver.h"
#include "foundation/application/Main.h"
#include "foundation/time/WallClock.h"
#include "support/EngineTest.h"

namespace Kovra {

/// The whole application on an empty scene, restartable on the same data folder.
class ApplicationTest : public LoggedTest {
protected:
    ~ApplicationTest() override { WallClock::SetSource(nullptr); }

    /// Starts the application, ending an earlier run first.
    Main& Launch() {
        Game.reset();
        Options.Scene = "Empty";
        Options.DataFolder = Data.Path();
        Game.emplace(Options);
        return *Main::Instance();
    }

    TemporaryFolder Data;
    DriverOptions Options;
    std::optional<Driver> Game;
};

}  // namespace Kovra
