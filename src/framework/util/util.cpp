#include "framework/util/util.h"

#include "framework/util/persistent_singleton.h"

Util* Util::instance() { return framework::FindOrCreatePersistent<Util>("Util"); }
