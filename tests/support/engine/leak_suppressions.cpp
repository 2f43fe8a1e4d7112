// What the leak sanitizer is to overlook: fontconfig keeps its configuration until the process
// ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
