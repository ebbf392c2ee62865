// One back end of Extended under the benchmark that measures both in one run
// (backend_bench.cpp): the same source is compiled once for each back end,
// in namespace x87_bench or soft_bench, and hands its cases over as plain
// functions, so that the program itself needs neither back end's types.
// The two sides give their cases in the same order and under the same names.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace optics::bench {

struct BenchCase {
  std::string name;  // "Add", "Parse", "Vandrel.Button1", ...
  std::function<void(benchmark::State&)> run;
};

}  // namespace optics::bench

#define OPTICAL_DECLARE_BENCH_SIDE(side)                                                \
  namespace optics::side {                                                              \
  /* The side's cases: the checked operations, the conversions, and one press */       \
  /* of each button of every program. */                                                \
  std::vector<bench::BenchCase> Cases();                                                \
  }

OPTICAL_DECLARE_BENCH_SIDE(x87_bench)
OPTICAL_DECLARE_BENCH_SIDE(soft_bench)
