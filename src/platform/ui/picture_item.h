#pragma once

#include "platform/scene/component.h"

#include <QImage>
#include <QQuickPaintedItem>

namespace ui {

/// Where `PictureItem` gets its remote pictures.
class PictureLoader : public scene::Single<PictureLoader> {
public:
    using Show = std::function<void(const QImage&)>;

    virtual ~PictureLoader() = default;

    /// `show` runs at once for a picture held in memory, later for one read or fetched, and never for one that cannot
    /// be had.
    virtual Hold DownloadAndSaveImage(const QString& imageUrl, Show show) = 0;
};

/// Draws `picture`, or else the cached remote picture at `address`, with rounded corners on any graphics backend.
class PictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString address MEMBER _address NOTIFY addressChanged)
    Q_PROPERTY(QImage picture MEMBER _picture NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
    /// Fills the item, cutting off what does not fit.
    Q_PROPERTY(bool crop MEMBER _crop NOTIFY lookChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY lookChanged)
    /// Width over height; 1 while there is no picture.
    Q_PROPERTY(qreal aspect READ aspect NOTIFY lookChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    bool ready() const { return !shown().isNull(); }
    qreal aspect() const { return ready() ? qreal(shown().width()) / shown().height() : 1; }
    void paint(QPainter* painter) override;

signals:
    void addressChanged();
    void lookChanged();

private:
    const QImage& shown() const { return _picture.isNull() ? _remote : _picture; }
    void setRemote(const QImage& image);
    void load();

    QString _address;
    QImage _picture;
    QImage _remote;
    qreal _radius = 0;
    bool _crop = false;
    Hold _loading;
};

} // namespace ui
