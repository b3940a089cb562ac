#include "desktop_test.h"
#include "socket_server.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>

/// These need a display and a session bus of their own, which ctest gives them.
class OnADesktop : public DesktopTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != "xcb")
            GTEST_SKIP() << "Run through ctest";
    }

    static bool isLoaded(const char* library) { return readFile("/proc/self/maps").contains(library); }
};

TEST_F(OnADesktop, TheKeyStoreKeepsATokenForEachDataFolder)
{
    Daemon keyring("gnome-keyring-daemon", {"--foreground", "--unlock", "--components=secrets"});
    keyring.write("password");
    keyring.closeWriteChannel();
    ASSERT_TRUE(eventually([] {
        return run("dbus-send", {"--print-reply", "--dest=org.freedesktop.DBus", "/", "org.freedesktop.DBus.ListNames"})
            .contains("org.freedesktop.secrets");
    }));

    EXPECT_EQ(storedToken(), "");
    device().credentials.setToken("");
    device().credentials.setToken("replaced");
    device().credentials.setToken("secret-token");
    restart();
    EXPECT_EQ(storedToken(), "secret-token");
    EXPECT_TRUE(QDir(options.dataFolder).isEmpty());

    const QString firstFolder = std::exchange(options.dataFolder, scratch.filePath("other"));
    restart();
    EXPECT_EQ(storedToken(), "");

    options.dataFolder = firstFolder;
    restart();
    device().credentials.setToken("");
    restart();
    EXPECT_EQ(storedToken(), "");
}

TEST_F(OnADesktop, APageShowsAndStaysOnTheWeb)
{
    SocketServer site;
    const auto page = [](const QByteArray& html) {
        return SocketServer::reply(200, "<link rel=icon href=data:,>" + html,
                                   "Content-Type: text/html\r\nSet-Cookie: citizen=1\r\n");
    };
    const auto link = [&](const QByteArray& attributes) {
        return page("<a " + attributes + " style='position:fixed;inset:0;background:lime'></a>");
    };

    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_FALSE(isLoaded("WebEngine"));

    std::optional<QSignalSpy> finished;
    const auto openPage = [&] {
        finished.reset();
        view.setSource({});
        view.setInitialProperties({{"address", QUrl(site.url("start"))}});
        // The page as the page process shows it.
        view.setSource(QUrl("qrc:/desktop/WebPage.qml"));
        finished.emplace(view.rootObject(), SIGNAL(pageFinished(QUrl)));
        return eventually([&] { return !finished->isEmpty() && view.grabWindow().pixelColor(200, 400) == Qt::green; });
    };
    const auto tap = [&] { QTest::mouseClick(&view, Qt::LeftButton); };

    site.answerWith({link("href=/consent target=_blank"), SocketServer::redirect(302, "/callback"), page("done")});
    ASSERT_TRUE(openPage());
    EXPECT_FALSE(view.rootObject()->property("loading").toBool());
    tap();
    ASSERT_TRUE(eventually([&] { return finished->size() == 2; }));
    EXPECT_EQ(finished->last()[0].toUrl().toString(), site.url("callback"));
    EXPECT_TRUE(site.requests.last().headers.contains("cookie"));

    site.answerWith({link("href=share://host/file")});
    QDesktopServices::setUrlHandler("share", this, "catchAddress");
    ASSERT_TRUE(openPage());
    EXPECT_FALSE(site.requests.last().headers.contains("cookie"));
    tap();
    QTest::qWait(500);
    QDesktopServices::unsetUrlHandler("share");
    EXPECT_TRUE(opened().isEmpty());

    writeFile(scratch.filePath("local.html"), "<body bgcolor=red>");
    view.rootObject()->setProperty("address", QUrl::fromLocalFile(scratch.filePath("local.html")));
    EXPECT_TRUE(eventually([&] { return view.grabWindow().pixelColor(200, 400) == Qt::white; }));
    EXPECT_EQ(finished->size(), 1);

    // The engine reports on its own start; only what is said of our page counts.
    warnings = warnings.filter("WebPage.qml");
}

TEST_F(OnADesktop, APageIsShownInTheWindowByAProcessOfItsOwn)
{
    SocketServer site;
    site.answerWith({SocketServer::reply(200, "<link rel=icon href=data:,><body style='background:lime'>",
                                         "Content-Type: text/html\r\n")});
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setInitialProperties({{"address", QUrl(site.url("start"))}});
    view.setSource(device().system.webViewComponent());
    QQuickItem* page = view.rootObject();
    ASSERT_TRUE(page);
    QSignalSpy finished(page, SIGNAL(pageFinished(QUrl)));
    EXPECT_TRUE(page->property("loading").toBool());

    // The page's window belongs to the other process, so only the screen shows it.
    const auto showsPage = [&] {
        const QRect box = view.geometry();
        return view.screen()->grabWindow(0, box.x(), box.y(), box.width(), box.height()).toImage().pixelColor(200, 400)
            == Qt::green;
    };
    ASSERT_TRUE(eventually([&] { return !finished.isEmpty() && showsPage(); }));
    EXPECT_EQ(finished[0][0].toUrl().toString(), site.url("start"));
    EXPECT_FALSE(page->property("loading").toBool());
    EXPECT_FALSE(isLoaded("WebEngine"));

    // Whatever covers the page takes its input, so the page gives way.
    page->setEnabled(false);
    EXPECT_TRUE(eventually([&] { return !showsPage(); }));
    page->setEnabled(true);
    EXPECT_TRUE(eventually(showsPage));

    view.setSource({});
    EXPECT_TRUE(eventually([] { return qApp->findChildren<QProcess*>().isEmpty(); }));
}

TEST_F(OnADesktop, SoundsAreHeardUnlessMuted)
{
    using Clip = device::Audio::Clip;
    device().audio.play(Clip::Click);
    settle();
    EXPECT_FALSE(isLoaded("Multimedia")) << "without a sound server";

    const Daemon server(
        "pulseaudio",
        {"-n", "--exit-idle-time=-1", "-L", "module-null-sink norewinds=1", "-L", "module-native-protocol-unix"});
    ASSERT_TRUE(eventually([] { return QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native"); }));
    Daemon microphone("parec", {"--device=null.monitor", "--latency-msec=20"});
    const auto hearsSound = [&] {
        QTest::qWait(300);
        const QByteArray samples = microphone.readAll();
        return samples.count('\0') < samples.size();
    };
    const auto fallsSilent = [&] { return eventually([&] { return !hearsSound(); }); };
    ASSERT_TRUE(microphone.waitForReadyRead());

    device::Audio& audio = device().audio;
    audio.play(Clip::Click);
    EXPECT_TRUE(eventually(hearsSound));
    EXPECT_TRUE(isLoaded("Multimedia"));
    EXPECT_TRUE(fallsSilent());

    audio.setMuted(Clip::Click, true);
    audio.play(Clip::Click);
    audio.setMuted(Clip::Click, false);
    audio.setMuted(Clip::HomeMusic, true);
    audio.play(Clip::HomeMusic);
    EXPECT_FALSE(hearsSound());

    audio.setMuted(Clip::HomeMusic, false);
    EXPECT_TRUE(eventually(hearsSound));
    audio.stop(Clip::HomeMusic);
    EXPECT_TRUE(fallsSilent());
    restart();
}
