#include "platform/desktop/desktop.h"
#include "platform/ui/application.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Qt and the font libraries keep their caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libQt6Qml\nleak:libQt6Quick\nleak:libQt6WebEngine\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// The browser engine deletes some of its objects with another size, and the leak check trips over the thread-local
// storage of libraries that are loaded late.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The gallery pictures a real window, on the platform and renderer that the app would get there.
    if (qEnvironmentVariableIsEmpty("VORNIK_GALLERY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    qputenv("LC_ALL", "C.UTF-8");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    desktop::prepareProcess();
    // The journeys show pages in this process.
    desktop::preparePageProcess();
    const ui::Application application(argc, argv);
    return RUN_ALL_TESTS();
}
