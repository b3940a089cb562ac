#include "support/driver.h"

#include "support/view_search.h"

#include "core/state/kept_token.h"
#include "platform/ui/list.h"
#include "platform/ui/shield.h"

#include <QDir>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>

namespace {

Driver* running = nullptr;

void onLogLine(QtMsgType level, const QMessageLogContext& context, const QString& text)
{
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    running->log.append(text);
    const bool aboutViews =
        text.contains(".qml") || QByteArray(context.file).endsWith(".qml") || text.startsWith("No view");
    if (level == QtFatalMsg || (level != QtDebugMsg && (aboutViews || text.startsWith("QObject"))))
        ADD_FAILURE() << qPrintable(text);
}

void processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void stopMotion(QQmlEngine& engine)
{
    QQmlComponent setting(&engine);
    setting.setData("import QtQml; import Vornik.Ui; QtObject { Component.onCompleted: Theme.motion = 0 }", {});
    delete setting.create();
}

/// The width that `./dev gallery` gives the window, or else the usual one.
int windowWidth()
{
    const int chosen = qEnvironmentVariableIntValue("VORNIK_GALLERY_WIDTH");
    return chosen > 0 ? chosen : 390;
}

} // namespace

Driver::Driver()
    : _previousLogHandler(qInstallMessageHandler(onLogLine))
{
    running = this;
}

Driver::~Driver()
{
    quit();
    qInstallMessageHandler(_previousLogHandler);
}

void Driver::launchOn(const device::Device& services, const QString& apiBase, const QString& supportBase)
{
    quit();
    app = std::make_unique<app::App>(_services.emplace(services), clock,
                                     core::Settings{.apiBase = apiBase,
                                                    .supportBase = supportBase,
                                                    .appVersion = "1.0.0",
                                                    .websiteUrl = "https://vornik.test/",
                                                    .packageUrl = "https://vornik.test/app.apk"});
    if (!animated)
        stopMotion(app->engine());
    QQuickWindow& window = app->window();
    if (const int width = windowWidth(); window.width() != width) {
        window.setWidth(width);
        // A real window takes its new size when the window system says so.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.width() == width; })) << "The window keeps its width";
    }
    window.requestActivate();
    settle();
}

void Driver::quit()
{
    app.reset();
    processEvents();
}

void Driver::tap(const QString& path)
{
    tap(item(path));
}

void Driver::tapText(const QString& text)
{
    for (QQuickItem* each : view::shownItems(root())) {
        if (each->inherits("QQuickText") && each->property("text") == text)
            return tap(*each);
    }
    giveUp(QString("Nothing reads '%1'").arg(text));
}

void Driver::type(const QString& path, const QString& text)
{
    tap(path);
    typeOver(text);
}

void Driver::typeOver(const QString& text)
{
    QTest::keySequence(&app->window(), QKeySequence::SelectAll);
    QTest::keyClick(&app->window(), Qt::Key_Backspace);
    for (const QChar each : text)
        QTest::sendKeyEvent(QTest::Click, &app->window(), Qt::Key_unknown, QString(each), {});
    settle();
}

void Driver::press(Qt::Key key)
{
    QTest::keyClick(&app->window(), key);
    settle();
}

void Driver::drag(const QString& path, QPoint distance)
{
    constexpr int steps = 8;
    const QPoint from = view::centreOf(item(path));
    if (const scene::Millis wait = ui::Moments::instance->untilPressAt(from); wait > 0ms)
        advance(wait);
    QTest::mousePress(&app->window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&app->window(), from + distance * step / steps, 20);
    // A pause before the release, so that the drag does not become a flick.
    QTest::mouseRelease(&app->window(), Qt::LeftButton, {}, from + distance, 200);
    settle();
}

void Driver::choose(const QString& dropdown, const QString& option)
{
    tap(dropdown);
    tap(QString("options/%1").arg(item("options").property("model").toStringList().indexOf(option)));
}

void Driver::pickDate(QDate date)
{
    choose("DatePicker/year", QString::number(date.year()));
    choose("DatePicker/month", QLocale::c().monthName(date.month()));
    tap(QString("DatePicker/day%1").arg(date.day()));
    tap("DatePicker/ok");
}

void Driver::advance(scene::Millis time)
{
    const scene::Millis end = clock.elapsed() + time;
    while (clock.runNext(end))
        processEvents();
    settle();
}

void Driver::settle()
{
    for (int calmRounds = 0; calmRounds < 2;) {
        QThreadPool::globalInstance()->waitForDone();
        processEvents();
        const int steps = ui::ListBase::stepsTaken();
        if (framesOnly) {
            // The frame that a window draws when something has changed.
            QEvent frame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&app->window(), &frame);
        } else {
            view::layOut(root());
            // Where a frame's items have been laid out, and a list that is shown a few rows a frame takes its step.
            emit app->window().afterAnimating();
        }
        bool worked = awaitOutsideWork() || ui::ListBase::stepsTaken() != steps;
        // A view that is built a little at a time between frames.
        if (QQmlIncubationController* building = qmlEngine(&root())->incubationController();
            building && building->incubatingObjectCount() > 0) {
            building->incubateFor(1000);
            worked = true;
        }
        while (clock.runNext(clock.elapsed()))
            worked = true;
        calmRounds = worked ? 0 : calmRounds + 1;
    }
}

bool Driver::isShown(const QString& path)
{
    return view::find(root(), path) != nullptr;
}

bool Driver::canTap(const QString& path)
{
    return isShown(path) && view::whyNotTappable(item(path)).isEmpty();
}

QQuickItem& Driver::item(const QString& path)
{
    QQuickItem* found = view::find(root(), path);
    if (!found)
        giveUp(QString("'%1' is not shown").arg(path));
    return *found;
}

QString Driver::textOf(const QString& path)
{
    const QVariant own = item(path).property("text");
    return own.isValid() ? own.toString() : texts(path).join(u' ');
}

QStringList Driver::texts(const QString& path)
{
    return view::textsIn(path.isEmpty() ? root() : item(path));
}

QString Driver::popupText()
{
    return isShown("popUp_msg") ? textOf("popUp_msg") : QString();
}

QString Driver::toastText()
{
    return isShown("Toast") ? textOf("Toast") : QString();
}

QString Driver::frontScreen() const
{
    QString front;
    for (const scene::Screen* screen : app->stage.screens()) {
        using enum scene::Layer;
        if (const auto layer = screen->layer(); layer != Bar && layer != Overlay && layer < Popup)
            front = QString(screen->metaObject()->className()).section("::", -1);
    }
    return front;
}

void Driver::snap(const QString& name)
{
    QQuickWindow& window = app->window();
    const QImage picture = window.grabWindow();
    if (const QString gallery = qEnvironmentVariable("VORNIK_GALLERY"); !gallery.isEmpty()) {
        const QDir folder(QString("%1/%2").arg(gallery).arg(window.width()));
        EXPECT_TRUE(folder.mkpath(".") && picture.save(folder.filePath(name + ".png")));
    }
    EXPECT_THAT(view::misfitTexts(root()), testing::IsEmpty()) << "on " << name.toStdString();
    // After the pictures, which the focus that Tab leaves behind would mark.
    EXPECT_THAT(view::accessibilityFaults(window), testing::IsEmpty()) << "on " << name.toStdString();
    EXPECT_THAT(missedByTab(), testing::IsEmpty()) << "on " << name.toStdString();
}

QStringList Driver::missedByTab()
{
    QQuickWindow& window = app->window();
    QQuickItem* front = view::find(root(), frontScreen());
    const QList<QQuickItem*> shown = view::shownItems(root());
    // An open popup rightly keeps the focus to itself.
    if (front == nullptr || std::ranges::any_of(shown, [](auto* each) { return each->inherits("QQuickPopupItem"); }))
        return {};
    QList<QPointer<QQuickItem>> wanted;
    for (QQuickItem* each : view::shownItems(*front)) {
        const bool control = each->activeFocusOnTab() || each->inherits("QQuickAbstractButton")
            || each->inherits("QQuickTextInput") || each->inherits("QQuickTextEdit");
        // What takes no focus by design, such as a tap anywhere that closes a tooltip, is left out.
        const bool focusable = each->property("focusPolicy").toInt() != Qt::NoFocus;
        // Nor is what the tour's dim covers, which no tap and no key may reach.
        if (control && focusable && each->isEnabled() && !each->objectName().isEmpty() && !ui::Shield::covers(*each))
            wanted.append(each);
    }
    // Rows that are built but scrolled away are in the chain too.
    qsizetype stops = 0;
    const std::function<void(QQuickItem&)> count = [&](QQuickItem& item) {
        stops += item.activeFocusOnTab() ? 1 : 0;
        if (item.inherits("QQuickWebEngineView"))
            return;
        for (QQuickItem* child : item.childItems()) {
            if (child->isVisible())
                count(*child);
        }
    };
    count(root());

    QPointer<QQuickItem> before = window.activeFocusItem();
    QSet<QQuickItem*> reached;
    // Once round the chain, which grows as a carousel that follows the focus builds its next items.
    for (qsizetype press = 0; press < 4 * stops + 4; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        for (QQuickItem* at = window.activeFocusItem(); at != nullptr; at = at->parentItem())
            reached.insert(at);
        if (press >= stops + 4 && before && window.activeFocusItem() == before)
            break;
    }
    if (QQuickItem* last = window.activeFocusItem(); last != nullptr && last != before)
        last->setFocus(false);
    if (before)
        before->forceActiveFocus();
    settle();
    QStringList missed;
    // A carousel that follows the focus builds some of its items anew, and what it took apart was not missed; nor was
    // a row that a list scrolled by Tab has put aside to use again.
    const QList<QQuickItem*> stillShown = view::shownItems(root());
    for (const QPointer<QQuickItem>& each : std::as_const(wanted)) {
        if (each && !reached.contains(each) && stillShown.contains(each.data()))
            missed.append(each->objectName());
    }
    return missed;
}

QQuickItem& Driver::root() const
{
    return *app->window().contentItem();
}

void Driver::tap(QQuickItem& target)
{
    if (const QString reason = view::whyNotTappable(target); !reason.isEmpty())
        giveUp(QString("Cannot tap '%1': %2").arg(target.objectName() + target.property("text").toString(), reason));
    // As a person does, the finger waits for what it lands on to have settled.
    if (const scene::Millis wait = ui::Moments::instance->untilPressAt(view::centreOf(target)); wait > 0ms)
        advance(wait);
    QTest::mouseClick(&app->window(), Qt::LeftButton, {}, view::centreOf(target));
    settle();
}

void Driver::giveUp(const QString& reason)
{
    throw std::runtime_error(QString("%1. In front is %2, and the screen reads: %3")
                                 .arg(reason, frontScreen(), texts().join(" | ").left(1500))
                                 .toStdString());
}

void Driver::keepToken(const QString& token)
{
    core::KeptToken(phone.preferences, phone.credentials).store(token);
}

QString Driver::keptToken()
{
    return core::KeptToken(phone.preferences, phone.credentials).token();
}
