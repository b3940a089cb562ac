#include "platform/desktop/desktop.h"

#include "platform/desktop/browser_sign_in.h"
#include "platform/desktop/crash_file.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/file_gallery.h"
#include "platform/desktop/input_method_keyboard.h"
#include "platform/desktop/key_store.h"
#include "platform/desktop/link_client.h"
#include "platform/desktop/linux_system.h"
#include "platform/desktop/local_push.h"
#include "platform/desktop/network_http.h"
#include "platform/desktop/no_apple_sign_in.h"
#include "platform/desktop/package_installer.h"
#include "platform/desktop/page_window.h"
#include "platform/desktop/preference_file.h"
#include "platform/desktop/sound_effects.h"
#include "platform/device/device.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <unistd.h>

namespace desktop {
namespace {

/// Web fonts are compressed, and are unpacked again each time a face is opened, once for each thread that draws text:
/// about 10 ms for the icons on each. Where a desktop has both forms of a font, the plain one is chosen, which it
/// would not do by itself. Must run before the fonts are first looked up.
void preferUnpackedFonts()
{
    static constexpr char rule[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><selectfont><rejectfont><glob>*.woff</glob><glob>*.woff2</glob></rejectfont></selectfont></fontconfig>)";
    FcConfig* config = FcInitLoadConfig();
    if (!config)
        return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rule), FcFalse) != FcFalse
        && FcConfigBuildFonts(config) != FcFalse)
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

bool canOpen(const QString& path)
{
    const int device = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (device < 0)
        return false;
    ::close(device);
    return true;
}

/// On a machine whose OpenGL is drawn by the processor, Qt Quick's own software renderer starts sooner, holds less
/// memory and draws for less: the rasteriser compiles shaders and keeps a GL context and its drivers for nothing.
void chooseRenderer()
{
    for (const char* chosen : {"QT_QUICK_BACKEND", "QMLSCENE_DEVICE", "QSG_RHI_BACKEND"})
        if (qEnvironmentVariableIsSet(chosen))
            return;
    if (openGlDrawsInSoftware(QProcessEnvironment::systemEnvironment()))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace

bool openGlDrawsInSoftware(const QProcessEnvironment& environment, const QString& devices)
{
    const QString forced = environment.value("LIBGL_ALWAYS_SOFTWARE");
    if (!forced.isEmpty() && forced != "0" && forced.compare("false", Qt::CaseInsensitive) != 0)
        return true;
    static const QStringList rasterisers{"llvmpipe", "softpipe", "swrast", "swr"};
    if (rasterisers.contains(environment.value("GALLIUM_DRIVER").toLower()))
        return true;
    if (canOpen(devices + "/nvidiactl"))
        return false;
    const QDir graphics(devices + "/dri");
    return std::ranges::none_of(graphics.entryList({"renderD*"}, QDir::System | QDir::Files),
                                [&](const QString& node) { return canOpen(graphics.filePath(node)); });
}

void prepareProcess()
{
    // Web pages are shown by a process of their own, so this one asks for no GL context shared with the browser engine:
    // that would cost a GL context and its drivers before the first frame, even with the software renderer.
    qmlRegisterType<PageWindow>("Vornik.Desktop", 1, 0, "PageWindow");
    preferUnpackedFonts();
    // The C library gives each thread that allocates a heap of its own, up to eight for each core, and keeps what a
    // thread frees in that heap. The render thread, the graphics driver's threads and those that paint or read
    // pictures then left 30 to 40 MB more after a few sign-ins, and more after each one. Two heaps keep it flat.
    mallopt(M_ARENA_MAX, 2);
    // With two heaps, the pool's threads share one with the GUI thread. What a thread frees in small blocks waits in
    // the heap's quick lists until the next large block is asked for, which then sorts them all: after a pool thread
    // had read a reply of 10,000 matches, the GUI thread's next text layout did so for 3 to 7 ms of a frame. Freed
    // blocks are sorted as they are freed instead; the thread's own cache still takes most of them.
    mallopt(M_MXFAST, 0);
    chooseRenderer();
}

void preparePageProcess()
{
    // The browser engine is loaded with the first page, too late to ask for this itself.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Its sandbox refuses to start for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

struct Desktop::Adapters {
    explicit Adapters(Options given)
        : options(std::move(given))
    {
    }

    const Options options;
    const DataFolder folder = DataFolder::create(options.dataFolder);

    LinuxSystem system{folder, options.launchLink, options.linkSocket};
    InputMethodKeyboard keyboard;
    NetworkHttp http{options.apiBase};
    PreferenceFile preferences{folder.file("preferences.ini")};
    KeyStore credentials{folder.id()};
    FileGallery gallery;
    SoundEffects audio;
    BrowserSignIn google{
        http,
        system,
        {options.googleClientId, options.googleAuthorizeUrl, options.googleTokenUrl, options.googleUserInfoUrl}};
    NoAppleSignIn apple;
    LocalPush push{folder.file("push-token")};
    CrashFile crashReports{folder.file("crashes.log")};
    LinkClient links{http, system, options.linkBase};
    PackageInstaller installer{options.signingCertificateSha256};

    device::Device device{system, keyboard, http, preferences,  credentials, gallery,  audio,
                          google, apple,    push, crashReports, links,       installer};
};

Desktop::Desktop(const Options& options)
    : _adapters(std::make_unique<Adapters>(options))
{
}

Desktop::~Desktop() = default;

device::Device& Desktop::device()
{
    return _adapters->device;
}

} // namespace desktop
