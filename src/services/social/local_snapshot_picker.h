#pragma once
// What the local online-service stand-in shows in the window when the game asks the player
// to pick a saved game: the listed snapshots, each a button, and a cancel. Headless runs set
// no picker and keep the scripted picks.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace OrvSocial {

class ILocalSnapshotPicker {
 public:
  virtual ~ILocalSnapshotPicker() = default;
  static constexpr int kCancel = -1;
  // Lists the entries until the player picks one or cancels; done gets the entry's position
  // or kCancel, once. A second show while one is open is answered kCancel at once.
  virtual void Show(const std::string& title, const std::vector<std::string>& entries,
                    std::function<void(int)> done) = 0;
};

// The picker on a persistent UI root of its own, made on first use, above every popup.
class LocalSnapshotPicker : public ILocalSnapshotPicker {
 public:
  static constexpr const char* kRootName = "LocalSnapshotPicker";
  // Entries past this many are not listed.
  static constexpr int kMaxEntries = 5;

  void Show(const std::string& title, const std::vector<std::string>& entries, std::function<void(int)> done) override;
  bool Shown() const;

 private:
  engine::GameObject* Root();
  void Choose(int position);

  engine::Handle<engine::GameObject> m_root;
  engine::Handle<engine::GameObject> m_panel;
  engine::Handle<engine::GameObject> m_title;
  engine::Handle<engine::GameObject> m_empty;
  std::vector<engine::Handle<engine::GameObject>> m_entries;
  std::function<void(int)> m_done;
};

}  // namespace OrvSocial
