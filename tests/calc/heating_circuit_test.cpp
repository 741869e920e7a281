// A heating circuit's sums: flows from heat loads and summed up the tree,
// each section's pipe as the pipe tab works it out, the index circuit, the
// pump's duty point, every radiator's throttling and kv as the valve tab
// gives it, the warnings and the faults.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/heating_circuit.h"
#include "calc/units.h"
#include "calc/valve.h"

namespace {

using calc::CircuitFault;
using calc::CircuitSection;
using calc::CircuitWarning;

// Water at 60 °C in a pipe of `inner` mm of steel.
calc::Pipe Steel(double inner) { return calc::Pipe{inner, 0.045, 983.0, 0.4748}; }

CircuitSection Section(const std::string& name, const std::string& from, double inner, double length,
                       std::optional<double> load = std::nullopt, double component = 0.0, double zeta = 0.0) {
  CircuitSection s;
  s.name = name;
  s.from = from;
  s.pipe = Steel(inner);
  s.length = length;
  s.load = load;
  s.component = component;
  s.zeta = zeta;
  return s;
}

// The pipe tab's figures for a section's flow in l/s.
calc::PipeFriction PipeOf(const CircuitSection& s, double flow) {
  return calc::RoerRVaerde(calc::ToSingle(flow / 1000.0), s.pipe);
}

TEST(HeatingCircuit, TheTextbookRadiator) {
  // 1500 W at a drop of 20 K: 0.0179 kg/s, 0.064 m3/h; two such radiators
  // on like pipes, one with 7.5 kPa more in its component: the other
  // throttles 7.5 kPa, a kv of 0.23.
  CircuitSection a = Section("A", "", 15, 2, 1500.0, 10000.0);
  CircuitSection b = Section("B", "", 15, 2, 1500.0, 2500.0);
  a.pipe.density = b.pipe.density = 1000.0;
  const calc::CircuitSums sums = calc::SumCircuit({a, b}, 20.0);
  ASSERT_EQ(sums.fault, CircuitFault::None);
  const double flow = sums.figures[1].flow;
  EXPECT_NEAR(flow * 1000.0 / 1000.0, 0.0179, 0.00005);  // kg/s at 1000 kg/m3
  EXPECT_NEAR(flow * 3.6, 0.0645, 0.00005);              // m3/h
  EXPECT_EQ(sums.indexRun, std::vector<std::size_t>{0});
  ASSERT_TRUE(sums.figures[1].sums.throttle);
  EXPECT_NEAR(*sums.figures[1].sums.throttle, 7500.0, 1e-9);
  ASSERT_TRUE(sums.figures[1].kv);
  EXPECT_NEAR(*sums.figures[1].kv, 0.2356, 0.00005);
  // The valve tab's own figure for that flow and drop, to the bit.
  const float q = calc::ToSingle(calc::ToCubicMetresPerHour(flow, calc::ValveFlowUnit::LitresPerSecond));
  const float dp = calc::ToSingle(calc::ToBar(7.5, calc::ValvePressureUnit::KiloPascals));
  EXPECT_EQ(*sums.figures[1].kv, calc::VentilKv(q, dp));
  // The index radiator throttles nothing and has no kv to set.
  EXPECT_EQ(*sums.figures[0].sums.throttle, 0.0);
  EXPECT_FALSE(sums.figures[0].kv);
}

TEST(HeatingCircuit, TwoRisersAndSixRadiatorsPathByPath) {
  // The pump's main P feeds two risers; each riser runs up past three
  // radiators, one tee a floor.
  const std::vector<CircuitSection> sections = {
      Section("P", "", 42, 12, std::nullopt, 0, 2.0),
      Section("S1", "P", 28, 3),
      Section("S1b", "S1", 22, 3),
      Section("S1c", "S1b", 15, 3),
      Section("S2", "P", 28, 15),
      Section("S2b", "S2", 22, 3),
      Section("S2c", "S2b", 15, 3),
      Section("R1", "S1", 12, 4, 1200.0, 3000.0, 4.0),
      Section("R2", "S1b", 12, 4, 800.0, 3000.0, 4.0),
      Section("R3", "S1c", 12, 4, 1500.0, 3000.0, 4.0),
      Section("R4", "S2", 12, 4, 1000.0, 3000.0, 4.0),
      Section("R5", "S2b", 12, 4, 900.0, 3000.0, 4.0),
      Section("R6", "S2c", 12, 6, 2000.0, 3000.0, 4.0),
  };
  const calc::CircuitSums sums = calc::SumCircuit(sections, 20.0);
  ASSERT_EQ(sums.fault, CircuitFault::None);
  std::map<std::string, std::size_t> at;
  for (std::size_t i = 0; i < sections.size(); ++i) at[sections[i].name] = i;
  const auto flowOf = [&](const std::string& name) { return sums.figures[at[name]].flow; };

  // The flows: each radiator's load, each riser and the main their sums.
  for (const std::string radiator : {"R1", "R2", "R3", "R4", "R5", "R6"}) {
    const CircuitSection& s = sections[at[radiator]];
    EXPECT_DOUBLE_EQ(flowOf(radiator), *s.load / (983.0 * 4184.0 * 20.0) * 1000.0) << radiator;
  }
  EXPECT_DOUBLE_EQ(flowOf("S1c"), flowOf("R3"));
  EXPECT_DOUBLE_EQ(flowOf("S1b"), flowOf("R2") + flowOf("R3"));
  EXPECT_DOUBLE_EQ(flowOf("S1"), flowOf("R1") + flowOf("R2") + flowOf("R3"));
  EXPECT_DOUBLE_EQ(flowOf("S2"), flowOf("R4") + flowOf("R5") + flowOf("R6"));
  EXPECT_DOUBLE_EQ(flowOf("P"), flowOf("S1") + flowOf("S2"));
  EXPECT_DOUBLE_EQ(sums.pumpFlow, flowOf("P"));

  // Each section: the pipe tab's v and R for its flow, friction R·L, local
  // losses Σζ·ρv²/2, its component.
  std::map<std::string, double> drop;
  for (const CircuitSection& s : sections) {
    const calc::CircuitFigures& f = sums.figures[at[s.name]];
    const calc::PipeFriction pipe = PipeOf(s, f.flow);
    EXPECT_EQ(f.v, pipe.v) << s.name;
    EXPECT_EQ(f.r, pipe.r) << s.name;
    drop[s.name] = pipe.r * s.length + s.zeta * 983.0 * pipe.v * pipe.v / 2.0 + s.component;
    EXPECT_NEAR(f.sums.section, drop[s.name], 1e-9) << s.name;
  }

  // Path by path from the pump to each radiator.
  const std::map<std::string, std::vector<std::string>> paths = {
      {"R1", {"P", "S1", "R1"}}, {"R2", {"P", "S1", "S1b", "R2"}}, {"R3", {"P", "S1", "S1b", "S1c", "R3"}},
      {"R4", {"P", "S2", "R4"}}, {"R5", {"P", "S2", "S2b", "R5"}}, {"R6", {"P", "S2", "S2b", "S2c", "R6"}},
  };
  std::map<std::string, double> total;
  std::string index;
  for (const auto& [radiator, path] : paths) {
    for (const std::string& section : path) total[radiator] += drop[section];
    EXPECT_NEAR(sums.figures[at[radiator]].sums.fromSource, total[radiator], 1e-6) << radiator;
    if (index.empty() || total[radiator] > total[index]) index = radiator;
  }
  EXPECT_NEAR(sums.indexTotal, total[index], 1e-6);
  std::vector<std::size_t> indexRun;
  for (const std::string& section : paths.at(index)) indexRun.push_back(at[section]);
  EXPECT_EQ(sums.indexRun, indexRun);
  for (const auto& [radiator, path] : paths) {
    const calc::CircuitFigures& f = sums.figures[at[radiator]];
    ASSERT_TRUE(f.sums.throttle) << radiator;
    EXPECT_NEAR(*f.sums.throttle, total[index] - total[radiator], 1e-6) << radiator;
    EXPECT_EQ(f.kv.has_value(), radiator != index) << radiator;
  }
  // Only radiators throttle.
  for (const std::string riser : {"P", "S1", "S1b", "S2"}) EXPECT_FALSE(sums.figures[at[riser]].sums.throttle);
}

TEST(HeatingCircuit, TypedFlowsStandAndAreChecked) {
  // A typed flow stands, also on a section others continue; one smaller
  // than its followers' sum is said, and the circuit is still worked out.
  CircuitSection main = Section("M", "", 28, 5);
  main.flow = 0.01;
  CircuitSection radiator = Section("R", "M", 15, 2);
  radiator.flow = 0.05;
  const calc::CircuitSums sums = calc::SumCircuit({main, radiator}, std::nullopt);
  ASSERT_EQ(sums.fault, CircuitFault::None);
  EXPECT_EQ(sums.figures[0].flow, 0.01);
  EXPECT_FALSE(sums.figures[0].flowWorkedOut);
  ASSERT_EQ(sums.warnings.size(), 1u);
  EXPECT_EQ(sums.warnings[0].kind, CircuitWarning::Kind::FlowBelowFollowers);
  EXPECT_EQ(sums.warnings[0].at, 0u);
  EXPECT_DOUBLE_EQ(sums.warnings[0].figure, 0.05);
  EXPECT_EQ(sums.warnings[0].others, std::vector<std::size_t>{1});
  // A second section at the pump is said, naming the first.
  CircuitSection other = Section("X", "", 15, 2);
  other.flow = 0.02;
  const calc::CircuitSums twoStarts = calc::SumCircuit({main, radiator, other}, std::nullopt);
  ASSERT_EQ(twoStarts.warnings.size(), 2u);
  EXPECT_EQ(twoStarts.warnings[0].kind, CircuitWarning::Kind::FlowBelowFollowers);
  EXPECT_EQ(twoStarts.warnings[1].kind, CircuitWarning::Kind::StartsAtPump);
  EXPECT_EQ(twoStarts.warnings[1].at, 2u);
  EXPECT_EQ(twoStarts.warnings[1].others, std::vector<std::size_t>{0});
  // Emptied, the main's flow is its follower's.
  main.flow.reset();
  const calc::CircuitSums summed = calc::SumCircuit({main, radiator}, std::nullopt);
  EXPECT_EQ(summed.figures[0].flow, 0.05);
  EXPECT_TRUE(summed.figures[0].flowWorkedOut);
  EXPECT_TRUE(summed.warnings.empty());
}

TEST(HeatingCircuit, WarningsNameTheirSection) {
  // R2 throttles more than 20 kPa; the pipe to R3 runs faster than 1 m/s.
  const std::vector<CircuitSection> sections = {
      Section("M", "", 28, 5),
      Section("R1", "M", 15, 2, 1000.0, 30000.0),
      Section("R2", "M", 15, 2, 1000.0, 1000.0),
      Section("R3", "M", 15, 2, 8500.0, 25000.0),
  };
  const calc::CircuitSums sums = calc::SumCircuit(sections, 10.0);
  ASSERT_EQ(sums.fault, CircuitFault::None);
  std::vector<std::pair<CircuitWarning::Kind, std::size_t>> said;
  for (const CircuitWarning& w : sums.warnings) said.emplace_back(w.kind, w.at);
  const std::vector<std::pair<CircuitWarning::Kind, std::size_t>> expected = {{CircuitWarning::Kind::Throttle, 2},
                                                                              {CircuitWarning::Kind::Fast, 3}};
  EXPECT_EQ(said, expected);
  EXPECT_GT(sums.warnings[0].figure, calc::kMostQuietThrottle);
  EXPECT_GT(sums.warnings[1].figure, calc::kMostRadiatorVelocity);
}

TEST(HeatingCircuit, Faults) {
  struct Case {
    const char* what;
    std::vector<CircuitSection> sections;
    std::optional<double> deltaT;
    CircuitFault fault;
    calc::RunFault run;
    std::size_t at;
  };
  const std::vector<Case> cases = {
      {"a loop",
       {Section("A", "B", 15, 1, 100.0), Section("B", "A", 15, 1, 100.0)},
       20.0,
       CircuitFault::Run,
       calc::RunFault::Loop,
       0},
      {"an unknown Från",
       {Section("A", "", 15, 1, 100.0), Section("B", "X", 15, 1, 100.0)},
       20.0,
       CircuitFault::Run,
       calc::RunFault::UnknownFrom,
       1},
      {"two sections of one name",
       {Section("A", "", 15, 1, 100.0), Section("A", "", 15, 1, 100.0)},
       20.0,
       CircuitFault::Run,
       calc::RunFault::SameName,
       1},
      {"a heat load and no temperature drop",
       {Section("A", "", 15, 1), Section("B", "A", 15, 1, 100.0)},
       std::nullopt,
       CircuitFault::NoDeltaT,
       calc::RunFault::None,
       1},
      {"no flow, no load, no follower", {Section("A", "", 15, 1)}, 20.0, CircuitFault::NoFlow, calc::RunFault::None, 0},
      {"an inner diameter of 0", {Section("A", "", 0, 1, 100.0)}, 20.0, CircuitFault::Pipe, calc::RunFault::None, 0},
  };
  for (const Case& c : cases) {
    const calc::CircuitSums sums = calc::SumCircuit(c.sections, c.deltaT);
    EXPECT_EQ(sums.fault, c.fault) << c.what;
    EXPECT_EQ(sums.run, c.run) << c.what;
    EXPECT_EQ(sums.faultAt, c.at) << c.what;
    EXPECT_TRUE(sums.figures.empty()) << c.what;
  }
}

TEST(HeatingCircuit, ABrineCountsItsDensityAndHeatCapacity) {
  // 28 % ethanol at 0 °C (967.5 kg/m3, 4213 J/(kg K)) takes more flow for a
  // load than water.
  CircuitSection brine = Section("B", "", 15, 1, 1000.0);
  brine.pipe.density = 967.5;
  brine.heatCapacity = 4213.0;
  const calc::CircuitSums sums = calc::SumCircuit({brine}, 3.0);
  ASSERT_EQ(sums.fault, CircuitFault::None);
  EXPECT_DOUBLE_EQ(sums.figures[0].flow, 1000.0 / (967.5 * 4213.0 * 3.0) * 1000.0);
}

}  // namespace
