#include "platform/desktop/desktop.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The browser engine deletes some of its objects with another size, and the leak check crashes now and then on the
// thread-local storage of a library that was loaded late.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

// The encoder that makes the tests' HEIC files leaks, and so does Qt's software renderer.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libx265\nleak:QSGTexture::QSGTexture";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    // No test may touch the key store, the speakers or the files of whoever runs it.
    const QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8());
    qunsetenv("PULSE_SERVER");
    qputenv("LC_ALL", "C.UTF-8");

    if (argc > 1 && argv[1] == std::string_view("--on-a-desktop")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    }

    desktop::prepareProcess();
    // One test shows the page in this process, as the page process does.
    desktop::preparePageProcess();
    const QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
