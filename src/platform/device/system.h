#pragma once

#include "platform/hold.h"

#include <QObject>
#include <QUrl>

#include <chrono>

namespace device {

enum class Platform { Android, IOS, Desktop };

struct Facts {
    Platform platform = Platform::Desktop;
    QString id = {};
    QString model = {};
    int refreshRate = 60;
    int systemMemoryMb = 0;
    int graphicsMemoryMb = 0;
};

/// The operating system around the app.
class System : public QObject {
    Q_OBJECT

public:
    virtual Facts facts() const = 0;
    virtual QString dataFolder() const = 0;
    virtual QString downloadFolder() const = 0;

    virtual void setScreenSleepTimeout(std::chrono::seconds timeout) = 0;
    virtual void setRunInBackground(bool run) = 0;
    virtual void setTargetFrameRate(int framesPerSecond) = 0;

    virtual bool hasPermission(const QString& permission) const = 0;
    virtual void requestPermission(const QString& permission) = 0;

    /// Hands the address to the browser, mail program, phone or messenger, or says `cannotOpen` when nothing took
    /// it. Screens use `core::openAddress`.
    virtual void open(const QUrl& address) = 0;
    virtual QString clipboard() const = 0;
    virtual void setClipboard(const QString& text) = 0;

    /// The link that started the app; empty when there was none.
    virtual QString launchLink() const = 0;

    /// A QML item that shows the page at its `address` (url), has `loading` (bool) and emits `pageFinished(url)`.
    /// It may also emit `backPressed()`, for a back key that the page took from the window.
    virtual QUrl webViewComponent() const = 0;

signals:
    void pausedChanged(bool paused);
    void focusChanged(bool focused);
    /// A link reached the app while it was running.
    void linkReceived(const QString& link);
    /// No program took an address given to `open`; it may say so well after `open` returned.
    void cannotOpen(const QUrl& address);
};

/// The on-screen keyboard.
class Keyboard : public QObject {
    Q_OBJECT

public:
    virtual void open() = 0;
    /// The part of the window's height that the keyboard covers: 0 while it is closed.
    virtual double coveredRatio() const = 0;

signals:
    void coverChanged();
    /// The user dismissed the keyboard instead of confirming the edit.
    void cancelled();
};

} // namespace device
