#include "framework/util/singleton.h"

#include <set>

#include "engine/core/module_slot.h"

namespace Orv::Patten::detail {

namespace {

// Kept on the running engine, so that the marks end with its run and a later engine
// starts clean.
class QuitMarks : public engine::EngineModule {
 public:
  ~QuitMarks() override { engine::ModuleSlot<QuitMarks>::Remove(this); }
  std::set<std::type_index> types;
};

}  // namespace

bool IsQuitting(std::type_index type) {
  const QuitMarks* marks = engine::ModuleSlot<QuitMarks>::Current();
  return marks && marks->types.count(type) > 0;
}

void MarkQuitting(std::type_index type) {
  if (QuitMarks* marks = engine::ModuleSlot<QuitMarks>::Install("SingletonQuitMarks", [] { return new QuitMarks(); }))
    marks->types.insert(type);
}

}  // namespace Orv::Patten::detail
