#include "framework/util/util.h"

#include "framework/util/persistent_singleton.h"

namespace {
engine::Handle<Util>& Stored() {
  static engine::Handle<Util> stored;
  return stored;
}
}  // namespace

Util* Util::instance() { return framework::FindOrCreatePersistent(Stored(), "Util"); }
