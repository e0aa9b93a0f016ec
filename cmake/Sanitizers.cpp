// Linked into every program that is built with a sanitizer, so that it reports the game's faults
// and not the system's.

extern "C" {

/// Keeps the GL driver loaded. What its globals hold would look lost once they were unmapped, and a
/// report on it could no longer name it.
int dlclose(void* /*library*/) {
    return 0;
}

/// SDL opens the session bus with its video, and the bus library keeps a buffer to the end.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// The software GL driver runs threads of its own that were built without the sanitizer, so what
/// they lock and free looks unordered to it.
const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\nmutex:swrast_dri.so\n";
}

/// The runtime's record of the thread-local storage that libraries hand out on demand misreads
/// this C library's, and the leak check at the end of a program, such as the sound test's game,
/// then crashes on it. Without the record that storage is not searched for references.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

/// A program's own output stays all that it prints.
const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __tsan_default_options() {
    return "print_suppressions=0";
}

}  // extern "C"
