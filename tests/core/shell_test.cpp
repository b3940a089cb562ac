#include "core/state/game_manager.h"
#include "core/util/utils.h"
#include "core/widgets/show_break_time.h"
#include "screen_fixture.h"

#include <QBuffer>
#include <QDir>

#include <thread>

namespace {

using ShellTest = ScreenTest;
using PictureTest = AppTest;

QByteArray pictureOf(Qt::GlobalColor colour)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(colour);
    QBuffer bytes;
    picture.save(&bytes, "PNG");
    return bytes.data();
}

TEST_F(ShellTest, APopupsActionRunsOnceAndDiesWithItsScreenOrTheNextPopup)
{
    int runs = 0;
    const auto ask = [&] {
        screen().confirm("Sure?", [&] { ++runs; });
        settle();
    };

    ask();
    tap("Button_Yes");
    EXPECT_EQ(runs, 1);

    ask();
    core::Screen::popup("");
    settle();
    EXPECT_EQ(popupText(), "An unexpected error occurred. Please try again.");
    EXPECT_FALSE(isShown("Button_Yes"));

    ask();
    screen().hide();
    tap("Button_Yes");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(popupText(), "");
}

TEST_F(ShellTest, AMessageOfAnyLengthIsShownWholeWithItsButtonsInView)
{
    const QRectF window(QPointF(), app->window().size());
    for (const int repeats : {1, 400}) {
        const QString message = QString("Our notice, line after line. ").repeated(repeats) + "The end.";
        core::Screen::popup(message);
        settle();
        EXPECT_EQ(popupText(), message);
        EXPECT_EQ(item("messageArea").property("interactive").toBool(), repeats > 1);
        QQuickItem& close = item("PopUpManager/Button_Close");
        EXPECT_TRUE(window.contains(close.mapRectToScene(close.boundingRect()))) << repeats;
        tap("PopUpManager/Button_Close");
    }
}

TEST_F(ShellTest, AToastLastsASecondAndAHalf)
{
    core::Screen::redToast("First");
    advance(1s);
    core::Screen::greenToast("Second");
    advance(1499ms);
    EXPECT_EQ(toastText(), "Second");
    advance(1ms);
    EXPECT_EQ(toastText(), "");
}

TEST_F(ShellTest, TheBreakPanelCountsDownAndStopsAtZero)
{
    core::ShowBreakTime panel(&screen());
    const auto figures = [this] { return texts("ShowBreakTime").filter(QRegularExpression(R"(^\d+$)")).join(u' '); };

    panel.Open({"14 Mar", "29 Mar", 15 * 86400, true});
    settle();
    EXPECT_EQ(figures(), "14 23 59 59");
    advance(1s);
    EXPECT_EQ(figures(), "14 23 59 58");
    EXPECT_EQ(core::Screen::game().GetBreakTime()->EndDate, "29 Mar");

    panel.ShowTime(2);
    advance(5s);
    EXPECT_EQ(figures(), "0 00 00 00");
    EXPECT_EQ(clock.timerCount(), 0U);

    pressBack();
    EXPECT_EQ(frontScreen(), "PoupPanel");
    app->stage.clear();
}

TEST_F(ShellTest, TheDatePickerStaysWithinItsRange)
{
    QDate picked;
    screen().pickDateOfBirth([&](QDate date) { picked = date; });
    settle();
    EXPECT_FALSE(canTap("day15"));
    choose("month", "December");
    tap("ok");
    EXPECT_EQ(picked, QDate(2008, 3, 14));

    screen().pickDateOfBirth([&](QDate date) { picked = date; });
    settle();
    pickDate({1996, 2, 29});
    screen().pickDateOfBirth([&](QDate date) { picked = date; });
    pressBack();
    EXPECT_EQ(picked, QDate(1996, 2, 29));
    EXPECT_EQ(frontScreen(), "PoupPanel");
}

TEST_F(ShellTest, OpensOnlyAddressesThatAreSafeToOpen)
{
    for (const char* address :
         {"https://a.test/", "tel:123", "file:///etc/passwd", "javascript:1", "-rf", "mailto:a@b.test"})
        screen().openAddress(address);
    EXPECT_THAT(phone.system.opened, ElementsAre("https://a.test/", "tel:123", "mailto:a@b.test"));

    core::OpenURLScreen page(&screen());
    page.Open("Terms", "file:///etc/passwd");
    settle();
    EXPECT_FALSE(isShown("webView"));
    app->stage.clear();
}

TEST_F(PictureTest, PicturesThatShareAFileNameAreCachedApartAndFetchedOnce)
{
    openSignIn();
    QList<QColor> shown;
    const auto load = [&](const QString& url) {
        return core::Utils::instance->DownloadAndSaveImage(
            url, [&](const QImage& image) { shown.append(image.pixelColor(0, 0)); });
    };
    {
        const Hold waiting[] = {load("https://img.test/1/me.png"), load("https://img.test/1/me.png"),
                                load("https://img.test/2/me.png")};
        server.expectGet("https://img.test/1/me.png").reply(pictureOf(Qt::red));
        server.expectGet("https://img.test/2/me.png").reply(pictureOf(Qt::blue));
    }
    launch();
    const Hold saved = load("https://img.test/2/me.png");
    settle();

    EXPECT_THAT(shown, ElementsAre(Qt::red, Qt::red, Qt::blue, Qt::blue));
    EXPECT_THAT(server.waiting().filter("img.test"), IsEmpty());
}

TEST_F(ShellTest, TheGalleryAcceptsPicturesOfUpToTenMegabytes)
{
    const struct {
        QString name;
        qint64 size;
        QString refusal;
    } cases[] = {
        {"a.JPG", 10'485'760, ""},
        {"b.png", 10'485'761, "Image size should be less than 10MB."},
        {"c.gif", 1, "Please select a valid image format."},
    };
    for (const auto& [name, size, refusal] : cases) {
        QFile file(phone.gallery.picks = phone.system.downloads.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
        bool picked = false;
        core::Utils::instance->GetImageFromGallery(screen(), [&](const QString&, Hold) { picked = true; });
        advance(1s);

        EXPECT_EQ(picked, refusal.isEmpty());
        EXPECT_EQ(popupText(), refusal);
        EXPECT_FALSE(isLoading());
    }
}

TEST_F(ShellTest, AnErrorLineIsReportedTwiceFromTheMainThreadAndOnceFromAnother)
{
    qWarning("Only a warning");
    qCritical("On the main thread");
    std::thread([] { qCritical("On a worker"); }).join();

    EXPECT_EQ(phone.crashReports.reports.size(), 3);
    EXPECT_EQ(phone.crashReports.reports.filter("On a worker\n").size(), 1);
}

} // namespace
