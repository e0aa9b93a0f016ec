// Linked into every program that is built with AddressSanitizer, so that its leak check reports
// the game's leaks and not the system's.

extern "C" {

/// Keeps the GL driver loaded. What its globals hold would look lost once they were unmapped.
int dlclose(void* /*library*/) {
    return 0;
}

/// SDL opens the session bus with its video, and the bus library keeps a buffer to the end.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// A program's own output stays all that it prints.
const char* __lsan_default_options() {
    return "print_suppressions=0";
}

}  // extern "C"
