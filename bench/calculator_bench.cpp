#include "CalcKeys.h"
#include "IQAVCalcEngine.h"
#include "QAVKITConvert.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

// 200 typed keys of everyday use: numbers with decimals, all four operators, powers, brackets,
// square roots, reciprocals, sign changes and results.
const std::string& KeySequence() {
  static const std::string keys = [] {
    std::string k;
    k += "1234.5+678*(9-2.25)/3^2=";
    k += "144R+25R*2=";
    k += "8I+.125=_";
    k += "((1.5+2.5)*(3.5-1.25))/0.75=";
    k += "2^10-1000*3.14159+P=";
    k += "987654321/12345*6789-42.42=";
    k += "-7+-3*-(2+5)=";
    k += "0.0001*10000+99.99/3=";
    k += "27@3+16@4*2^0.5=";
    k += "100-99.5+.25*4=";
    k += "1.1*1.1*1.1*1.1=";
    if (k.size() != 200)
      throw std::logic_error("the benchmark sequence must be 200 keys, not " +
                             std::to_string(k.size()));
    return k;
  }();
  return keys;
}

// One iteration evaluates the whole 200-key sequence on a cleared engine (target: 50 us).
void BM_KeySequence200(benchmark::State& state) {
  const std::string& keys = KeySequence();
  auto engine = NewCalcEngine();
  for (auto _ : state) {
    engine->AllClear();
    for (char key : keys)
      InputCalcKey(*engine, key);
    benchmark::DoNotOptimize(engine->GetDisplayStr());
  }
  state.counters["per_key"] = benchmark::Counter(static_cast<double>(keys.size()),
                                                 benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeySequence200)->Unit(benchmark::kMicrosecond);

// Reference in the same run: formatting 200 display values, the engine's largest single cost.
void BM_Format200Values(benchmark::State& state) {
  Extended x = 1234.5L;
  for (auto _ : state)
    for (int i = 0; i < 200; ++i) {
      benchmark::DoNotOptimize(FloatToStrThousands(4, false, x));
      x += 1.25L;
    }
}
BENCHMARK(BM_Format200Values)->Unit(benchmark::kMicrosecond);

} // namespace
