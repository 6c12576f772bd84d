// Every benchmark runs with a QApplication, offscreen unless told otherwise.
#include <benchmark/benchmark.h>

#include "platform/QtPlatform.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vmc::QtPlatform::PrepareEventLoop();  // as the program does
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
