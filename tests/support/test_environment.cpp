// What ctest gives a window test, set here before main() when the caller has not set it, so that
// the test binary also runs on its own, under a debugger or from an IDE: the offscreen platform on
// the desktop's screen of tests/ui/screens/, and the fonts of tests/ui/fonts.conf, in which the
// measures of the window tests hold. Their working folder does not matter.
#include <cstdlib>

namespace {

const bool kEnvironment = [] {
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=" VIZORA_TEST_UI_DIR "/screens/desktop.json",
           0);
    setenv("FONTCONFIG_FILE", VIZORA_TEST_UI_DIR "/fonts.conf", 0);
    return true;
}();

}  // namespace
