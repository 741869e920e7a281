// Radiators away from their rating: the output at other temperatures by the
// logarithmic mean difference, the return at which a radiator gives its load,
// the flows and returns of a circuit worked out at a supply temperature, and
// the lowest supply at which every radiator gives its load.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/heating_circuit.h"
#include "calc/radiator.h"

namespace {

using calc::CircuitFault;
using calc::CircuitSection;
using calc::CircuitWarning;
using calc::Radiator;
using calc::RadiatorRating;
using calc::SupplySearch;

constexpr RadiatorRating k756520 = calc::kRadiatorRatings[0];
constexpr RadiatorRating k907020 = calc::kRadiatorRatings[1];

// A circuit's temperatures: the system's drop and the supply, at 75/65/20.
calc::CircuitTemperatures At(std::optional<double> deltaT, std::optional<double> supply) {
  calc::CircuitTemperatures temperatures;
  temperatures.deltaT = deltaT;
  temperatures.supply = supply;
  return temperatures;
}

TEST(Radiator, OutputAtOtherTemperatures) {
  struct Case {
    const char* what;
    Radiator radiator;
    RadiatorRating rating;
    double supply, ret;
    double output;
  };
  const std::vector<Case> cases = {
      {"at its rating", {1000.0}, k756520, 75, 65, 1000.0},
      {"at 55/45/20", {1000.0}, k756520, 55, 45, 510.7344},
      {"at 45/35/20", {1000.0}, k756520, 45, 35, 296.8074},
      {"rated at 90/70/20 with n 1,33, at 70/50/20", {1000.0, 1.33}, k907020, 70, 50, 573.9048},
      // A room of 22 °C, not the rating's 20: less output.
      {"at 55/45 in a room of 22 °C", {1000.0, 1.3, 22.0}, k756520, 55, 45, 466.0676},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(calc::RadiatorOutput(c.radiator, c.rating, c.supply, c.ret), c.output, 0.00005) << c.what;
}

TEST(Radiator, TheLogarithmicMeanNotTheArithmetic) {
  EXPECT_NEAR(calc::LogMeanDifference(75, 65, 20), 49.8329, 0.00005);
  // 70/40/20: 32,74 K; the arithmetic mean, 35 K, would overstate it.
  EXPECT_NEAR(calc::LogMeanDifference(70, 40, 20), 32.7407, 0.00005);
  // Supply and return equal: the limit, their difference to the room.
  EXPECT_DOUBLE_EQ(calc::LogMeanDifference(50, 50, 20), 30.0);
}

TEST(Radiator, TheReturnAtWhichItGivesItsLoad) {
  const Radiator radiator{1000.0};
  // 600 W from the 1000 W (75/65/20) radiator at a supply of 55 °C.
  const std::optional<double> ret = calc::RadiatorReturn(radiator, k756520, 55.0, 600.0);
  ASSERT_TRUE(ret);
  EXPECT_NEAR(*ret, 52.3168, 0.00005);
  EXPECT_NEAR(calc::RadiatorOutput(radiator, k756520, 55.0, *ret), 600.0, 1e-6);
  // At its own rating it gives its rated output at the rated return.
  EXPECT_NEAR(*calc::RadiatorReturn(radiator, k756520, 75.0, 1000.0), 65.0, 1e-6);
  // More than it gives at any flow, and a supply not above the room: none.
  const double most = calc::RadiatorMostOutput(radiator, k756520, 45.0);
  EXPECT_NEAR(most, 1000.0 * std::pow(25.0 / 49.83288654563971, 1.3), 1e-9);
  EXPECT_FALSE(calc::RadiatorReturn(radiator, k756520, 45.0, most));
  EXPECT_TRUE(calc::RadiatorReturn(radiator, k756520, 45.0, most - 1.0));
  EXPECT_FALSE(calc::RadiatorReturn(radiator, k756520, 20.0, 10.0));
}

TEST(Radiator, TheLowestSupplyRoundedUp) {
  // 600 W at a drop of at least 10 K from the 1000 W radiator: 58,888 °C,
  // shown 58,9.
  const std::optional<double> supply = calc::RadiatorLowestSupply({1000.0}, k756520, 600.0, 10.0);
  ASSERT_TRUE(supply);
  EXPECT_NEAR(*supply, 58.8879, 0.00005);
  EXPECT_GE(calc::RadiatorOutput({1000.0}, k756520, *supply, *supply - 10.0), 600.0);
  // A supply is rounded up, never to the nearest: each radiator must still
  // give its load.
  struct Case {
    double exact, shown;
  };
  for (const Case c : {Case{58.8879, 58.9}, Case{58.81, 58.9}, Case{58.9, 58.9}, Case{58.9000000001, 58.9},
                       Case{59.0001, 59.1}, Case{40.0, 40.0}})
    EXPECT_DOUBLE_EQ(calc::SupplyRoundedUp(c.exact), c.shown) << c.exact;
  // A load the radiator gives only above 95 °C: none.
  EXPECT_FALSE(calc::RadiatorLowestSupply({1000.0}, k756520, 2000.0, 10.0));
}

// A section of water at 50 °C in a 15 mm steel pipe.
CircuitSection Section(const std::string& name, const std::string& from, std::optional<double> load = std::nullopt,
                       std::optional<double> rated = std::nullopt) {
  CircuitSection s;
  s.name = name;
  s.from = from;
  s.pipe = calc::Pipe{15.0, 0.045, 988.0, 0.5537};
  s.length = 2.0;
  s.load = load;
  s.rated = rated;
  return s;
}

TEST(Radiator, ACircuitAtASupplyTemperature) {
  // A main and three radiators at 55 °C, Δt 10 K: R1 600 W of a 1000 W
  // radiator, R2 800 W of a 1600 W one in a room of 22 °C with n 1,2, R3
  // 500 W with no rating, at the system's drop.
  std::vector<CircuitSection> sections = {Section("M", ""), Section("R1", "M", 600.0, 1000.0),
                                          Section("R2", "M", 800.0, 1600.0), Section("R3", "M", 500.0)};
  sections[2].room = 22.0;
  sections[2].exponent = 1.2;
  const calc::CircuitTemperatures at55 = At(10.0, 55.0);
  const calc::CircuitSums sums = calc::SumCircuit(sections, at55);
  ASSERT_EQ(sums.fault, CircuitFault::None);
  const double rho = 988.0;
  const double cp = calc::kWaterHeatCapacity;
  const Radiator r2{1600.0, 1.2, 22.0};
  const double r1Return = *calc::RadiatorReturn({1000.0}, k756520, 55.0, 600.0);
  const double r2Return = *calc::RadiatorReturn(r2, k756520, 55.0, 800.0);
  EXPECT_NEAR(r1Return, 52.3168, 0.00005);
  EXPECT_NEAR(r2Return, 45.4751, 0.00005);
  EXPECT_NEAR(calc::RadiatorOutput(r2, k756520, 55.0, r2Return), 800.0, 1e-6);
  const double q1 = calc::FlowOfLoad(600.0, rho, cp, 55.0 - r1Return);
  const double q2 = calc::FlowOfLoad(800.0, rho, cp, 55.0 - r2Return);
  const double q3 = calc::FlowOfLoad(500.0, rho, cp, 10.0);
  EXPECT_DOUBLE_EQ(sums.figures[1].flow, q1);
  EXPECT_DOUBLE_EQ(sums.figures[2].flow, q2);
  EXPECT_DOUBLE_EQ(sums.figures[3].flow, q3);
  EXPECT_DOUBLE_EQ(sums.figures[0].flow, q3 + q2 + q1);
  EXPECT_DOUBLE_EQ(*sums.figures[1].ret, r1Return);
  EXPECT_DOUBLE_EQ(*sums.figures[3].ret, 45.0);
  EXPECT_FALSE(sums.figures[0].ret);
  ASSERT_TRUE(sums.mixedReturn);
  EXPECT_NEAR(*sums.mixedReturn, (q1 * r1Return + q2 * r2Return + q3 * 45.0) / (q1 + q2 + q3), 1e-9);
  EXPECT_NEAR(*sums.mixedReturn, 49.6868, 0.00005);
  // R1 and R2 give their loads at drops below 10 K: said, in their order.
  ASSERT_EQ(sums.warnings.size(), 2u);
  EXPECT_EQ(sums.warnings[0].kind, CircuitWarning::Kind::SmallDrop);
  EXPECT_EQ(sums.warnings[0].at, 1u);
  EXPECT_NEAR(sums.warnings[0].figure, 55.0 - r1Return, 1e-12);
  EXPECT_EQ(sums.warnings[1].at, 2u);

  // Without a supply: every load at the system's drop, no returns.
  const calc::CircuitSums flat = calc::SumCircuit(sections, 10.0);
  EXPECT_DOUBLE_EQ(flat.figures[1].flow, calc::FlowOfLoad(600.0, rho, cp, 10.0));
  EXPECT_FALSE(flat.figures[1].ret);
  EXPECT_FALSE(flat.mixedReturn);
  // Only rated radiators at a supply: the system's drop is not needed.
  sections.pop_back();
  EXPECT_EQ(calc::SumCircuit(sections, At(std::nullopt, 55.0)).fault, CircuitFault::None);
}

TEST(Radiator, TheDropWarningAtItsEdge) {
  // 600 W of 1000 W: a drop of exactly 10 K at the supply the search finds
  // unrounded. A system's drop 0,04 K above the radiator's, within the
  // shown tenth, is not said; 0,06 K above, beyond it, is.
  const double supply = *calc::RadiatorLowestSupply({1000.0}, k756520, 600.0, 10.0);
  const std::vector<CircuitSection> sections = {Section("R", "", 600.0, 1000.0)};
  const auto warned = [&](double deltaT) { return !calc::SumCircuit(sections, At(deltaT, supply)).warnings.empty(); };
  EXPECT_FALSE(warned(10.0));
  EXPECT_FALSE(warned(10.04));
  EXPECT_TRUE(warned(10.06));
}

TEST(Radiator, CircuitFaults) {
  struct Case {
    const char* what;
    CircuitSection section;
    CircuitFault fault;
  };
  const auto with = [](auto change) {
    CircuitSection s = Section("R", "", 600.0, 1000.0);
    change(s);
    return s;
  };
  const std::vector<Case> cases = {
      {"a rating of 0", with([](CircuitSection& s) { s.rated = 0.0; }), CircuitFault::RadiatorRated},
      {"n below 1,0", with([](CircuitSection& s) { s.exponent = 0.99; }), CircuitFault::RadiatorExponent},
      {"n above 2,0", with([](CircuitSection& s) { s.exponent = 2.01; }), CircuitFault::RadiatorExponent},
      {"a room below 0 °C", with([](CircuitSection& s) { s.room = -0.5; }), CircuitFault::RadiatorRoom},
      {"a room above 40 °C", with([](CircuitSection& s) { s.room = 40.5; }), CircuitFault::RadiatorRoom},
      // Checked also where no supply asks for the radiator.
      {"n of a radiator without a load", with([](CircuitSection& s) {
         s.load = 100.0;
         s.rated.reset();
         s.exponent = 3.0;
       }),
       CircuitFault::RadiatorExponent},
      {"a supply not above its room", with([](CircuitSection& s) { s.room = 40.0; }), CircuitFault::SupplyNotAboveRoom},
      {"more than it gives at any flow", with([](CircuitSection& s) { s.load = 900.0; }), CircuitFault::RadiatorShort},
  };
  for (const Case& c : cases) {
    const calc::CircuitSums sums = calc::SumCircuit({Section("M", ""), c.section}, At(10.0, 40.0));
    EXPECT_EQ(sums.fault, c.fault) << c.what;
    EXPECT_EQ(sums.faultAt, 1u) << c.what;
    EXPECT_TRUE(sums.figures.empty()) << c.what;
  }
  // The figure of a radiator that falls short: the most it gives.
  CircuitSection big = Section("R", "", 900.0, 1000.0);
  const calc::CircuitSums shortOf = calc::SumCircuit({big}, At(std::nullopt, 45.0));
  EXPECT_DOUBLE_EQ(shortOf.figure, calc::RadiatorMostOutput({1000.0}, k756520, 45.0));
  // The limits themselves are figures a radiator may have.
  big.load = 100.0;
  big.exponent = 2.0;
  big.room = 0.0;
  EXPECT_EQ(calc::SumCircuit({big}, At(std::nullopt, 45.0)).fault, CircuitFault::None);
}

TEST(Radiator, TheLowestSupplyOfACircuit) {
  // R2 needs the hottest supply: it sets it. R4's load has no rating and
  // R5's rating no load: neither counts.
  std::vector<CircuitSection> sections = {Section("M", ""),
                                          Section("R1", "M", 600.0, 1000.0),
                                          Section("R2", "M", 900.0, 1200.0),
                                          Section("R3", "M", 300.0, 1000.0),
                                          Section("R4", "M", 3000.0),
                                          Section("R5", "M", std::nullopt, 100.0)};
  sections[5].flow = 0.01;
  SupplySearch search = calc::LowestSupply(sections, 10.0, k756520);
  EXPECT_EQ(search.refusal, SupplySearch::Refusal::None);
  EXPECT_EQ(search.at, 2u);
  const double exact = *calc::RadiatorLowestSupply({1200.0}, k756520, 900.0, 10.0);
  EXPECT_DOUBLE_EQ(search.supply, calc::SupplyRoundedUp(exact));
  EXPECT_GT(search.supply, *calc::RadiatorLowestSupply({1000.0}, k756520, 600.0, 10.0));
  // At that supply every rated radiator gives its load with at least 10 K.
  const calc::CircuitSums sums = calc::SumCircuit(sections, At(10.0, search.supply));
  ASSERT_EQ(sums.fault, CircuitFault::None);
  for (std::size_t i : {1u, 2u, 3u}) EXPECT_GE(search.supply - *sums.figures[i].ret, 10.0) << i;
  // The rating counts: the same figures rated at 55/45/20 are larger
  // radiators, which need less.
  EXPECT_LT(calc::LowestSupply(sections, 10.0, calc::kRadiatorRatings[3]).supply, search.supply);

  // Refusals: a radiator that needs more than 95 °C (the first such), none
  // with both a load and a rating, a radiator's impossible figure.
  sections[3].load = 5000.0;
  sections[1].load = 5000.0;
  search = calc::LowestSupply(sections, 10.0, k756520);
  EXPECT_EQ(search.refusal, SupplySearch::Refusal::TooHot);
  EXPECT_EQ(search.at, 1u);
  EXPECT_EQ(calc::LowestSupply({Section("M", ""), Section("R4", "M", 3000.0)}, 10.0, k756520).refusal,
            SupplySearch::Refusal::NoRadiator);
  sections[5].exponent = 0.5;
  search = calc::LowestSupply(sections, 10.0, k756520);
  EXPECT_EQ(search.refusal, SupplySearch::Refusal::Radiator);
  EXPECT_EQ(search.check.fault, CircuitFault::RadiatorExponent);
  EXPECT_EQ(search.check.at, 5u);
}

}  // namespace
