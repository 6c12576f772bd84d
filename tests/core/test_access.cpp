// The one access check behind every command, setting and calibration handler.

#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

// The context is given the addresses of the two members declared before it. Members are destroyed
// in reverse order, so both outlive the context; keep the declarations in this order.
struct Rig {
    Rig() {
        ctx.platform = &p;
        ctx.st = &st;
    }
    SimPlatform p;
    MainState st;
    Context ctx;
};

TEST(Access, LevelsByLoginFlags) {
    struct Case {
        bool user, maintenance;
        bool grantsUser, grantsMaintenance;
    };
    // Maintenance access needs both flags: with the maintenance flag alone, as in the last row,
    // neither level is granted.
    const Case cases[] = {
        {false, false, false, false},
        {true, false, true, false},
        {true, true, true, true},
        // The converter screen leaves the maintenance flag set across a logout.
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "user " << c.user << " maintenance " << c.maintenance);
        // A new rig for each row, so no flag or recorded prompt carries over to the next.
        Rig r;
        r.st.F_blnUsrLoginOK = c.user;
        r.st.F_blnMaintenanceLoginOK = c.maintenance;
        EXPECT_EQ(HasAccess(r.ctx, AccessLevel::User), c.grantsUser);
        EXPECT_EQ(HasAccess(r.ctx, AccessLevel::Maintenance), c.grantsMaintenance);
        EXPECT_EQ(RequireAccess(r.ctx, AccessLevel::User), c.grantsUser);
        EXPECT_EQ(RequireAccess(r.ctx, AccessLevel::Maintenance), c.grantsMaintenance);
        EXPECT_TRUE(r.p.prompts.empty());  // silent unless asked to tell
    }
    // No state is assigned to this context, and the check answers with a refusal.
    Context none;
    EXPECT_FALSE(HasAccess(none, AccessLevel::User));
}

TEST(Access, ARefusalThatIsToldHoldsThePollWhileTheBoxIsOpen) {
    Rig r;
    bool heldWhileOpen = false;
    // The flag is sampled while the box is open, because it is down again once RequireAccess
    // returns.
    r.p.whileBoxOpen = [&] { heldWhileOpen = r.st.F_blnTempDisregardTimer; };
    EXPECT_FALSE(RequireAccess(r.ctx, AccessLevel::User, Refusal::Tell));
    ASSERT_EQ(r.p.prompts.size(), 1u);
    EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Please Login first."));
    EXPECT_EQ(r.p.prompts[0].buttons, MsgButtons::OK);
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_FALSE(r.st.F_blnTempDisregardTimer);

    // Granted access shows no box even with Refusal::Tell, so the count stays at the one prompt
    // from the refusal above.
    r.st.F_blnUsrLoginOK = true;
    EXPECT_TRUE(RequireAccess(r.ctx, AccessLevel::User, Refusal::Tell));
    EXPECT_EQ(r.p.prompts.size(), 1u);
}

}  // namespace
