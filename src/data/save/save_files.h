#pragma once
// Names of the stored copies of the player's record, all in the persistent data folder
// (the external folder only ever holds a "SuperSaveData.Data" to import).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {

// The record of the save in progress; moved over the current save by the same save.
inline constexpr char kSaveDataFile[] = "SaveData.Data";
// The current save: read at start-up, uploaded as a cloud snapshot's body.
inline constexpr char kSuperSaveDataFile[] = "SuperSaveData.Data";
// The previous current save, kept by the replace step of the next save.
inline constexpr char kSuperSaveDataBackFile[] = "SuperSaveData.Data_Back";
// The periodic backup, read by a backup start.
inline constexpr char kSuperSaveBackupFile[] = "SuperSaveData.Back";
// The older DES-enciphered format, read but never written.
inline constexpr char kRealSaveDataFile[] = "RealSaveData.Data";

// The 7th save of a run makes the first periodic backup and every 6th after it renews it.
inline constexpr int32_t kSavesPerBackup = 6;

// The folder of all of them: engine::Files::PersistentDataPath().
std::string SaveFolder();
std::string SavePath(const char* fileName);

// The bytes of a stored copy, refused unread when the file is larger than any save could be.
std::optional<std::vector<uint8_t>> ReadStoredFile(const std::string& path, std::string* error);

// Moves a copy that failed to load out of the way under path + ".bad-<n>" (the first free
// n), so that no later save writes over it. The new path, or empty when it cannot be moved.
std::string SetAsideStoredFile(const std::string& path);

// Removes every stored copy of the player's record from the save folder (the import copy
// of the external folder is left). The reasons of the copies that could not be removed.
std::vector<std::string> DeleteStoredSaves();

}  // namespace data
