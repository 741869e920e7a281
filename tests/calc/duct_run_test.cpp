// A duct run's sums: each section's friction and local losses, the totals
// from the fan, the index run and the throttling of the other outlets, on a
// table of trees; the faults of a run; a run of 500 sections against sums
// worked out path by path.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/duct.h"
#include "calc/duct_run.h"

namespace {

using calc::RunFault;
using calc::RunSection;

// A section with the model's figures given directly: R in Pa/m, v in m/s,
// air of 1.2 kg/m3 (a dynamic pressure of 0.6 v^2).
RunSection Section(const std::string& name, const std::string& from, double length, double zeta, double r, double v) {
  // The braces give v ahead of R, the reverse of this function's parameters; figures such as 18 Pa
  // of friction from 12 m at R 1.5 hold only with that order.
  return RunSection{name, from, length, zeta, v, r, 1.2};
}

// EXPECT_EQ on floats asks for the exact single value; at 0 °C the ratio is 1, so the density is
// 1.29 itself.
TEST(DuctRun, AirDensityIsTheModels) {
  // 273 / (273 + 20) x 1.29 kg/m3, stored as a single.
  EXPECT_EQ(calc::AirDensity(20.0), 1.2019454f);
  EXPECT_EQ(calc::AirDensity(0.0), 1.29f);
}

TEST(DuctRun, SectionFiguresAreFrictionAndLocalLosses) {
  // 12 m at 1.5 Pa/m is 18 Pa; zeta 0.8 at 5 m/s is 0.8 x 1.2 x 25 / 2 = 12 Pa.
  const auto sums = calc::SumRun({Section("1", "", 12, 0.8, 1.5, 5)});
  ASSERT_EQ(sums.fault, RunFault::None);
  EXPECT_DOUBLE_EQ(sums.figures[0].friction, 18.0);
  EXPECT_DOUBLE_EQ(sums.figures[0].local, 12.0);
  EXPECT_DOUBLE_EQ(sums.figures[0].section, 30.0);
  EXPECT_DOUBLE_EQ(sums.figures[0].fromSource, 30.0);
  EXPECT_EQ(sums.indexRun, std::vector<std::size_t>{0});
  // Only an outlet, a section nothing continues, has a throttle; on the index outlet it is 0.
  ASSERT_TRUE(sums.figures[0].throttle);
  EXPECT_DOUBLE_EQ(*sums.figures[0].throttle, 0.0);
}

// In the second row, 1 (10 Pa) feeds 2 (10) and 3 (30), so the totals are 10, 20 and 40, outlet 3
// is the index run and outlet 2 throttles 40 − 20 = 20 Pa.
TEST(DuctRun, TreesSumAlongTheirPathsToTheIndexRun) {
  struct Row {
    const char* tree;
    std::vector<RunSection> sections;
    std::vector<double> fromSource;
    std::vector<double> throttle;  // -1: no outlet
    std::vector<std::size_t> indexRun;
  };
  // In the third row, A2 is listed before the A it continues, yet the run is {1, 0}, fan side
  // first, and B's 15 Pa throttles 5. In the fourth, a tie keeps the first outlet, so a later one
  // must be strictly larger. In the fifth, 3 adds 2 Pa of friction and 1 × 0.6 × 10² = 60 Pa of
  // local losses, 72 in all, against 2's 30.
  const std::vector<Row> rows = {
      {"a chain of three: one outlet, the index run",
       {Section("1", "", 10, 0, 1, 0), Section("2", "1", 10, 0, 2, 0), Section("3", "2", 5, 0, 2, 0)},
       {10, 30, 40},
       {-1, -1, 0},
       {0, 1, 2}},
      {"a main duct with two branches, the longer one the index run",
       {Section("1", "", 10, 0, 1, 0), Section("2", "1", 10, 0, 1, 0), Section("3", "1", 30, 0, 1, 0)},
       {10, 20, 40},
       {-1, 20, 0},
       {0, 2}},
      {"two branches of the fan itself, listed outlet first",
       {Section("A2", "A", 5, 0, 2, 0), Section("A", "", 5, 0, 2, 0), Section("B", "", 15, 0, 1, 0)},
       {20, 10, 15},
       {0, -1, 5},
       {1, 0}},
      {"equal outlets: the first is the index run",
       {Section("1", "", 10, 0, 1, 0), Section("2", "1", 10, 0, 1, 0), Section("3", "1", 10, 0, 1, 0)},
       {10, 20, 20},
       {-1, 0, 0},
       {0, 1}},
      {"local losses decide: a short branch with a damper",
       {Section("1", "", 10, 0, 1, 10), Section("2", "1", 20, 0, 1, 10), Section("3", "1", 2, 1, 1, 10)},
       {10, 30, 72},
       {-1, 42, 0},
       {0, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tree);
    const auto sums = calc::SumRun(row.sections);
    ASSERT_EQ(sums.fault, RunFault::None);
    for (std::size_t i = 0; i < row.sections.size(); ++i) {
      SCOPED_TRACE("section " + row.sections[i].name);
      EXPECT_DOUBLE_EQ(sums.figures[i].fromSource, row.fromSource[i]);
      // A negative entry marks a section that others continue: it must have no throttle at all,
      // not a throttle of 0.
      if (row.throttle[i] < 0) {
        EXPECT_FALSE(sums.figures[i].throttle);
      } else {
        ASSERT_TRUE(sums.figures[i].throttle);
        EXPECT_DOUBLE_EQ(*sums.figures[i].throttle, row.throttle[i]);
      }
    }
    EXPECT_EQ(sums.indexRun, row.indexRun);
  }
}

TEST(DuctRun, FaultsGiveNoFigures) {
  struct Row {
    const char* fault;
    std::vector<RunSection> sections;
    RunFault expected;
    std::size_t at;
  };
  // In the loop of 2 and 3 the fault falls on 2, the first of them listed; with a repeated name it
  // falls on the second of the pair.
  const std::vector<Row> rows = {
      {"a from that names no section",
       {Section("1", "", 1, 0, 1, 1), Section("2", "9", 1, 0, 1, 1)},
       RunFault::UnknownFrom,
       1},
      {"two sections continuing each other",
       {Section("1", "", 1, 0, 1, 1), Section("2", "3", 1, 0, 1, 1), Section("3", "2", 1, 0, 1, 1)},
       RunFault::Loop,
       1},
      {"a section continuing itself", {Section("1", "1", 1, 0, 1, 1)}, RunFault::Loop, 0},
      {"two sections of one name", {Section("1", "", 1, 0, 1, 1), Section("1", "", 1, 0, 1, 1)}, RunFault::SameName, 1},
      {"a negative length", {Section("1", "", -1, 0, 1, 1)}, RunFault::NegativeLength, 0},
      {"a negative sum of coefficients", {Section("1", "", 1, -0.5, 1, 1)}, RunFault::NegativeZeta, 0},
      // A length or sum that is no number never reaches a figure.
      {"a length that is no number", {Section("1", "", std::nan(""), 0, 1, 1)}, RunFault::NegativeLength, 0},
      {"a sum that is no number", {Section("1", "", 1, std::nan(""), 1, 1)}, RunFault::NegativeZeta, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.fault);
    const auto sums = calc::SumRun(row.sections);
    EXPECT_EQ(sums.fault, row.expected);
    EXPECT_EQ(sums.faultAt, row.at);
    EXPECT_TRUE(sums.figures.empty());
    EXPECT_TRUE(sums.indexRun.empty());
  }
  std::vector<RunSection> tooMany;
  // One section more than kMostRunSections, each with its own name and starting at the fan, so the
  // count is the only thing wrong.
  for (std::size_t i = 0; i <= calc::kMostRunSections; ++i)
    tooMany.push_back(Section(std::to_string(i), "", 1, 0, 1, 1));
  EXPECT_EQ(calc::SumRun(tooMany).fault, RunFault::TooMany);
}

TEST(DuctRun, FiveHundredSectionsSumAsTheirPathsDo) {
  // A tree of 500 sections, each continuing the one at half its number, as a
  // main duct branching again and again; listed from the outlets backwards.
  std::vector<RunSection> sections;
  // Section i sits at listed position 500 − i, and its path to the fan is i, i/2, i/4 … 1.
  for (int i = 500; i >= 1; --i)
    sections.push_back(Section(std::to_string(i), i == 1 ? "" : std::to_string(i / 2), 1 + i % 7, (i % 3) * 0.5,
                               0.5 + (i % 5) * 0.25, 2 + i % 4));
  const auto sums = calc::SumRun(sections);
  ASSERT_EQ(sums.fault, RunFault::None);
  // Each path summed on its own, section by section up to the fan.
  const auto own = [](int i) {
    const double v = 2 + i % 4;
    return (0.5 + (i % 5) * 0.25) * (1 + i % 7) + (i % 3) * 0.5 * 1.2 * v * v / 2.0;
  };
  double largest = 0;
  for (int i = 500; i >= 1; --i) {
    double path = 0;
    for (int at = i; at >= 1; at /= 2) path += own(at);
    const std::size_t listed = static_cast<std::size_t>(500 - i);
    EXPECT_NEAR(sums.figures[listed].fromSource, path, 1e-9) << "section " << i;
    // Section i is continued by 2i and 2i + 1, so it is an outlet just when 2i passes 500, for 251
    // to 500.
    const bool outlet = 2 * i > 500;
    EXPECT_EQ(sums.figures[listed].throttle.has_value(), outlet) << "section " << i;
    if (outlet) largest = std::max(largest, path);
  }
  EXPECT_NEAR(sums.indexTotal, largest, 1e-9);
  // Outlets 251 to 255 lie eight sections from the fan, so nine also shows that the index outlet
  // is one of the deeper ones.
  EXPECT_EQ(sums.indexRun.size(), 9u);  // 1, then 8 halvings down to an outlet above 256
  // The first entry is the start, whose total is exactly its own figure, so exact equality holds.
  EXPECT_EQ(sums.figures[sums.indexRun.front()].fromSource, sums.figures[sums.indexRun.front()].section);
}

// A second empty from is said with the first start's position; a known flow under its followers'
// sum is said with that sum and their positions.
TEST(DuctRun, WarningsNameASecondStartAndAFlowBelowItsFollowers) {
  using Kind = calc::RunWarning::Kind;
  const auto carrying = [](const std::string& name, const std::string& from, std::optional<double> flow) {
    RunSection section = Section(name, from, 1, 0, 1, 1);
    section.flow = flow;
    return section;
  };
  struct Said {
    Kind kind;
    std::size_t at;
    std::size_t firstStart;
    double followersFlow;
    std::vector<std::size_t> followers;
  };
  struct Row {
    const char* run;
    std::vector<RunSection> sections;
    std::vector<Said> warnings;
  };
  // GrenB's 300 is under B1's 350, and B1's 350 is under 900 + 50 = 950: one warning each. Adding
  // 0.1, 0.2 and 0.3 in doubles comes out a hair over 0.6, so the check must allow for rounding.
  // Section 1's unknown flow is not weighed against 2's 5.
  const std::vector<Row> rows = {
      {"one start, flows adding up",
       {carrying("AHU", "", 1200), carrying("A", "AHU", 700), carrying("B", "AHU", 500)},
       {}},
      {"the start listed last: still one start",
       {carrying("B", "AHU", 500), carrying("A", "AHU", 700), carrying("AHU", "", 1200)},
       {}},
      {"an emptied from: a second start, named with the first",
       {carrying("AHU", "", 1200), carrying("A", "AHU", 700), carrying("B", "", 500), carrying("C", "", 1)},
       {{Kind::StartsAtSource, 2, 0, 0, {}}, {Kind::StartsAtSource, 3, 0, 0, {}}}},
      {"a branch carrying more than the section feeding it",
       {carrying("GrenB", "", 300), carrying("B1", "GrenB", 350), carrying("B-T2", "B1", 900),
        carrying("B-T3", "B1", 50)},
       {{Kind::FlowBelowFollowers, 0, 0, 350, {1}}, {Kind::FlowBelowFollowers, 1, 0, 950, {2, 3}}}},
      {"a flow equal to its followers' sum but for rounding",
       {carrying("1", "", 0.6), carrying("2", "1", 0.1), carrying("3", "1", 0.2), carrying("4", "1", 0.3)},
       {}},
      {"flows not known are not compared",
       {carrying("1", "", std::nullopt), carrying("2", "1", 5), carrying("3", "", 1)},
       {{Kind::StartsAtSource, 2, 0, 0, {}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.run);
    const auto sums = calc::SumRun(row.sections);
    ASSERT_EQ(sums.fault, RunFault::None);
    ASSERT_EQ(sums.warnings.size(), row.warnings.size());
    for (std::size_t k = 0; k < row.warnings.size(); ++k) {
      const calc::RunWarning& got = sums.warnings[k];
      const Said& want = row.warnings[k];
      EXPECT_EQ(got.kind, want.kind);
      EXPECT_EQ(got.at, want.at);
      // followersFlow and followers are compared on every warning, so a start warning must carry 0
      // and an empty list.
      if (want.kind == Kind::StartsAtSource) EXPECT_EQ(got.firstStart, want.firstStart);
      EXPECT_DOUBLE_EQ(got.followersFlow, want.followersFlow);
      EXPECT_EQ(got.followers, want.followers);
    }
  }
}

}  // namespace
