#pragma once

#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QUrl>
#include <QWindow>

namespace desktop {

/// Shows web pages in the app's window from a process of its own, which starts with the item and ends with it. The
/// browser engine, its memory and its crashes stay out of the app. The page is a window of that process placed over
/// the item, so it is shown only while the item is visible, takes input and has a page to show: until then the view
/// around it shows its own spinner. The page's window lies in a frame of the app's own, so hiding the frame hides the
/// page whatever state its process is in, and a page that has closed never draws over the app. A process that ends
/// by itself, such as one that was killed, leaves the item `failed`.
class PageWindow : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    explicit PageWindow(QQuickItem* parent = nullptr);
    ~PageWindow() override;

    QUrl address() const { return _address; }
    void setAddress(const QUrl& address);
    bool loading() const { return _loading; }
    bool failed() const { return _failed; }

    /// The program that shows the pages.
    static QString program();

signals:
    void addressChanged();
    void loadingChanged();
    void failedChanged();
    void pageFinished(const QUrl& address);
    /// The back key was pressed while the page had the keyboard, which the app's window then does not see.
    void backPressed();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void start();
    void hear();
    void follow();
    void send(const QByteArray& line);
    void setLoading(bool loading);
    void fail();
    /// Lets the process go: it ends when its input does, and is killed if it has not a little later.
    void letGo();

    QUrl _address;
    bool _loading = false;
    bool _failed = false;
    QProcess* _process = nullptr;
    QPointer<QWindow> _frame;
    QMetaObject::Connection _frames;
    QRect _placed;
    bool _shown = false;
};

} // namespace desktop
