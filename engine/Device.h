#pragma once
// Device services: the data folder, the system language, the clocks, web links, quitting and
// the share sheet. The back end installs its Device; tests install their own.
#include <cstdint>
#include <string>
#include <vector>

namespace bf {

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

class Device {
 public:
  virtual ~Device() = default;

  // Folder for saves, the log and screenshots (created by the app at start).
  const std::string& DataFolder() const { return mDataFolder; }
  void SetDataFolder(std::string folder) { mDataFolder = std::move(folder); }

  // Language code of the system ("ja", "en", …), from the locale environment by default or
  // as overridden (the --lang option).
  virtual std::string SystemLanguage();
  void SetLanguageOverride(std::string code) { mLanguageOverride = std::move(code); }

  // Seconds since the start of the run (monotonic).
  virtual double RunSeconds();
  virtual DateTime LocalNow();
  virtual DateTime UtcNow();
  // Seconds since 1970-01-01 UTC.
  virtual int64_t UnixSeconds();

  // Opens a web address in the browser; false when that failed.
  virtual bool OpenUrl(const std::string& url);
  // The address of a page shipped with the game ("help.en.html"), for OpenUrl: by default the
  // file:// address of the copy in the asset folder's pages/; the browser build answers the
  // page's own relative address.
  virtual std::string PageUrl(const std::string& page);
  virtual void Quit() { mQuitRequested = true; }
  bool QuitRequested() const { return mQuitRequested; }

  // Platform share sheet: text, link and image file. False when the platform has none or it
  // failed, so callers take their fall-back.
  virtual bool Share(const std::string& text, const std::string& link, const std::string& imagePath);

  // Android API level; 0 on every other platform. A phone device that cannot read it throws a
  // std::exception with the reason (MyGameUtil::GetApiLevel logs it and answers 0).
  virtual int ApiLevel() { return 0; }

  static Device& Get();
  // Installs the device (the caller keeps ownership); nullptr restores the default one.
  static void Set(Device* device);

 protected:
  std::string mDataFolder = ".";
  std::string mLanguageOverride;
  bool mQuitRequested = false;
};

// Language code from LANGUAGE, LC_ALL, LC_MESSAGES, LANG (first one set): "ja_JP.UTF-8" -> "ja".
std::string LanguageFromEnvironment();

// The default data folder: $XDG_DATA_HOME/brambleflit, else ~/.local/share/brambleflit.
std::string DefaultDataFolder();

// A device whose clocks and answers are set by hand (tests and the headless runner).
class FakeDevice : public Device {
 public:
  std::string language = "en";
  double runSeconds = 0;
  DateTime local{2026, 1, 1, 12, 0, 0};
  DateTime utc{2026, 1, 1, 3, 0, 0};
  int64_t unixSeconds = 1767236400;
  bool shareResult = false;
  bool openUrlResult = true;
  std::vector<std::string> openedUrls;
  struct ShareCall { std::string text, link, imagePath; };
  std::vector<ShareCall> shares;

  std::string SystemLanguage() override { return language; }
  double RunSeconds() override { return runSeconds; }
  DateTime LocalNow() override { return local; }
  DateTime UtcNow() override { return utc; }
  int64_t UnixSeconds() override { return unixSeconds; }
  bool OpenUrl(const std::string& url) override {
    openedUrls.push_back(url);
    return openUrlResult;
  }
  bool Share(const std::string& text, const std::string& link, const std::string& imagePath) override {
    shares.push_back({text, link, imagePath});
    return shareResult;
  }
};

}  // namespace bf
