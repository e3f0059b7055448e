#pragma once
// The zones meet guests through the guests' own class.
#include "game/guests/Guest.h"
