#pragma once
// What the hold-to-repeat buttons call on the menu row they sit in. The rows implement
// these; a button reaches its row through a weak link set in the row's template (a path
// from the template's root) or by the row's code.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/templates/field_codec.h"

// A hero-stat or companion-stat row: one tap's upgrade.
class IUpgradeButtonRow {
 public:
  virtual ~IUpgradeButtonRow() = default;
  virtual void UpgradeButtonClick() = 0;
};

// A skill row: one tap's skill upgrade.
class ISkillUpgradeRow {
 public:
  virtual ~ISkillUpgradeRow() = default;
  virtual void SkillUpgrade() = 0;
};

// A weak link to the component that implements Row; empty once that component is gone.
template <class Row>
class RowLink {
 public:
  RowLink() = default;
  // A component that is not a Row leaves the link empty.
  explicit RowLink(engine::Component* row) {
    if (dynamic_cast<Row*>(row)) m_row = engine::Handle<engine::Component>(row);
  }
  Row* get() const { return dynamic_cast<Row*>(m_row.get()); }
  engine::Handle<engine::Component>& handle() { return m_row; }

 private:
  engine::Handle<engine::Component> m_row;
};

namespace engine::templates {
template <class Row>
struct FieldCodec<RowLink<Row>> {
  static bool Read(const Json& v, RowLink<Row>& out, Resolver& r, std::string& err) {
    if (v.is_null()) return (out = RowLink<Row>()), true;
    if (!v.is_string()) return (err = "expected an object path, got " + DescribeJson(v)), false;
    Component* c = nullptr;
    const auto isRow = [](const Component* x) { return dynamic_cast<const Row*>(x) != nullptr; };
    if (!r.ComponentAt(v.get<std::string>(), isRow, "upgrade row", &c, err)) return false;
    out = RowLink<Row>(c);
    return true;
  }
};
}  // namespace engine::templates
