#pragma once

#include <QProcess>
#include <QQuickItem>
#include <QUrl>

namespace desktop {

/// Shows web pages in the app's window from a process of its own, which starts with the item and ends with it. The
/// browser engine, its memory and its crashes stay out of the app. The page is a window of that process placed over
/// the item, so it is shown only while the item is visible, takes input and has a page to show: until then the view
/// around it shows its own spinner.
class PageWindow : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QUrl address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    explicit PageWindow(QQuickItem* parent = nullptr);
    ~PageWindow() override;

    QUrl address() const { return _address; }
    void setAddress(const QUrl& address);
    bool loading() const { return _loading; }

    /// The program that shows the pages.
    static QString program();

signals:
    void addressChanged();
    void loadingChanged();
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

    QUrl _address;
    bool _loading = false;
    QProcess* _process = nullptr;
    QMetaObject::Connection _frames;
    QRect _placed;
    bool _shown = false;
};

} // namespace desktop
