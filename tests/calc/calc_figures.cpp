// Writes the figures of every calculation for a fixed set of inputs, one a
// line: singles as their bits, whole numbers and texts as shown. The Linux and
// the Windows build write the same lines or a figure differs between the two
// (tests/calc/same_figures.sh compares them).
//
// The inputs are made with integer steps and exact scalings only, never with
// the maths library, so that both builds calculate from the same numbers.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "calc/brine.h"
#include "calc/co2.h"
#include "calc/duct.h"
#include "calc/duct_run.h"
#include "calc/duct_series.h"
#include "calc/errors.h"
#include "calc/flow_search.h"
#include "calc/heating_circuit.h"
#include "calc/numtext.h"
#include "calc/pipe.h"
#include "calc/pipe_series.h"
#include "calc/power.h"
#include "calc/valve.h"

namespace {

// Passed to every formatting and reading call here, so that each figure is written and read with a
// point as its decimal sign.
const calc::NumberFormat kPoint{'.'};

// Reproducible inputs: splitmix64.
class Inputs {
 public:
  // Each call advances the state by a fixed step and mixes it. One generator feeds every section
  // in turn, so an extra or missing draw anywhere shifts every input after it.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1), exactly a multiple of 2^-53.
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // Spread over the powers of two from 2^lo up to 2^hi.
  double Spread(int lo, int hi) {
    // 1 + Unit() lies in [1, 2) and the exponent in lo up to hi - 1, so results lie in [2^lo,
    // 2^hi). For example, Spread(0, 13) gives 1 up to below 8192. Each call takes two draws.
    return std::ldexp(1.0 + Unit(), lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo)));
  }

 private:
  // A fixed starting state, so that every run draws the same sequence.
  std::uint64_t state_ = 0x5a17e9b3c0ffee11ULL;
};

std::string Bits(float f) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  char text[16];
  std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(bits));
  return text;
}

// Sixteen hex digits plus the terminator fit in the 24-character buffer.
std::string Bits(double d) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

// One line: the kind, then the figures, or the message of the fault.
template <class Calculation>
void Line(const char* kind, Calculation calculation) {
  // A calculation that throws still writes its line, with the fault's message in place of figures,
  // so the messages are compared too.
  std::string figures;
  try {
    figures = calculation();
  } catch (const std::exception& e) {
    figures = std::string("fault: ") + e.what();
  }
  std::printf("%s %s\n", kind, figures.c_str());
}

// The flow found and the other search figure, r and v at that flow, the number of trials, and the
// way the search ended as an integer.
std::string Found(const calc::FlowSearch& f) {
  return Bits(f.q) + " " + Bits(f.s) + " " + Bits(f.atQ.r) + " " + Bits(f.atQ.v) + " " + std::to_string(f.trials) +
         " " + std::to_string(static_cast<int>(f.end));
}

void Ducts(Inputs& in) {
  // Dimension texts, either one number or two joined by '*', handed to Rvaerde as text.
  const char* dims[] = {"80",   "100",     "125",     "160",     "200",      "315",       "500",    "800",
                        "1250", "200*100", "400*200", "600*400", "1000*500", "2000*1000", "150*150"};
  // 15 dimensions × 5 temperatures × 2 roughnesses × 2 insulations × 2 units × 60 flows make 36000
  // duct lines.
  for (const char* dim : dims)
    for (const char* temperature : {"-20", "0", "20", "22.5", "60"})
      for (const float roughness : {0.025f, 0.15f})
        for (const int insulation : {0, 25})
          for (const auto unit : {calc::AirFlowUnit::LitresPerSecond, calc::AirFlowUnit::CubicMetresPerHour})
            for (int i = 0; i < 60; ++i) {
              // The first 30 flows are exact steps from 7.5 (i = 0) to 225 (i = 29). The other 30
              // are spread from 1 to below 8192.
              const float flow = static_cast<float>(i < 30 ? (i + 1) * 7.5 : in.Spread(0, 13));
              const calc::DuctAir air{temperature, unit, i % 2 == 0};
              // Every third flow has a ksi of 0.019; the others have none.
              const float ksi = i % 3 == 0 ? 0.019f : 0.0f;
              Line("duct", [&] {
                const auto r = calc::Rvaerde(dim, flow, roughness, ksi, insulation, air, kPoint);
                // The line shows "none" where Rvaerde gives no result.
                return r ? Bits(r->r) + " " + Bits(r->v) : std::string("none");
              });
            }
  const char* searched[] = {"100", "160", "250", "400", "1000", "300*200", "800*400", "1200*600"};
  for (const char* dim : searched)
    for (const char* temperature : {"0", "20", "40"})
      for (const auto criterion : {calc::SearchCriterion::PressureDrop, calc::SearchCriterion::Velocity})
        for (int step = 1; step <= 30; ++step) {
          // The limits go from 0.2 to 6.0 for the pressure drop and from 0.5 to 15 for the
          // velocity.
          const double limit = criterion == calc::SearchCriterion::PressureDrop ? step * 0.2 : step * 0.5;
          const calc::DuctAir air{temperature, calc::AirFlowUnit::LitresPerSecond, true};
          const auto evaluate = [&](float q) { return calc::Rvaerde(dim, q, 0.025f, 0.0f, 0, air, kPoint); };
          Line("duct-search", [&] {
            return Found(calc::SearchFlowLimit(criterion, calc::FlowSearch{}, evaluate, [&] { return limit; }));
          });
        }
  // 4 × 2 × 5 × 2 makes 80 planned series.
  for (const long long side : {100, 250, 400, 1000})
    for (const long long step : {50, 100})
      for (const long long ratio : {0, 1, 2, 3, 4})
        for (const long long insulation : {0, 30}) {
          const calc::RectangularSeries series = calc::PlanRectangularSeries(side, step, ratio, insulation);
          Line("rectangular-series", [&] {
            return std::to_string(series.offset) + " " + std::to_string(series.largest) + " " +
                   std::to_string(series.count);
          });
        }
}

void Water(Inputs& in) {
  // The tab reads the temperature as typed and shows the viscosity cut to
  // six characters.
  for (int hundredths = -1000; hundredths <= 15000; ++hundredths) {
    // Temperatures from -10.00 to 150.00 in hundredths, 16001 lines in all. Each is written as
    // text and read back, so the figure comes from the read value and not from hundredths / 100
    // directly.
    const std::string typed = calc::FormatFixed(hundredths / 100.0, 15, 2, kPoint);
    Line("water", [&] {
      const double t = calc::StrToFloat(typed, kPoint);
      return calc::FormatGeneral(calc::VattenViskositet(t), kPoint).substr(0, 6) + " " +
             std::to_string(calc::VattenDensitet(t));
    });
  }
  const double diameters[] = {10, 16, 20.4, 26, 32.8, 41.6, 53.9, 80.8, 100, 150, 300};
  for (const double d : diameters)
    for (const double roughness : {0.0015, 0.045, 0.5})
      for (const double temperature : {10.0, 45.0, 80.0}) {
        // The pipe's viscosity is the six-character text read back, so it carries the rounding the
        // shown text has.
        const std::string viscosity = calc::FormatGeneral(calc::VattenViskositet(temperature), kPoint).substr(0, 6);
        const calc::Pipe pipe{d, roughness, static_cast<double>(calc::VattenDensitet(temperature)),
                              calc::StrToFloat(viscosity, kPoint)};
        for (int i = 0; i < 80; ++i) {
          // The first 40 flows grow with the square of the diameter: for d = 100 they go 0.025,
          // 0.05, and so on. The other 40 are spread from 2^-14 to below 64.
          const float q = static_cast<float>(i < 40 ? (i + 1) * 0.00025 * d * d / 100 : in.Spread(-14, 6));
          Line("pipe", [&] {
            const calc::PipeFriction r = calc::RoerRVaerde(q, pipe);
            return Bits(r.r) + " " + Bits(r.v);
          });
        }
        for (const auto criterion : {calc::SearchCriterion::PressureDrop, calc::SearchCriterion::Velocity})
          for (int step = 1; step <= 20; ++step) {
            // The limits go from 50 to 1000 for the pressure drop and from 0.2 to 4 for the
            // velocity.
            const double limit = criterion == calc::SearchCriterion::PressureDrop ? step * 50.0 : step * 0.2;
            const auto evaluate = [&](float q) -> std::optional<calc::Friction> {
              // The search works in flows 1000 times those RoerRVaerde takes, so each one is
              // divided back before the call.
              return calc::RoerRVaerde(q / 1000.0f, pipe);
            };
            Line("pipe-search", [&] {
              return Found(calc::SearchFlowLimit(
                  criterion, calc::SearchFrom(3.0f), evaluate, [&] { return limit; },
                  calc::PipeSearchRules(criterion)));
            });
          }
      }
}

// The brines as the tabs show them (the viscosity cut to six characters, the
// density and heat capacity whole, the freezing point to a tenth), and every
// pipe series sized for water and a brine.
void Brines(Inputs& in) {
  // There are 33 concentrations from -2 to 62 % and 117 temperatures from -40 to 105 °C in steps
  // of 1.25, making 11583 lines.
  for (const calc::Brine brine : {calc::Brine::EthyleneGlycol, calc::Brine::PropyleneGlycol, calc::Brine::Ethanol})
    for (int percent = -2; percent <= 62; percent += 2)
      for (int quarter = -160; quarter <= 420; quarter += 5) {
        const double celsius = quarter / 4.0;
        Line("brine", [&] {
          const calc::BrineRefusal refusal = calc::RefuseBrine(brine, percent, celsius);
          std::string figures =
              std::to_string(static_cast<int>(refusal.kind)) + " " + calc::FormatFixed(refusal.limit, 15, 1, kPoint);
          // The brine's properties are worked out and shown only when no refusal is found;
          // otherwise the line holds just the refusal kind and its limit.
          if (refusal.kind != calc::BrineRefusal::Kind::None) return figures;
          const calc::BrineProperties p = calc::BrinePropertiesAt(brine, percent, celsius);
          return figures + " " + calc::FormatGeneral(p.kinematic * 1.0e6, kPoint).substr(0, 6) + " " +
                 std::to_string(calc::RoundHalfEven(p.density)) + " " +
                 std::to_string(calc::RoundHalfEven(p.heatCapacity));
        });
      }
  // Each series is sized at two densities, each with its own viscosity chosen by the test density
  // > 980.0, over 30 flows.
  for (const calc::PipeSeries& series : calc::AllPipeSeries())
    for (const double density : {983.0, 967.0})
      for (int i = 0; i < 30; ++i) {
        const calc::Pipe pipe{0.0, series.roughness, density, density > 980.0 ? 0.4748 : 6.7108};
        // The first 15 flows are exact steps from 0.0001 to 0.0015. The other 15 are spread from
        // 2^-14 to below 2^-4.
        const float q = static_cast<float>(i < 15 ? (i + 1) * 0.0001 : in.Spread(-14, -4));
        Line("pipe-series", [&] {
          std::string figures;
          for (const calc::SizedPipe& row : calc::SizeOverSeries(q, series, pipe))
            figures += row.fault.empty() ? Bits(row.friction.r) + "/" + Bits(row.friction.v) + " " : row.fault + " ";
          return figures;
        });
      }
  // The heat capacity runs 3600 to 4199, the temperature difference 3 to 11 and the density 950 to
  // 1049.5. For example, i = 1 gives 3601, 4 and 950.5, with the density passed per litre as
  // density / 1000.
  for (int i = 0; i < 2000; ++i) {
    const double flow = in.Unit() * 50;
    const double density = 950.0 + (i % 200) * 0.5;
    Line("brine-power", [&] {
      return std::to_string(
                 std::get<std::int64_t>(calc::PowerFromFlow(flow, calc::FlowUnit::LitresPerSecond, 3600 + i % 600,
                                                            3 + i % 9, calc::PowerUnit::Watt, density / 1000.0))) +
             " " +
             Bits(std::get<float>(calc::FlowFromPower(flow * 1000, calc::PowerUnit::Watt, 3600 + i % 600, 3 + i % 9,
                                                      calc::FlowUnit::LitresPerSecond, density / 1000.0)));
    });
  }
}

void Valves(Inputs& in) {
  for (int i = 0; i < 40000; ++i) {
    // Odd i spreads the flow from 1/16 to below 4096. Even i steps it from 0.1 to 100.
    const float q = static_cast<float>(i % 2 ? in.Spread(-4, 12) : (i % 1000 + 1) * 0.1);
    const float dp = static_cast<float>(in.Spread(-6, 6));
    // Two in three i step d from 0.01 to 0.5; multiples of 3 draw it from 0.005 to below 0.305.
    const float d = static_cast<float>(i % 3 ? 0.01 * (1 + i % 50) : in.Unit() * 0.3 + 0.005);
    const float kv = static_cast<float>(in.Spread(-4, 8));
    const float fe = static_cast<float>(in.Unit() * 6 - 1);
    Line("valve", [&] {
      // All six valve functions run on the same drawn inputs, on one line.
      return Bits(calc::VentilKv(q, dp)) + " " + Bits(calc::VentilFe(q, dp, d)) + " " +
             Bits(calc::VentilTryckfallKv(q, kv)) + " " + Bits(calc::VentilTryckfallFe(q, fe, d)) + " " +
             Bits(calc::VentilFlodeKv(dp, kv)) + " " + Bits(calc::VentilFlodeFe(dp, fe, d));
    });
  }
}

void Powers(Inputs& in) {
  // The power and flow results hold a whole number or a single: the single is shown as its bits,
  // the whole number in decimal.
  const auto text = [](const auto& figure) {
    return std::visit(
        [](auto value) {
          if constexpr (std::is_same_v<decltype(value), float>) {
            return Bits(value);
          } else {
            return std::to_string(value);
          }
        },
        figure);
  };
  for (int i = 0; i < 20000; ++i) {
    // Odd i draws the flow from 0 to below 1000. Even i steps it by 0.05 from 0 to 249.9.
    const double flow = i % 2 ? in.Unit() * 1000 : (i % 5000) * 0.05;
    // The temperature difference runs from 1 to 43; for example, i = 10 gives 11 + 1.5 = 12.5.
    const double deltaT = (i % 40) + 1 + (i % 7) * 0.5;
    Line("power", [&] {
      std::string figures;
      // Each line has eight figures: both flow units × both power units, each worked in both
      // directions. The way back uses the flow × 100 as a power.
      for (const auto flowUnit : {calc::FlowUnit::LitresPerSecond, calc::FlowUnit::LitresPerHour})
        for (const auto powerUnit : {calc::PowerUnit::Watt, calc::PowerUnit::Kilowatt}) {
          figures += text(calc::PowerFromFlow(flow, flowUnit, 4.18, deltaT, powerUnit)) + " ";
          figures += text(calc::FlowFromPower(flow * 100, powerUnit, 4.18, deltaT, flowUnit)) + " ";
        }
      return figures;
    });
  }
}

// Duct runs of up to 60 sections, each continuing a section before it.
void Runs(Inputs& in) {
  for (int run = 0; run < 200; ++run) {
    std::vector<calc::RunSection> sections;
    const int count = 1 + run % 60;
    // The first section has no parent. Each later one names an earlier section picked by in.Next()
    // % i, so every link points backwards and the sections form a tree rooted at the first.
    for (int i = 0; i < count; ++i)
      sections.push_back(calc::RunSection{std::to_string(i), i == 0 ? "" : std::to_string(in.Next() % i),
                                          in.Unit() * 40, in.Unit() * 3, in.Unit() * 12, in.Unit() * 4,
                                          calc::AirDensity(in.Unit() * 60 - 20)});
    Line("duct-run", [&] {
      const calc::RunSums sums = calc::SumRun(sections);
      std::string figures = Bits(sums.indexTotal);
      for (const calc::RunFigures& f : sums.figures)
        figures += " " + Bits(f.fromSource) + (f.throttle ? "/" + Bits(*f.throttle) : "");
      return figures;
    });
  }
}

// Heating circuits of up to 60 sections: flows from loads summed up the
// tree, the pipes, the pump head, every throttling and kv.
void Circuits(Inputs& in) {
  for (int circuit = 0; circuit < 200; ++circuit) {
    std::vector<calc::CircuitSection> sections;
    const int count = 1 + circuit % 60;
    // The draws are taken statement by statement, in a fixed order, so both builds fill each
    // section alike. The diameters lie from 10 to below 50 and the loads from 200 to below 3200.
    for (int i = 0; i < count; ++i) {
      calc::CircuitSection s;
      s.name = std::to_string(i);
      s.from = i == 0 ? "" : std::to_string(in.Next() % i);
      s.pipe = calc::Pipe{10.0 + in.Unit() * 40, 0.045, 983.0, 0.4748};
      s.load = 200.0 + in.Unit() * 3000;
      s.length = in.Unit() * 12;
      s.zeta = in.Unit() * 4;
      s.component = in.Unit() * 5000;
      sections.push_back(s);
    }
    Line("heating-circuit", [&] {
      const calc::CircuitSums sums = calc::SumCircuit(sections, 20.0);
      std::string figures = Bits(sums.indexTotal) + " " + Bits(sums.pumpFlow);
      for (const calc::CircuitFigures& f : sums.figures)
        figures +=
            " " + Bits(f.flow) + "/" + Bits(f.r) + "/" + Bits(f.sums.fromSource) + (f.kv ? "/" + Bits(*f.kv) : "");
      return figures;
    });
  }
}

void Rooms(Inputs& in) {
  for (int i = 0; i < 40000; ++i) {
    const calc::Room room{static_cast<float>(in.Unit() * 0.2 + 0.0005), static_cast<float>(10 + i % 400),
                          350.0f + static_cast<float>(i % 3) * 50.0f, static_cast<float>(i % 60)};
    const float k0 = 350.0f + static_cast<float>(i % 17) * 50.0f;
    // The time is drawn from 0 to below 200000 and cut to a whole number.
    const auto t = static_cast<std::int64_t>(in.Unit() * 200000);
    Line("co2-law", [&] { return Bits(calc::CO2Formel(k0, room, t)); });
  }
  for (int i = 0; i < 3000; ++i) {
    // Odd i steps outdoorLs by halves from 0.5 to 100. Even i draws it from 0.3 to below 50.3. It
    // is then divided by 1000 and made a single.
    const double outdoorLs = i % 2 ? 0.5 + (i % 200) * 0.5 : in.Unit() * 50 + 0.3;
    const calc::Room room{calc::ToSingle(outdoorLs / 1000.0), static_cast<float>(10 + (i * 7) % 300),
                          i % 3 ? 350.0f : 400.0f, static_cast<float>((i * 13) % 40)};
    const float k0 = 350.0f + static_cast<float>(i % 9) * 100.0f;
    Line("co2-equilibrium", [&] {
      const calc::Equilibrium found = calc::CO2Ber(k0, room);
      return Bits(found.c) + " " + calc::BalansTid(found.t);
    });
  }
  // The outdoor air a room needs, to equilibrium and for stays.
  for (int i = 0; i < 300; ++i) {
    // These rooms are built from i alone, with no draws. Two in three i pass 0 as the last figure;
    // multiples of 3 pass 600 or more.
    const calc::OutdoorAirNeed need{calc::Room{0.0f, static_cast<float>(20 + (i * 37) % 500), i % 2 ? 400.0f : 350.0f,
                                               static_cast<float>(3 + (i * 11) % 120)},
                                    700 + (i * 53) % 1500, i % 3 ? 0 : 600 + (i * 97) % 20000};
    Line("co2-outdoor-air", [&] { return std::to_string(calc::LeastOutdoorAir(need)); });
  }
}

void NumberTexts(Inputs& in) {
  for (int i = 0; i < 60000; ++i) {
    double value = 0.0;
    // The values cycle through four kinds. Case 0 gives either sign over a wide range of
    // magnitudes. Case 1 gives values first rounded to a single. The default case gives raw bit
    // patterns of any kind, with non-finite ones replaced by 1.5.
    switch (i % 4) {
      case 0: value = (in.Unit() - 0.5) * in.Spread(-40, 40); break;
      case 1: value = static_cast<float>(in.Unit() * 1000); break;
      case 2: value = std::round(in.Unit() * 100000) / 1000.0 + 0.0005; break;  // halves at the third decimal
      default: {
        const std::uint64_t bits = in.Next();
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) value = 1.5;
      }
    }
    Line("format", [&] {
      // FormatFixed is given 0 to 4 decimals in turn (i % 5), and also a field of width 2 with 3
      // decimals.
      return calc::FormatGeneral(value, kPoint) + " " + calc::FormatGeneral(value, kPoint, 7) + " " +
             calc::FormatFixed(value, 15, i % 5, kPoint) + " " + calc::FormatFixed(value, 2, 3, kPoint);
    });
    const std::string written = calc::FormatGeneral(value, kPoint, 17);
    // Each value is written with 17 digits and read back, and the bits read are shown.
    Line("read", [&] { return Bits(calc::StrToFloat(written, kPoint)); });
  }
}

}  // namespace

int main() {
  // One generator is passed through the sections in this order, so the order of these calls fixes
  // every input each section gets.
  Inputs in;
  Ducts(in);
  Water(in);
  Brines(in);
  Valves(in);
  Powers(in);
  Rooms(in);
  Runs(in);
  Circuits(in);
  NumberTexts(in);
  return 0;
}
