#pragma once
// File helpers of the interface framework's Util component: tests, deletes, copies and
// replacements of plain file names in the application's folders, a length-prefixed text
// file and the save-version file. The Util component takes these over as its own (it
// derives from UtilFiles), so callers write Util::CopyFile(...).
#include <cstdint>
#include <optional>
#include <string>

class UtilFiles {
 public:
  // The persistent data folder + "/SaveFileVersion.Data".
  static std::string DataSavePath();

  // In the temporary cache folder.
  static bool ExistsFileData(const std::string& FileName);
  // In the persistent data folder.
  static bool ExistsFileDataToDataPath(const std::string& FileName);
  // A missing file is no error.
  static void FileDelete(const std::string& FileName);
  static void FileDeleteToDataPath(const std::string& FileName);

  // Full paths. When ToFilePath exists it takes FromFilePath's content and its former content
  // is kept as ToFilePath + "_Back"; otherwise FromFilePath is moved to ToFilePath. Either way
  // FromFilePath is gone and ToFilePath is whole at every moment. False when a step failed.
  static bool CopyFile(const std::string& FromFilePath, const std::string& ToFilePath);
  // Full paths. Copies FromFilePath over ToFilePath (the source stays); ToFilePath is replaced
  // only by a complete copy. A missing source deletes ToFilePath. False when a step failed.
  static bool CopyFileEx(const std::string& FromFilePath, const std::string& ToFilePath);

  // One length-prefixed UTF-8 text (7-bit variable-length byte count) in the temporary cache
  // folder; failures are logged as "<reason> : Create file was fail". Loading gives "" for a
  // missing or unreadable file.
  static bool SaveFileData(const std::string& FileName, const std::string& Contents);
  // The same without logging a failure to write (the curve helpers' form).
  static bool SaveFileDataQuietly(const std::string& FileName, const std::string& Contents);
  static std::string LoadFileData(const std::string& FlieName);

  // One little-endian int64 at DataSavePath. Loading gives 0 without the file, and empty when
  // the file cannot be read or is shorter than 8 bytes.
  static bool SaveFileVersion(int64_t Version);
  static std::optional<int64_t> LoadFileVersion();

  // The player's id held by the game-state object ("" before there is one).
  static std::string GetUniqueID();
};
