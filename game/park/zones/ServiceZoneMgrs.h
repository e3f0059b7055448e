#pragma once
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/zones/playzone/PlayZoneMgr.h"
