#pragma once
// The presentation steps on their own: state, the real unit screen and status box, the picture
// store, the downlink colour as the program reads it, and the log file read back line by line.

#include "app/frmPicture.h"
#include "control/downlinkcolour.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/eventlog.h"
#include "core/indicatorpicture.h"
#include "core/utility.h"
#include "panels/CommPanel.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QWidget>

namespace vmc::test {

class StepFixture : public ::testing::Test {
protected:
    StepFixture() {
        InitBitMasks();
        ctx.platform = &p;
        ctx.st = &st;
        BuildUnitScreenPanel(unit, &host, p);
        BuildCommPanel(comm, &host, p);
        ctx.unit = &unit;
        ctx.comm = &comm;
        ctx.setStatusText = [this](const QString& t) { SetStatusText(comm, t); };
        ctx.showStatus = [this](bool visible) { ShowStatus(comm, visible); };
        ctx.ShowPicture = [this](QLabel* img, IndicatorPicture pic) { KeepPicture(img, pic, pictures.of(pic)); };
        ctx.GetDownlinkAlarmColour = [this] { return GetDownlinkAlarmColour(ctx); };
        st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
        st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
        st.mbIsKukwfNotVek95 = true;  // a transceiver, logged as "KUKWF"
        st.F_strODU_A_Addr = QStringLiteral("001");
        st.F_strODU_B_Addr = QStringLiteral("002");
        st.Dest_Address_ID = QStringLiteral("001");
    }

    // A record as the decoder hands it to the steps, for the type set in the state.
    StatusRecord record() const {
        StatusRecord r;
        r.strDeviceType = st.mstrDeviceProtocolType;
        r.unitLogLabel = st.mstrDeviceProtocolType;
        r.blnSSPAOn = r.blnSSPAOK = 1;
        return r;
    }

    // The lines logged since the last call, each as it reads after its date and time.
    QStringList newLines() {
        QFile f(st.mstrLogFilePath);
        QStringList all;
        if (f.open(QIODevice::ReadOnly))
            all = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QStringList out;
        const QString stamp = LogStamp(p);
        for (qsizetype i = seen_; i < all.size(); ++i)
            out << (all[i].startsWith(stamp) ? all[i].mid(stamp.size()) : QStringLiteral("?") + all[i]);
        seen_ = all.size();
        return out;
    }

    SimPlatform p;
    MainState st;
    Context ctx;
    QWidget host;
    UnitScreenPanel unit;
    CommPanel comm;
    frmPicture pictures;

private:
    qsizetype seen_ = 0;
};

// " Status Update of " and the rest of a status line.
inline QString Upd(const char* rest) { return QStringLiteral(" Status Update of ") + QLatin1String(rest); }

}  // namespace vmc::test
