#pragma once
// The files a batch or a factor-set run keeps in its "Multi" folder, shared by both runs so they
// remove and make the same things.

#include <filesystem>
#include <functional>
#include <string>

namespace tolvane {

// The runs' own pass files: "bedrijven." followed by log, sgn or a dump table, in any case.
bool IsPassBestand(const std::filesystem::path& p);
// Removes the files of `map` that `eigen` names; failures are ignored, as a file another
// program holds open must not end the run.
void VerwijderEigen(const std::filesystem::path& map, const std::function<bool(const std::filesystem::path&)>& eigen);
// Makes `map` when it is not there; EFout with `melding` and the folder when it cannot be made.
void MaakMap(const std::filesystem::path& map, const std::string& melding);

// A file a run does not take (EditieWeigering): a line in its log and on standard error.
void MeldWeigering(const std::string& weigering);

}  // namespace tolvane
