/*
 * Fetches its list anew at each showing and empties it at each hiding, so the rows last only as
 * long as the screen is up.
 */
#pragma once

#include "core/screen.h"
#include "platform/ui/list.h"

namespace lobby {

struct NotificationRow {
    QString title;
    QString message;
    QString date;
    QString logo;
};
// Boost.Describe lists only the members named here, so a new field must be added to this line too.
BOOST_DESCRIBE_STRUCT(NotificationRow, (), (title, message, date, logo))

/// The user's notifications.
class NotificationShow : public core::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by Home")

    UI_LIST(NotificationRow, notificationContener)
    /// Home gives it its action.
    UI_CONTROL(ui::Button, btn_notification_back)

public:
    explicit NotificationShow(core::Screen* parent);

    void Close();

signals:
    void closed();

private:
    void onShow() override { ShowNotification(); }
    void onHide() override { notificationContener.clear(); }

    void ShowNotification();
};

} // namespace lobby
