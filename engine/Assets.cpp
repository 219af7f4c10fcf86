#include "engine/Assets.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/Font.h"
#include "engine/Resources.h"

namespace bf {
namespace {
std::string& Root() {
  static std::string root = DefaultAssetRoot();
  return root;
}
}  // namespace

std::string AssetRootBeside(const std::string& exeDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir(exeDir);
  const fs::path build = dir / "assets";
  // With an error_code a failed lookup counts as "no such folder" instead of throwing.
  if (fs::is_directory(build, ec)) return build.string();
  // For "/opt/game/bin" this gives "/opt/game/share/brambleflit".
  return (dir.parent_path() / "share" / "brambleflit").string();
}

std::string DefaultAssetRoot() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without /proc (another system, or the browser's file system) the working folder stands in.
  return AssetRootBeside(ec ? std::string(".") : exe.parent_path().string());
}

std::string AssetRootProblem(const std::string& root, const std::string& version) {
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) return "no game assets: the folder " + root + " does not exist";
  std::FILE* f = std::fopen((root + "/version").c_str(), "rb");
  if (!f) return "no game assets in " + root + " (it has no version file)";
  char buf[64] = {};
  // At most 63 bytes are read, and an empty file gives an empty version, reported below as
  // "(none)".
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  std::string found(buf, n);
  while (!found.empty() && (found.back() == '\n' || found.back() == '\r' || found.back() == ' ')) found.pop_back();
  if (found != version)
    return "the game assets in " + root + " are of version " + (found.empty() ? "(none)" : found) +
           ", this game is version " + version;
  return {};
}

std::string LocalPageFileUrl(const std::string& page) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(Root()) / "pages" / page, ec);
  // When no absolute path can be made, the address is built from the root as it stands.
  const std::string path = (ec ? std::filesystem::path(Root()) / "pages" / page : p).lexically_normal().string();
  std::string url = "file://";
  static const char* hex = "0123456789ABCDEF";
  // The byte must be unsigned, or c >> 4 could be a negative index for UTF-8 bytes. A space (0x20)
  // becomes "%20".
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

const std::string& AssetRoot() { return Root(); }
void SetAssetRoot(std::string root) { Root() = std::move(root); }

std::string AssetPath(const std::string& resourcePath, const char* extension) {
  return Root() + "/" + resourcePath + extension;
}

bool IsExistingPageFileUrl(const std::string& url) {
  const std::string scheme = "file://", tail = ".html";
  if (url.rfind(scheme, 0) != 0 || url.find("..") != std::string::npos) return false;
  // The length is tested first, because the subtraction would wrap on a shorter string.
  if (url.size() < scheme.size() + tail.size() || url.compare(url.size() - tail.size(), tail.size(), tail) != 0)
    return false;
  std::string path;
  for (size_t i = scheme.size(); i < url.size(); ++i) {
    // A '%' without two hex digits after it is kept as it is.
    if (url[i] == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
      path += static_cast<char>(std::stoi(url.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      path += url[i];
    }
  }
  // A zero byte would end the path early in the system call, so another file would be tested.
  if (path.find('\0') != std::string::npos) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

AssetPreload::AssetPreload(std::vector<std::string> sheets, bool labelFont)
    : mWorker([sheets = std::move(sheets), labelFont] {
        for (const std::string& path : sheets) Resources::GetSheet(path);
        if (labelFont) {
          Font::Default();
          Font::Body();
        }
      }) {}

AssetPreload::~AssetPreload() { Wait(); }

// Joins at most once, so the destructor may follow an explicit call; destroying a thread that is
// still joinable would end the program.
void AssetPreload::Wait() {
  if (mWorker.joinable()) mWorker.join();
}

}  // namespace bf
