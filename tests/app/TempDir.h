#pragma once
// The shared fresh-folder helper (tests/support/TempDir.h).

#include "support/TempDir.h"
