#include "data/Paths.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "data/RecordFile.h"

namespace zo {

fs::path DataRoot() {
  if (const char* env = std::getenv("ZO_DATA_DIR"); env && *env) return fs::path(env);
  fs::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = fs::path(home) / ".local" / "share";
  } else {
    base = fs::temp_directory_path();
  }
  return base / "tzsports-data" / "basketball";
}

fs::path ResourceFolder() {
  if (const char* env = std::getenv("ZO_RESOURCE_DIR"); env && *env) return fs::path(env);
#ifdef ZO_RESOURCE_DIR
  return fs::path(ZO_RESOURCE_DIR);
#else
  return fs::path("resources");
#endif
}

void SeedFromResources(const fs::path& dest) {
  std::error_code ec;
  fs::create_directories(dest, ec);
  fs::path src = ResourceFolder() / "program";
  if (!fs::is_directory(src, ec)) return;
  for (const auto& entry : fs::directory_iterator(src, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    fs::path target = dest / entry.path().filename();
    if (fs::exists(target, ec)) continue;
    fs::copy_file(entry.path(), target, fs::copy_options::skip_existing, ec);
  }
}

fs::path ProgramFolder() {
  fs::path p = DataRoot() / "program";
  std::error_code ec;
  if (!fs::is_directory(p, ec)) SeedFromResources(p);
  return p;
}

fs::path ResolveInFolder(const fs::path& folder, std::string_view name) {
  fs::path exact = folder / fs::path(std::string(name));
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string fn = entry.path().filename().string();
    if (fn.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < fn.size() && same; ++i) {
      char a = fn[i], b = name[i];
      if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
      if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
      same = a == b;
    }
    if (same) return entry.path();
  }
  return exact;
}

std::string PlainFileName(std::string_view name) {
  std::size_t cut = name.find_last_of("/\\");
  std::string_view base = cut == std::string_view::npos ? name : name.substr(cut + 1);
  // A drive prefix ("C:") is not part of a plain name either.
  if (std::size_t colon = base.find_last_of(':'); colon != std::string_view::npos) base = base.substr(colon + 1);
  std::string out;
  for (char c : base)
    if (static_cast<unsigned char>(c) >= 32) out.push_back(c);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  std::size_t b = 0;
  while (b < out.size() && out[b] == ' ') ++b;
  out.erase(0, b);
  if (out.empty() || out == "." || out == "..") return {};
  return out;
}

fs::path SafePathInFolder(const fs::path& folder, std::string_view name) {
  std::string plain = PlainFileName(name);
  if (plain.empty()) return {};
  return ResolveInFolder(folder, plain);
}

void SaveWholeFile(const fs::path& path, std::string_view bytes) {
  fs::path tmp = path;
  tmp += ".tmp~";
  {
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) throw FileError("Cannot write " + path.string());
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
      std::error_code ec;
      fs::remove(tmp, ec);
      throw FileError("Cannot write " + path.string());
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    throw FileError("Cannot replace " + path.string());
  }
}

void SaveWholeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  SaveWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ReadWholeFile(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw FileError("Cannot read " + path.string());
  std::string out;
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) throw FileError("Cannot read " + path.string());
  return out;
}

}  // namespace zo
