// Linked into every program of the sanitizer build. A graphics driver that is unloaded before the
// program ends takes its static data with it, and all that the data held would count as leaked.
extern "C" int dlclose(void*) { return 0; }

// The message bus library, which a real window brings in, keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
