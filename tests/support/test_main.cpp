// Every test binary runs with a QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the build puts the program folder and where tests leave their pictures.
    if (qEnvironmentVariableIsEmpty("VMC_BIN_DIR")) qputenv("VMC_BIN_DIR", VMC_DEFAULT_BIN_DIR);
    if (qEnvironmentVariableIsEmpty("VMC_TEST_OUTPUT")) qputenv("VMC_TEST_OUTPUT", VMC_DEFAULT_TEST_OUTPUT);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
