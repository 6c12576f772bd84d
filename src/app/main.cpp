#include "app/frmMDI.h"
#include "app/modStart.h"
#include "app/termsignal.h"
#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vmc::QtPlatform platform(QCoreApplication::applicationDirPath());
    vmc::modStart start(platform);
    start.Main();
    // A SIGTERM (a service stop, a shutdown) leaves through Exit, so the settings are saved.
    vmc::TerminateSignal term([&start] {
        if (start.mdi()) start.mdi()->mnuExit_Click();
    });
    return QApplication::exec();
}
