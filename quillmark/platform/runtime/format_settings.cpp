/*
 * Builds the process's settings from the environment's locale on first use, then publishes each
 * replacement through an atomic pointer. Earlier settings stay in a list, so a reference handed
 * out before a replacement remains valid but keeps showing the old values.
 */
#include "quillmark/platform/runtime/format_settings.h"

#include <atomic>
#include <cstdlib>
#include <forward_list>
#include <memory>
#include <mutex>

namespace quillmark {
namespace {

std::string_view LocaleOfCategory(const char* category) {
  // An empty variable counts as unset: with LC_ALL="", LC_TIME="de_DE" and LANG="en_US", the time
  // category gives "de_DE".
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return "C";
}

TFormatSettings SettingsOfEnvironment() {
  TFormatSettings settings = TFormatSettings::ForLocale(LocaleOfCategory("LC_TIME"));
  // The cast assigns the separators alone, so the date formats and names from LC_TIME survive.
  static_cast<TNumberSeparators&>(settings) =
      TFormatSettings::ForLocale(LocaleOfCategory("LC_NUMERIC"));
  settings.LocaleName = TFormatSettings::ForLocale(LocaleOfCategory("LC_COLLATE")).LocaleName;
  return settings;
}

/// Keeps all settings that were ever current, so that readers need no lock.
class TSettingsHistory {
 public:
  TSettingsHistory() { Add(SettingsOfEnvironment()); }

  const TFormatSettings& Current() const { return *current_.load(std::memory_order_acquire); }

  void Add(TFormatSettings settings) {
    const std::scoped_lock lock(mutex_);
    // A new list node moves no older one. The release store pairs with the acquire load in
    // `Current`, so a reader that sees the pointer also sees the finished settings.
    current_.store(&all_.emplace_front(std::move(settings)), std::memory_order_release);
  }

 private:
  std::mutex mutex_;
  std::forward_list<TFormatSettings> all_;
  std::atomic<const TFormatSettings*> current_;
};

TSettingsHistory& History() {
  // Never destroyed: the destructors of an application's statics may still format.
  static TSettingsHistory* const history = std::make_unique<TSettingsHistory>().release();
  return *history;
}

}  // namespace

const TFormatSettings& FormatSettings() { return History().Current(); }

void SetFormatSettings(TFormatSettings settings) { History().Add(std::move(settings)); }

}  // namespace quillmark
