#pragma once
// The two SSPA status windows, as the main window and the relay know them.

#include "sspa/frmOduSSPAStatus.h"
#include "sspa/frmSSPAStatus.h"
