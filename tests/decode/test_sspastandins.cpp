// The stand-in indoor SSPA object decodes the status reply into what the status decoder reads.
#include "DispatchFixture.h"

using namespace vmc;
using namespace vmc::test;

namespace {

TEST_F(DispatchFixture, IndoorSspaStatusBits) {
    struct Case {
        const char* data;
        bool on, muted, temp, rfOut, major, minor, rcf;
        int32_t mode, state;
    };
    const Case cases[] = {
        {"7CC4C0C78003", true, false, false, false, false, false, true, 1, 1},   // healthy, RCF on line
        {"7cc4c0c38003", true, false, false, false, false, false, true, 1, 0},   // either case; standby
        {"5CC4C0C00003", true, false, false, true, false, true, false, 0, 0},    // RF out low, enabled
        {"5CC4C0C00000", true, false, false, false, false, false, false, 0, 0},  // the same, masked
        {"780080C08003", false, true, true, false, true, true, false, 0, 0},     // off, muted, hot, fan
        {"6C84C0C18002", true, true, false, false, true, false, true, 0, 0},     // DC alarm, muted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        indoor[0]->ProcessRxData(QStringLiteral("GETSTATUS"), QLatin1String(c.data));
        const clsSSPA& s = *indoor[0];
        EXPECT_EQ(s.SSPAOnOff, c.on);
        EXPECT_EQ(s.MuteOnOff, c.muted);
        EXPECT_EQ(s.TempAlarm, c.temp);
        EXPECT_EQ(s.RFOutPowerAlarm, c.rfOut);
        EXPECT_EQ(s.MajorAlarm, c.major);
        EXPECT_EQ(s.MinorAlarm, c.minor);
        EXPECT_EQ(s.RdEnabled, c.rcf);
        EXPECT_EQ(s.RdSwitchMode, c.mode);
        EXPECT_EQ(s.RdState, c.state);
    }
    // A status it cannot read, or another reply, changes nothing.
    for (const char* bad : {"7CC4C0C780", "7CC4C0C780XY", ""})
        indoor[0]->ProcessRxData(QStringLiteral("GETSTATUS"), QLatin1String(bad));
    indoor[0]->ProcessRxData(QStringLiteral("GETATTN"), QStringLiteral("000000000000"));
    EXPECT_TRUE(indoor[0]->SSPAOnOff && indoor[0]->RdEnabled && indoor[0]->MuteOnOff);
    EXPECT_EQ(indoor[0]->rxData.size(), 10u);
    // Outdoor alarm sources start enabled and quiet.
    EXPECT_TRUE(outdoor[0]->TempEvent.mbEnable);
    EXPECT_FALSE(outdoor[0]->DCCurEvent.mbAlarm);
    outdoor[0]->RFOutEvent.mbAlarm = true;
    EXPECT_TRUE(outdoor[0]->RFOutEvent.IsAlarm());
    outdoor[0]->RFOutEvent.mbEnable = false;
    EXPECT_FALSE(outdoor[0]->RFOutEvent.IsAlarm());
}

}  // namespace
