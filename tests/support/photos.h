#pragma once

#include "support/driver.h"

#include <QPainter>

/// Saves a picture whose quarters are red, green, blue and transparent, and makes it the one that the user picks.
inline void offerPhoto(Driver& driver, QSize size = {800, 500})
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QRect quarter({}, size / 2);
    {
        QPainter painter(&picture);
        painter.fillRect(quarter, Qt::red);
        painter.fillRect(quarter.translated(quarter.width(), 0), Qt::green);
        painter.fillRect(quarter.translated(0, quarter.height()), Qt::blue);
    }
    driver.phone.gallery.picks = driver.phone.system.downloads.filePath("photo.png");
    EXPECT_TRUE(picture.save(driver.phone.gallery.picks));
}

/// Taps a photo slot, and waits until the gallery has answered.
inline void pickPhoto(Driver& driver, const QString& slot)
{
    driver.tap(slot);
    driver.advance(1s);
}

/// Fills a photo slot with all of a picture.
inline void addPhoto(Driver& driver, const QString& slot)
{
    offerPhoto(driver);
    pickPhoto(driver, slot);
    driver.tap("Button_Crop");
}
