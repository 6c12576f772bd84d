#pragma once
// The main-window state record: one plain record that frmMain owns and every other window and
// routine reads and changes through the context. Each subsystem declares its group of members
// in core/state/; the record is their union, so a member is always spelled st.<name>.

#include "core/state/AccessMembers.h"
#include "core/state/CommMembers.h"
#include "core/state/ControlMembers.h"
#include "core/state/CoreMembers.h"
#include "core/state/DecodeMembers.h"
#include "core/state/LinkMembers.h"
#include "core/state/LogMembers.h"
#include "core/state/ModelMembers.h"
#include "core/state/PollMembers.h"
#include "core/state/SettingsMembers.h"
#include "core/state/StatusMembers.h"

namespace vmc {

struct MainState : CoreMembers, DecodeMembers, AccessMembers, SettingsMembers, LogMembers, ModelMembers, CommMembers, LinkMembers,
                   ControlMembers, StatusMembers, PollMembers {};

}  // namespace vmc
