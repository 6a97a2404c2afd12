// The checker's defaults in the sanitized build. Each program carries them itself, since the checker's own library
// comes before ours and would answer first. Options given in ASAN_OPTIONS come after these and win.

// The graphics driver loads its shader compiler at run time, and the checker's record of that library's thread-local
// blocks goes wrong: the leak check at exit then reads from a bad address and gives up, failing a program that
// leaked nothing. Without following those blocks the check still sees our own thread-locals, which live in the
// libraries loaded at start.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
