#pragma once
// The stock media packs unpacked again into their folders, the folders packs are unpacked into,
// and every team of the league pointed at the stock court pictures or the stock logo of its city.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;
struct Settings;

inline constexpr const char* kReinstallDoneMessage = "Reinstall Complete!";
inline constexpr const char* kAssignmentDoneMessage = "Assignment Complete!";

enum class StockPack { Courts, Logos, Sounds };

struct PackResult {
  bool done = false;    // the pack was read, or every team saved
  std::string message;  // "Reinstall Complete!" (with any file that could not be written), or
                        // the pack that is missing or cannot be read
};

// Every file of the pack (in the program folder) into its media folder, replacing files of the
// same name and leaving the user's own.
PackResult ReinstallPack(const Settings& settings, StockPack pack);

// Every folder a pack is unpacked into (each once, without a trailing '/'): the media folders of
// the image packs' kinds, the data root's player photos and the stock packs' folders. An unpack
// stopped half-way leaves its staging folder in one of them (data/ZipArchive.h).
std::vector<std::filesystem::path> PackInstallFolders(const Settings& settings);

// The stock logo of a team's city: the trimmed city and ".jpg", seven cities spelt as their
// pictures are; made a plain file name (a "/" in a city gives none).
std::string StockLogoName(std::string_view city);

// Every league team (1..720 in use) loaded, given the stock court pictures (home and away) or its
// city's stock logo, and saved, all in one league commit. The message to show: "Assignment
// Complete!" or why nothing was saved.
PackResult AssignStockCourts(Session& session);
PackResult AssignStockLogos(Session& session);

}  // namespace zo
