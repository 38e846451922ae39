#include "data/FictionNames.h"

#include "data/Cp1252.h"
#include "data/LineFile.h"
#include "data/NumText.h"
#include "data/Paths.h"

namespace zo {

namespace {

std::vector<std::string> ReadItems(const char* name, std::size_t limit) {
  fs::path file = ProgramFolder() / name;
  TouchFile(file);
  std::vector<std::string> out;
  for (auto& item : ReadLineValues(file)) {
    if (out.size() >= limit) break;
    if (!TrimView(item).empty()) out.push_back(std::move(item));
  }
  return out;
}

std::vector<std::string> ReadTrimmedLines(const char* name, std::size_t limit) {
  fs::path file = ProgramFolder() / name;
  TouchFile(file);
  std::string text = ReadWholeFile(file);
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size() && out.size() < limit) {
    std::size_t end = text.find('\n', start);
    std::string_view line(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
    start = end == std::string::npos ? text.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string entry = Trim(Cp1252ToUtf8(line));
    if (!entry.empty()) out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

void LoadFictionNameLists(FictionNameLists& lists) {
  if (lists.FictionCities.size() > 100) return;
  lists.FictionCities = ReadItems("ZPC-Fiction-City.txt", kFictionCityCapacity);
  lists.FictionColleges = ReadItems("ZPC-Fiction-College.txt", kFictionCollegeLimit);
  lists.FictionLastNames = ReadTrimmedLines("ZPC-Fiction-Last.txt", kFictionLastNameCapacity);
  for (auto& name : lists.FictionLastNames)
    if (name.compare(0, 3, "Mcc") == 0) name[2] = 'C';
  lists.FictionFirstNames = ReadItems("ZPC-Fiction-First.txt", kFictionFirstNameLimit);
}

}  // namespace zo
