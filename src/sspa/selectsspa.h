#pragma once
// Which unit's SSPA model a booster reply belongs to.

namespace vmc {

struct Context;

// Points mobjCurSSPA (indoor SSPA, booster kind 2) or mobjCurOduSSPA (outdoor, kind 3) at the
// model of the unit whose booster is being talked to: Unit B in a redundant pair unless the
// booster address is "801", Unit A otherwise. Other kinds change nothing.
void SelectSSPAObjectForUnit(Context& ctx);

}  // namespace vmc
