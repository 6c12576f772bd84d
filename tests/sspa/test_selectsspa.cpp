// A booster reply lands in the SSPA model of the unit whose booster sent it.
#include "core/Context.h"
#include "core/MainState.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "sspa/selectsspa.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

using namespace vmc;
using vmc::test::SimPlatform;

// Checks which of two indoor and two outdoor models becomes current for a booster reply. Kind 2
// sets the indoor pointer and kind 3 the outdoor one; other kinds set neither. With the pair
// enabled, "801" selects the first unit and the other addresses tried, even "803" and "001",
// select the second; without it the first unit is taken whatever the address. Both pointers are
// cleared before each case, so a null expectation means that pointer was not set, and the last
// block starts from set pointers to show that an unhandled kind does not clear them.
TEST(SelectSSPAObjectForUnit, ByPairAddressAndBoosterKind) {
    SimPlatform p;
    MainState st;
    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    clsSSPA a{p}, b{p};
    clsOduSSPA oa{ctx}, ob{ctx};
    ctx.mobjSSPAUnit = {&a, &b};
    ctx.mobjOduSSPAUnit = {&oa, &ob};
    struct Case {
        bool pair;
        const char* dest;
        int32_t kind;
        clsSSPA* indoor;
        clsOduSSPA* outdoor;
    } cases[] = {
        {true, "801", 2, &a, nullptr}, {true, "802", 2, &b, nullptr}, {true, "803", 2, &b, nullptr},
        {true, "001", 2, &b, nullptr},  // the booster address counts, not the unit's
        {false, "802", 2, &a, nullptr}, {true, "801", 3, nullptr, &oa}, {true, "802", 3, nullptr, &ob},
        {false, "802", 3, nullptr, &oa}, {true, "802", 1, nullptr, nullptr}, {true, "802", 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dest) + " kind " + std::to_string(c.kind) + (c.pair ? " pair" : ""));
        ctx.mobjCurSSPA = nullptr;
        ctx.mobjCurOduSSPA = nullptr;
        st.F_blnRCUOper_Enabled = c.pair;
        st.F_strODU_A_Addr = QStringLiteral("001");
        st.Dest_Address_ID = QLatin1String(c.dest);
        st.menBoosterModel = c.kind;
        SelectSSPAObjectForUnit(ctx);
        EXPECT_EQ(ctx.mobjCurSSPA, c.indoor);
        EXPECT_EQ(ctx.mobjCurOduSSPA, c.outdoor);
    }
    // Another kind leaves the current objects as they were.
    ctx.mobjCurSSPA = &b;
    ctx.mobjCurOduSSPA = &oa;
    st.menBoosterModel = 1;
    st.Dest_Address_ID = QStringLiteral("801");
    SelectSSPAObjectForUnit(ctx);
    EXPECT_EQ(ctx.mobjCurSSPA, &b);
    EXPECT_EQ(ctx.mobjCurOduSSPA, &oa);
}
