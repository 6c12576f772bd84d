#pragma once
// Which unit's SSPA object a booster reply belongs to.

namespace vmc {

struct Context;

// For an indoor (kind 2) or outdoor (kind 3) SSPA, sets mobjCurSSPA or mobjCurOduSSPA to Unit
// A's object, or to Unit B's in a redundant system when Dest_Address_ID is not "801"; other
// booster kinds change nothing.
void SelectSSPAObjectForUnit(Context& ctx);

}  // namespace vmc
