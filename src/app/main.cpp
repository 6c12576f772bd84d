#include "app/modStart.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vmc::QtPlatform platform(QCoreApplication::applicationDirPath());
    vmc::modStart start(platform);
    start.Main();
    return QApplication::exec();
}
