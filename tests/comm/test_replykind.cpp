// The reply kinds by partner and the exchange label of the failure text.
#include "comm/replykind.h"

#include "core/Context.h"
#include "core/MainState.h"

#include <gtest/gtest.h>

using namespace vmc;

namespace {

// The booster flag is weighed together with the type: with it set, the CKWF row loses its binary
// form and gets the same kind as a KUKWF booster, a CR ending, 'G' start and 1.0 s. On the
// RCU_Status line the booster wait is longer still, 1.5 s, which is the time-out that the bound at
// the end of the test multiplies by three attempts.
TEST(ReplyKind, ByTypeAndPartner) {
    struct Case {
        const char* type;
        bool booster;
        QByteArray terminator;
        char start;
        double timeout;
        bool binary;
    };
    const Case cases[] = {
        {"KUKWF", false, "\r", 'G', 0.8, false},      {"VEK1585", false, "\r", 'G', 0.8, false},
        {"None", false, "\r", 'G', 0.8, false},       {"KUKWF", true, "\r", 'G', 1.0, false},
        {"CKWF", false, "B", 'S', 0.8, true},         {"CKWF", true, "\r", 'G', 1.0, false},
        {"RCU_Status", false, "HHHH", 'H', 0.8, false}, {"RCU_Status", true, "\r", 'G', 1.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.booster ? " booster" : ""));
        MainState st;
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.mbSSPAProtocolMode = c.booster;
        // Set in every case but visible in just one: a CKWF reply without booster ends with the
        // addressed unit's letter, so its terminator is "B" here. The other rows must ignore it.
        st.Dest_Address_ID = QStringLiteral("B");
        const ReplyKind k = ReplyKindFor(st);
        EXPECT_EQ(k.terminator, c.terminator);
        EXPECT_EQ(k.start, c.start);
        EXPECT_DOUBLE_EQ(k.timeout, c.timeout);
        EXPECT_EQ(k.binary, c.binary);
    }
    // The busy gate's bound covers three attempts at the longest time-out, fully paced.
    EXPECT_GT(kLongestExchangeSeconds, 3 * 1.5);
}

// The label depends on several fields at once, so the rows pin their precedence. Model QTW35443xx
// or QTW35473xx gives ECJUV whether the type is JUV or ECKWF.
TEST(ExchangeLabel, ByModelAndScreen) {
    struct Case {
        const char* type;
        bool booster;
        bool kuTransceiver;
        const char* desc;
        const char* model;
        bool rcuScreen;
        const char* dest;
        const char* label;
    };
    const Case cases[] = {
        {"KUKWF", false, true, "", "QTW8957xxx", false, "001", "KUKWF"},
        {"KUKWF", false, false, "", "VEK95xKK", false, "001", "VEK95"},
        {"VEK1585", false, false, "", "VEK154xx", false, "001", "VEK95"},
        {"ECKWF", false, false, "QTW824 X-Band KWF", "QTW824xxxx", false, "001", "XKWF"},
        {"ECKWF", false, false, "", "QTW35473xx", false, "001", "ECJUV"},
        {"JUV", false, false, "", "QTW35443xx", false, "001", "ECJUV"},
        {"JUV", true, false, "", "QTW354xxxx", false, "801", "Booster"},
        {"JUV", false, false, "", "QTW354xxxx", true, "002", "JUV_B"},
        {"JUV", true, false, "", "QTW354xxxx", true, "801", "Booster_A"},
        {"JUV", false, false, "", "QTW354xxxx", true, "005", "JUV"},
        {"RCU_Status", false, false, "", "QTW354xxxx", true, "001", "RCU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        MainState st;
        Context ctx;
        ctx.st = &st;
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.mbSSPAProtocolMode = c.booster;
        st.mbIsKukwfNotVek95 = c.kuTransceiver;
        st.F_strConfig_DeviceModel_Desc = QString::fromLatin1(c.desc);
        st.mstrDriverModel = QString::fromLatin1(c.model);
        st.mbRCUScreenShown = c.rcuScreen;
        // On the RCU screen the destination picks the suffix: "002" gives JUV_B, while "005"
        // matches neither unit and stays plain JUV. A booster is matched despite its leading 8, so
        // "801" counts as unit A. The RCU itself gets no suffix even at "001".
        st.F_strODU_A_Addr = QStringLiteral("001");
        st.F_strODU_B_Addr = QStringLiteral("002");
        st.Dest_Address_ID = QString::fromLatin1(c.dest);
        EXPECT_EQ(ExchangeLabel(ctx), QString::fromLatin1(c.label));
    }
}

}  // namespace
