// What the leak sanitizer is to overlook: fontconfig keeps its configuration until the process
// ends, and so does D-Bus what it set up for a video system that found no display.
// The sanitizer looks the function up by this name.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libfontconfig.so\n"
         "leak:libdbus-1.so\n";
}

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps tables in its globals, which the leak check takes for leaks once the driver
// is unloaded. Leaving libraries loaded needs no suppression that could hide a leak of ours.
extern "C" int dlclose(void*) { return 0; }
#endif
