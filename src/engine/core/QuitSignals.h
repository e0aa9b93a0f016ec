#pragma once

namespace Kovra::Engine::QuitSignals {

/// From now on, SIGHUP, SIGINT and SIGTERM (a terminal that closes, a key that interrupts, a
/// system that asks programs to end) only ask for a quit, which the program's loop then makes as
/// it does when the window is closed, so that what the quit saves is saved. A signal that was
/// ignored when the program started, as `nohup` and a shell's background jobs leave them, stays
/// ignored.
void Catch();

/// Whether one of them has come.
bool IsRequested();

/// A descriptor that becomes readable once a quit is requested, for a wait on other descriptors
/// that must end then.
int WakeDescriptor();

}  // namespace Kovra::Engine::QuitSignals
