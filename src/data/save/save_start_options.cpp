#include "data/save/save_start_options.h"

#include "data/data_manager.h"
#include "engine/core/config.h"
#include "engine/core/files.h"

namespace data {

std::string TitleBackupPath() {
  const std::optional<std::string> configured = engine::Config::Get("save.import_folder");
  return configured && !configured->empty() ? *configured : engine::Files::ExternalPath();
}

void SetSaveImportFolder(DataManager& dm) { dm.DataPath = TitleBackupPath(); }

void ChooseBackupStart(DataManager& dm) {
  dm.m_bBackupFileLoadFlag = true;
  dm.TouchNextScene();
}

}  // namespace data
