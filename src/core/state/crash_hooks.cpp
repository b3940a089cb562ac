/*
 * While the returned hold lives, critical and fatal log lines and uncaught standard exceptions go
 * to crash reporting with a stack trace. Both handlers call the same reporting function and then
 * pass on to the handler that was installed before them. What they share is atomic, since any
 * thread may log or terminate.
 */
#include "core/state/crash_hooks.h"

#include <QCoreApplication>
#include <QThread>

#include <boost/stacktrace.hpp>

#include <atomic>

namespace core {
namespace {

std::atomic<device::CrashReports*> target = nullptr;
std::atomic<QtMessageHandler> previousLogHandler = nullptr;
std::atomic<std::terminate_handler> previousTerminateHandler = nullptr;

void report(const QString& text, int times)
{
    device::CrashReports* reports = target;
    if (!reports)
        return;
    const QString exception = text + '\n' + QString::fromStdString(to_string(boost::stacktrace::stacktrace()));
    for (int sent = 0; sent < times; ++sent)
        reports->report(exception);
}

void onLogEntry(QtMsgType level, const QMessageLogContext& context, const QString& text)
{
    // The reporting service expects a main-thread entry from both the main-thread and the any-thread hook.
    if (level == QtCriticalMsg || level == QtFatalMsg)
        report(text, qApp && QThread::currentThread() == qApp->thread() ? 2 : 1);
    if (const QtMessageHandler previous = previousLogHandler)
        previous(level, context, text);
}

void onTerminate()
{
    // Rethrowing is how the exception's type and text are reached. Without a current exception
    // nothing is thrown, and so nothing is reported.
    try {
        if (const auto unhandled = std::current_exception())
            std::rethrow_exception(unhandled);
    } catch (const std::exception& exception) {
        report(exception.what(), 1);
    } catch (...) { // NOLINT(bugprone-empty-catch): only exception objects can be reported.
    }
    previousTerminateHandler.load()();
}

} // namespace

Hold forwardErrorsTo(device::CrashReports& reports)
{
    // Set before the handlers go in, so that the first message they catch already finds its
    // target.
    target = &reports;
    previousLogHandler = qInstallMessageHandler(onLogEntry);
    previousTerminateHandler = std::set_terminate(onTerminate);
    return Hold([] {
        std::set_terminate(previousTerminateHandler);
        qInstallMessageHandler(previousLogHandler);
        target = nullptr;
    });
}

} // namespace core
