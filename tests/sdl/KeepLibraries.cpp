// SDL loads graphics and sound libraries at run time and unloads them when
// it stops. Once unloaded, what they allocated for themselves looks lost to
// the leak checker, with no name to tell it by. In the tests they stay
// loaded, so only our own leaks are reported.
extern "C" int dlclose(void*) {
    return 0;
}
