#pragma once
// A main-window state on the simulated platform, with helpers to place driver files in the
// program folder and read back what the load wrote.

#include "core/Context.h"
#include "core/MainState.h"
#include "models/driverfiles.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

namespace vmc::test {

// One program folder with its state; a test that needs several fresh folders makes several.
class DriverRig {
public:
    DriverRig() {
        ctx.platform = &p;
        ctx.st = &st;
    }

    QString path(const QString& name) const { return p.programFile(name); }
    void put(const QString& name, const QByteArray& content) {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly)) f.write(content);
        EXPECT_TRUE(QFile::exists(path(name)));
    }
    QByteArray contentOf(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    // Selects a family as the model rules would, then runs the load as the program does.
    void load(const char* type, const char* driverModel = "", const char* sub = "", const char* ckwfKey = "") {
        st.mstrDeviceProtocolType = QLatin1String(type);
        st.mstrDriverModel = QLatin1String(driverModel);
        st.F_subDeviceProtocolType = QLatin1String(sub);
        st.F_strLastSelectedModel_CKWF = QLatin1String(ckwfKey);
        InitValues_RCU_ODUDrivers(ctx, false);
        Load_ODUConfigDriver(ctx);
    }

    static double num(const QVariant& v) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? d : -999999;
    }

    SimPlatform p;
    MainState st;
    Context ctx;
};

class DriverFixture : public ::testing::Test, public DriverRig {};

}  // namespace vmc::test
