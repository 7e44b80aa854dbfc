#include "services/social/local_snapshot_picker.h"

#include "services/ads/local_screen_parts.h"

namespace OrvSocial {

using namespace OrvAds::local_screen;

engine::GameObject* LocalSnapshotPicker::Root() {
  if (engine::GameObject* root = m_root.get()) return root;
  engine::GameObject* root = MakeRoot(kRootName);
  m_root = engine::MakeHandle(root);

  engine::GameObject* panel = AddFullScreen("Picker", /*sprite*/ "snapshot_picker_screen", root, 1);
  m_title = engine::MakeHandle(AddLabel(panel, "Title", {0, 470, 0}, "", 44, 640, 2)->gameObject());
  AddLabel(panel, "Note", {0, 390, 0}, "A stand-in online service: these snapshots are kept on this machine.", 26, 600,
           2);
  m_empty = engine::MakeHandle(AddLabel(panel, "Empty", {0, 200, 0}, "No saved games yet.", 34, 600, 2)->gameObject());
  for (int i = 0; i < kMaxEntries; ++i) {
    const std::string name = "Entry" + std::to_string(i);
    engine::ui::Label* caption = AddButton(panel, name.c_str(), "button_ok", "", {0, 260.0f - 130.0f * i, 0}, 620, 110,
                                           [this, i] { Choose(i); });
    m_entries.push_back(engine::MakeHandle(caption->gameObject()->parent()));
  }
  AddButton(panel, "Cancel", "button_cancel", "Cancel", {0, -440, 0}, 300, 96, [this] { Choose(kCancel); });
  m_panel = engine::MakeHandle(panel);
  return root;
}

void LocalSnapshotPicker::Show(const std::string& title, const std::vector<std::string>& entries,
                               std::function<void(int)> done) {
  if (Shown()) {
    if (done) done(kCancel);
    return;
  }
  Root();
  m_done = std::move(done);
  SetText(m_title, title);
  if (engine::GameObject* empty = m_empty.get()) empty->SetActive(entries.empty());
  for (size_t i = 0; i < m_entries.size(); ++i) {
    engine::GameObject* entry = m_entries[i].get();
    if (!entry) continue;
    const bool listed = i < entries.size();
    entry->SetActive(listed);
    if (listed)
      if (engine::GameObject* caption = entry->FindChild("Caption"))
        if (auto* label = caption->GetComponent<engine::ui::Label>()) label->SetText(entries[i]);
  }
  if (engine::GameObject* panel = m_panel.get()) panel->SetActive(true);
}

void LocalSnapshotPicker::Choose(int position) { HideAndAnswer(m_panel, m_done, position); }

bool LocalSnapshotPicker::Shown() const { return IsShown(m_panel); }

}  // namespace OrvSocial
