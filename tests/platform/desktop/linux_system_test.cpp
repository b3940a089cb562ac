#include "desktop_test.h"

#include <QScopeGuard>

TEST_F(DesktopTest, SaysWhenNoProgramTakesAnAddress)
{
    QList<QUrl> refused;
    connect(&device().system, &device::System::cannotOpen, this, [&](const QUrl& address) { refused << address; });
    const QUrl page("https://pay.example/order?id=1");
    device().system.open(page);
    EXPECT_EQ(nextOpened(), page);
    settle();
    EXPECT_TRUE(refused.isEmpty());

    // What xdg-open answers when it finds no program for the address.
    setOpenerStatus(3);
    device().system.open(page);
    EXPECT_TRUE(eventually([&] { return refused == QList{page}; }));

    const auto restorePath = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    qputenv("PATH", "/nonexistent");
    device().system.open(page);
    EXPECT_TRUE(eventually([&] { return refused.size() == 2; }));
}
