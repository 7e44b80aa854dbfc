#pragma once
// What the title scene and its backup confirmation set up for the battle scene's start-up
// load: the external folder a save may be imported from, and the backup start.
#include <string>

class DataManager;

namespace data {

// The installation setting "save.import_folder" (the external files folder on shared
// storage), else the engine's external folder. The game never writes there.
std::string TitleBackupPath();

// The title scene's start-up step: DataPath = TitleBackupPath().
void SetSaveImportFolder(DataManager& dm);

// The backup confirmation's button: the next start-up load reads "SuperSaveData.Back" first;
// then the battle scene is loaded.
void ChooseBackupStart(DataManager& dm);

}  // namespace data
