// The sanitizer build of the web tests: Qt WebEngine's own code frees some of its objects through a
// delete of another size than it allocated them with, which the sanitizer would stop on. Our code
// is still checked for it in every other test program.
extern "C" const char *__asan_default_options();

extern "C" const char *__asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
