// The cases of one back end (backend_bench_side.h). Each operation case
// runs one checked operation per iteration on the operands of
// normal_operands.h (the square root on the magnitude of the first): the
// throughput of that operation through Extended, its failure checks
// included. The conversions take the texts and
// values of conversion_inputs.h; the buttons press the real handlers of the
// programs on the values their windows start with.
#include "backend_bench_side.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "conversion_inputs.h"
#include "form/program_list.h"
#include "normal_operands.h"
#include "numeric/decimal.h"
#include "numeric/extended.h"
#include "numeric/fpu_environment.h"
#include "numeric/power.h"

namespace optics::OPTICAL_BENCH_SIDE {
namespace {

using bench::kInputs;

struct Operands {
  std::vector<Extended> a, b;
  std::vector<Extended> magnitude;  // |a|, for the square root
};

const Operands& TheOperands() {
  static const Operands operands = [] {
    Operands made;
    for (const bench::OperandPair& p : bench::NormalOperandPairs()) {
      made.a.push_back(Extended::FromBits(p.a.sign_exponent, p.a.significand));
      made.b.push_back(Extended::FromBits(p.b.sign_exponent, p.b.significand));
      made.magnitude.push_back(Extended::FromBits(
          static_cast<std::uint16_t>(p.a.sign_exponent & ExtendedBits::kExponentMask),
          p.a.significand));
    }
    return made;
  }();
  return operands;
}

// The arithmetic as in a running calculator: the environment of start-up,
// with the inexact flag raised by an earlier rounded store.
void AsAfterACalculation() {
  EstablishArithmeticEnvironment();
  static volatile int three = 3;
  // not const: the benchmark library deprecates DoNotOptimize of a const value
  double third = Double::Store(Extended(1) / Extended(three));
  benchmark::DoNotOptimize(third);
}

template <class Op>
void Operation(benchmark::State& state, Op op) {
  const Operands& in = TheOperands();
  AsAfterACalculation();
  std::size_t i = 0;
  for (auto _ : state) {
    auto r = op(in.a[i], in.b[i], in.magnitude[i]);
    benchmark::DoNotOptimize(r);
    i = (i + 1) & (kInputs - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

#define OPTICAL_OPERATION(name, expression)                                   \
  void name(benchmark::State& state) {                                        \
    Operation(state, [](const Extended& a, const Extended& b, const Extended& m) { \
      (void)a;                                                                \
      (void)b;                                                                \
      (void)m;                                                                \
      return expression;                                                      \
    });                                                                       \
  }

OPTICAL_OPERATION(Add, Extended(a + b))
OPTICAL_OPERATION(Subtract, Extended(a - b))
OPTICAL_OPERATION(Multiply, Extended(a * b))
OPTICAL_OPERATION(Divide, Extended(a / b))
OPTICAL_OPERATION(SquareRoot, Extended(Sqrt(m)))
OPTICAL_OPERATION(Negate, Extended(-a))
OPTICAL_OPERATION(StoreToDouble, Double::Store(a))
OPTICAL_OPERATION(IntPower, IntPower(a, 3))
#undef OPTICAL_OPERATION

// One conversion per iteration, cycling through the inputs of
// conversion_inputs.h.
template <class Input, class Convert>
void Conversion(benchmark::State& state, const std::vector<Input>& inputs, Convert convert) {
  AsAfterACalculation();
  std::size_t i = 0;
  for (auto _ : state) {
    auto r = convert(inputs[i]);
    benchmark::DoNotOptimize(r);
    i = (i + 1) & (kInputs - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

void FromDouble(benchmark::State& state) {
  Conversion(state, bench::TheInputs().values, [](double v) { return Extended(v); });
}

void FromInt(benchmark::State& state) {
  AsAfterACalculation();
  int i = 0;
  for (auto _ : state) {
    Extended r(i * 7919 - 4000000);
    benchmark::DoNotOptimize(r);
    i = (i + 1) & 1023;
  }
  state.SetItemsProcessed(state.iterations());
}

void Parse(benchmark::State& state) {
  Conversion(state, bench::TheInputs().texts,
             [](const std::string& t) { return Double::Store(StrToFloat(t, U'.')); });
}

void Format15(benchmark::State& state) {
  Conversion(state, bench::TheInputs().values, [](double v) { return FloatToStr(v, U'.'); });
}

void Format7(benchmark::State& state) {
  Conversion(state, bench::TheInputs().values,
             [](double v) { return FloatToStrF(v, FloatFormat::ffGeneral, 7, 6, U'.'); });
}

// One press of a button on a form with the contents its window starts with,
// for every button of every program (form/program_list.h). The buttons before
// it are pressed once first, as a person works down the window (Corvale's
// lower button reads the radii and the conic constants of the upper one).
// The memos the button writes to are emptied before each press, so that
// every press appends to the same short text.
void Press(benchmark::State& state, const form::ProgramEntry& program, std::size_t button) {
  const std::unique_ptr<form::FormModel> model = program.make();
  form::LoadInitialContents(*model);
  const form::FormBinding binding = model->Bind();
  const auto& [button_name, click] = binding.buttons[button];
  AsAfterACalculation();
  std::vector<MemoText*> written;
  try {
    for (std::size_t k = 0; k < button; ++k) binding.buttons[k].second();
    std::vector<std::string> before;
    for (const auto& memo : binding.memos) before.push_back(memo.second->Text());
    click();
    for (std::size_t m = 0; m < binding.memos.size(); ++m) {
      if (binding.memos[m].second->Text() != before[m]) written.push_back(binding.memos[m].second);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s's %s failed on its start values: %s\n", program.name,
                 button_name.c_str(), e.what());
    std::exit(2);
  }
  for (auto _ : state) {
    for (MemoText* memo : written) memo->Clear();
    click();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}

bool OursTakesWhole(const std::string& text) {
  try {
    (void)Double::Store(StrToFloat(text, U'.'));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::vector<bench::BenchCase> Cases() {
  bench::RequireEveryText(OursTakesWhole, "StrToFloat");
  std::vector<bench::BenchCase> cases = {
      {"Add", Add},
      {"Subtract", Subtract},
      {"Multiply", Multiply},
      {"Divide", Divide},
      {"SquareRoot", SquareRoot},
      {"Negate", Negate},
      {"FromDouble", FromDouble},
      {"FromInt", FromInt},
      {"StoreToDouble", StoreToDouble},
      {"IntPower", IntPower},
      {"Parse", Parse},
      {"Format15", Format15},
      {"Format7", Format7}};
  // The buttons as "<program>.<button>", such as "Corvale.Button2".
  for (const form::ProgramEntry& program : form::Programs()) {
    const std::unique_ptr<form::FormModel> model = program.make();
    const form::FormBinding binding = model->Bind();
    for (std::size_t b = 0; b < binding.buttons.size(); ++b) {
      cases.push_back({std::string(program.name) + "." + binding.buttons[b].first,
                       [&program, b](benchmark::State& state) { Press(state, program, b); }});
    }
  }
  return cases;
}

}  // namespace optics::OPTICAL_BENCH_SIDE
