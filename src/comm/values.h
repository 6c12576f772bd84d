#pragma once
// Variant members as the command code reads them: the program's one reading of variants.

#include "core/variant.h"
