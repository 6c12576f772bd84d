#include "app/frmMain.h"
#include "app/modStart.h"
#include "app/termsignal.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    vmc::QtPlatform::PrepareEventLoop();
    QApplication app(argc, argv);
    vmc::QtPlatform platform(QCoreApplication::applicationDirPath());
    vmc::modStart start(platform);
    start.Main();
    // A SIGTERM (a service stop, a shutdown) or a SIGHUP (the session or terminal closed) saves
    // the settings, logs the exit banner and ends, without the questions of Exit: nobody may be
    // there to answer them.
    vmc::TerminateSignal term([&start] {
        if (start.main()) start.main()->EndWithoutAsking();
    });
    return QApplication::exec();
}
