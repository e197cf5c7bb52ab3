// Mesa and D-Bus leave memory behind at exit. Keeping Mesa loaded leaves its memory reachable, and D-Bus is named, so
// that the leak sanitizer still finds our own leaks. The build links this file into sanitized programs only.

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// NOLINTEND(bugprone-reserved-identifier)
