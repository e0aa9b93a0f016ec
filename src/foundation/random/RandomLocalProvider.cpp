/*
 * Keeps one generator for each thread, found by a serial number, plus one common generator.
 * Seeding raises a count, and a thread whose slot holds an older count gets a fresh generator at
 * its next request.
 */
#include "foundation/random/RandomLocalProvider.h"

#include <atomic>

#include <pthread.h>

#include "engine/core/Error.h"

namespace Kovra {
namespace {

// The system reuses the id of an ended thread, which would hand a new thread a half-used stream.
int ThreadSerial() {
    static std::atomic<int> next;
    thread_local const int serial = next++;
    return serial;
}

std::string ThreadName() {
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

}  // namespace

RandomLocalProvider::RandomLocalProvider(GeneratorType type, std::uint64_t seed) {
    CreateLocalRandom(type, seed);
}

void RandomLocalProvider::CreateLocalRandom(GeneratorType type, std::uint64_t seed) {
    const std::lock_guard lock(_mutex);
    _type = type;
    _seed = seed;
    Restart();
}

IRandom& RandomLocalProvider::GetThreadRandom() {
    const std::string name = ThreadName();
    const std::lock_guard lock(_mutex);
    RequireSeeded();

    ThreadSlot& slot = _threads[ThreadSerial()];
    // A new slot has seeding 0 while a seeded provider has counted past it, so the name check
    // skips it and the next line fills it. After a rename, Restart raises the count, and that line
    // replaces this slot too.
    if (slot.seeding == _seeding && slot.threadName != name) Restart();
    if (slot.seeding != _seeding) slot = {name, _type(_seed), _seeding};
    return *slot.random;
}

IRandom& RandomLocalProvider::GetRandom() {
    RequireSeeded();
    return *_random;
}

void RandomLocalProvider::RequireSeeded() const {
    if (!_type) throw Error("A random provider was asked for a generator before it was seeded");
}

// Callers hold the mutex. The common generator is replaced at once, the threads' own ones later.
void RandomLocalProvider::Restart() {
    _random = _type(_seed);
    ++_seeding;
}

}  // namespace Kovra
