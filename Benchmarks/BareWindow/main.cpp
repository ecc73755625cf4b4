// The least a Qt Quick program can be that shows one line of Chinese, on the same renderer as ours.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window {
            width: 1240; height: 820; visible: true
            Text { text: "國家統一法律職業資格考試"; font.family: "Noto Sans CJK TC" }
        })");
    return QGuiApplication::exec();
}
