// Reading every preference and the special days at start, and writing them back at exit, on
// a realistic configuration file and a holiday file of 200 special days. Target: at most 5 ms
// for a whole load and save. The reference reads and replaces the same two files without
// interpreting them: the file system's share of the time.
#include "GenPref.h"
#include "QAVKITDateTime.h"
#include "QAVStoreCtrl.h"
#include "WholeFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct BenchFiles {
  std::string folder;
  std::string config;
  std::string holidays;

  BenchFiles() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp == '/' ? tmp : "/tmp") + "/kronvel-bench-XXXXXX";
    folder = ::mkdtemp(pattern.data()) != nullptr ? pattern : "/tmp";
    config = folder + "/ann.cfg";
    holidays = folder + "/kronvel-hols.xml";

    TPreferences prefs;
    prefs.SpecialDays.SetSpecialFile(holidays);
    for (int i = 0; i < 200; ++i)
      prefs.SpecialDays.AddSpecialDay({"Special day n\xC2\xB0" + std::to_string(i) + " & more",
                                       EncodeDateChecked(2012, 1, 1) + i * 3, i % 3 == 0, false});
    prefs.ProxyName = "proxy.example.com";
    prefs.ProxyPassword = "s3cret password";
    TQAVStoreCtrl store;
    store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
    store.SetIniFile(config);
    store.WriteString("Window Layout", "kept by another version");
    SavePreferences(store, prefs);
  }
  ~BenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

const BenchFiles& Files() {
  static const BenchFiles files;
  return files;
}

void BM_LoadAndSavePreferences(benchmark::State& state) {
  const BenchFiles& files = Files();
  TPreferences prefs;
  prefs.SpecialDays.SetSpecialFile(files.holidays);
  for (auto _ : state) {
    TQAVStoreCtrl store;
    store.SetRegIniType(TQAVRegIniType::eriBufferedIniFile);
    store.SetIniFile(files.config);
    LoadPreferences(store, prefs);
    SavePreferences(store, prefs);
    benchmark::DoNotOptimize(store.UpdateFile());
  }
  state.counters["special_days"] = prefs.SpecialDays.Count();
}
BENCHMARK(BM_LoadAndSavePreferences)->Unit(benchmark::kMillisecond);

void BM_ReferenceReadAndReplaceBothFiles(benchmark::State& state) {
  const BenchFiles& files = Files();
  for (auto _ : state) {
    std::string config, holidays;
    ReadWholeFile(files.config, config);
    ReadWholeFile(files.holidays, holidays);
    benchmark::DoNotOptimize(WriteFileAtomically(files.holidays, holidays, FilePrivacy::AsBefore));
    benchmark::DoNotOptimize(WriteFileAtomically(files.config, config, FilePrivacy::OwnerOnly));
  }
}
BENCHMARK(BM_ReferenceReadAndReplaceBothFiles)->Unit(benchmark::kMillisecond);

} // namespace
