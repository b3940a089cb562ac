#include <QGuiApplication>
#include <QQmlApplicationEngine>

/// The floor that the app is measured against: a bare window with one text and one button.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl("qrc:/qt/qml/Floor/Floor.qml"));
    return QGuiApplication::exec();
}
