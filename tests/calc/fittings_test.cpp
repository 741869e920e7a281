// The fitting catalogue: each item's ζ on its reference velocity from its
// table or formula (interpolated, clamped, refused), Crane's friction
// factor, the tees, and both worked examples summed on their sections'
// velocities.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "calc/fittings.h"

namespace {

using calc::FittingRefusal;
using Kind = calc::FittingRefusal::Kind;

// An item's ζ with its defaults and the parameters named.
calc::FittingZeta ZetaOf(const std::string& key, const std::map<std::string, double>& given = {}) {
  const calc::FittingItem* item = calc::FindFitting(key);
  if (!item) ADD_FAILURE() << "no item " << key;
  // An empty default is a parameter with none; each named value is then set by its index, and the
  // ζ comes on the item's reference velocity.
  std::vector<std::optional<double>> values = calc::FittingDefaults(*item);
  for (const auto& [name, value] : given) {
    // A name the item does not take gives a negative index.
    const int i = calc::FittingParameterIndex(*item, name);
    if (i < 0) ADD_FAILURE() << key << " takes no " << name;
    values[static_cast<std::size_t>(i)] = value;
  }
  return calc::FittingOnReference(*item, values);
}

struct Case {
  const char* key;
  std::map<std::string, double> given;
  double zeta;
};

// A failed ASSERT_TRUE returns from this helper only, skipping the cases left in the list but not
// the rest of the test.
void ExpectTable(const std::vector<Case>& cases, double tolerance = 1e-6) {
  for (const Case& c : cases) {
    const calc::FittingZeta got = ZetaOf(c.key, c.given);
    ASSERT_TRUE(got.zeta) << c.key << " refused " << got.refusal.quantity;
    EXPECT_NEAR(*got.zeta, c.zeta, tolerance) << c.key;
  }
}

struct Refused {
  const char* key;
  std::map<std::string, double> given;
  Kind kind;
  std::string quantity;
  double limit;
};

void ExpectRefusals(const std::vector<Refused>& cases) {
  for (const Refused& c : cases) {
    const calc::FittingZeta got = ZetaOf(c.key, c.given);
    EXPECT_FALSE(got.zeta) << c.key << " gave " << got.zeta.value_or(0);
    EXPECT_EQ(got.refusal.kind, c.kind) << c.key;
    EXPECT_EQ(got.refusal.quantity, c.quantity) << c.key;
    // Only Below and NotAbove carry a limit, both in refusal.low; for the other kinds the row's 0
    // is not looked at.
    if (c.kind == Kind::Below || c.kind == Kind::NotAbove) {
      EXPECT_EQ(got.refusal.low, c.limit) << c.key;
    }
  }
}

TEST(Fittings, DuctBends) {
  // R/D 0.875 lies half way between the nodes giving 0.33 and 0.22, so ζ is their mean. At 100°
  // the angle factor is taken half way from 1.00 to 1.13. The mitre at the default 90° uses sin
  // 45°; at 60° it uses sin 30° = 0.5 and its cube 0.125, times the Reynolds factor.
  ExpectTable({
      {"duct_bend_round_smooth", {}, 0.22},
      {"duct_bend_round_smooth", {{"angle_deg", 45}}, 0.22 * 0.60},
      // Between the nodes, linear; beyond R/D 2,5 the last node.
      {"duct_bend_round_smooth", {{"R_D", 0.875}}, (0.33 + 0.22) / 2},
      {"duct_bend_round_smooth", {{"R_D", 3.0}}, 0.12},
      {"duct_bend_round_smooth", {{"angle_deg", 100}}, 0.22 * (1.00 + 0.13 / 2)},
      {"duct_bend_round_segmented", {{"pieces", 3}, {"R_D", 0.75}}, 0.54},
      {"duct_bend_round_segmented", {{"R_D", 1.25}}, (0.33 + 0.24) / 2},
      {"duct_bend_round_segmented", {{"pieces", 4}, {"R_D", 2.5}}, 0.24},
      {"duct_bend_round_segmented", {{"angle_deg", 45}}, 0.24 * 0.60},
      // A mitre: Rennels' formula, the sharp row of the Reynolds factor.
      {"duct_bend_round_mitred",
       {{"Re", 3e5}},
       0.42 * std::sin(std::numbers::pi / 4) + 2.56 * std::pow(std::sin(std::numbers::pi / 4), 3)},
      {"duct_bend_round_mitred", {{"Re", 1e4}, {"angle_deg", 60}}, (0.42 * 0.5 + 2.56 * 0.125) * 1.40},
      {"duct_bend_round_mitred", {{"Re", 5e4}, {"angle_deg", 60}}, (0.42 * 0.5 + 2.56 * 0.125) * (1.14 + 1.09) / 2},
      {"duct_bend_rect_smooth", {{"H_W", 1}, {"Re", 2.5e5}}, 0.21},
      {"duct_bend_rect_smooth", {{"H_W", 1}, {"Re", 1e4}}, 0.21 * 2.00},
      // R/W between the Reynolds factor's rows: between both the table's
      // rows and the factor's.
      {"duct_bend_rect_smooth", {{"R_W", 0.625}, {"H_W", 1}, {"Re", 1e4}}, (1.18 + 0.44) / 2 * (1.40 + 2.00) / 2},
      {"duct_bend_rect_smooth", {{"R_W", 1.5}, {"H_W", 1.25}, {"Re", 3e5}, {"angle_deg", 60}}, 0.16 * 0.78},
      {"duct_bend_rect_smooth", {{"R_W", 3}, {"H_W", 10}, {"Re", 3e5}}, 0.15},
      {"duct_bend_rect_mitred", {{"angle_deg", 45}, {"H_W", 1}, {"Re", 3e5}}, 0.34},
      {"duct_bend_rect_mitred", {{"angle_deg", 37.5}, {"H_W", 0.1}, {"Re", 3e5}}, (0.18 + 0.38) / 2},
      {"duct_bend_rect_mitred", {{"H_W", 3.5}, {"Re", 2e4}}, (0.98 + 0.92) / 2 * 1.26},
      {"duct_bend_rect_mitred_vanes", {{"v_ms", 6.25}}, 0.235},
      {"duct_bend_rect_mitred_vanes", {{"vanes", 1}, {"v_ms", 20}}, 0.23},
      {"duct_bend_rect_mitred_vanes", {{"vanes", 1}, {"v_ms", 2}}, 0.27},
  });
  // R/D 0.4 is refused with the smallest node, 0.5, as the limit. A θ of 0 or 181 lies outside,
  // and 4.5 pieces is not an allowed count. The mitre's Re has no default, so leaving it out gives
  // Missing, while 0 gives NotAbove 0.
  ExpectRefusals({
      {"duct_bend_round_smooth", {{"R_D", 0.4}}, Kind::Below, "R/D", 0.5},
      {"duct_bend_round_smooth", {{"angle_deg", 0}}, Kind::Outside, "θ", 0},
      {"duct_bend_round_smooth", {{"angle_deg", 181}}, Kind::Outside, "θ", 0},
      {"duct_bend_round_segmented", {{"pieces", 6}}, Kind::NotOneOf, "pieces", 0},
      {"duct_bend_round_segmented", {{"pieces", 4.5}}, Kind::NotOneOf, "pieces", 0},
      {"duct_bend_round_segmented", {{"R_D", 0.7}}, Kind::Below, "R/D", 0.75},
      {"duct_bend_round_mitred", {{"Re", 3e5}, {"angle_deg", 91}}, Kind::Outside, "θ", 0},
      {"duct_bend_round_mitred", {}, Kind::Missing, "Re", 0},
      {"duct_bend_round_mitred", {{"Re", 0}}, Kind::NotAbove, "Re", 0},
      {"duct_bend_rect_smooth", {{"R_W", 0.45}, {"H_W", 1}, {"Re", 3e5}}, Kind::Below, "R/W", 0.5},
      {"duct_bend_rect_mitred", {{"angle_deg", 15}, {"H_W", 1}, {"Re", 3e5}}, Kind::Outside, "θ", 0},
      {"duct_bend_rect_mitred", {{"H_W", 0}, {"Re", 3e5}}, Kind::NotAbove, "H_W", 0},
  });
}

TEST(Fittings, DuctTransitionsEntriesDampers) {
  // The butterfly damper interpolates linearly in ln ζ, so 5°, half way from 0.20 to 0.52, gives
  // √(0.20 × 0.52) ≈ 0.322; duct_other passes its ζ straight through.
  ExpectTable({
      {"duct_contraction", {{"A1_A", 4}}, 0.41},
      // The "15-40" column at both its ends, and between 40 and 50.
      {"duct_contraction", {{"A1_A", 4}, {"angle_deg", 30}}, 0.04},
      {"duct_contraction", {{"A1_A", 4}, {"angle_deg", 45}}, 0.055},
      {"duct_contraction", {{"A1_A", 3}, {"angle_deg", 105}}, ((0.12 + 0.17) / 2 + (0.18 + 0.27) / 2) / 2},
      {"duct_contraction", {{"A1_A", 1.5}}, 0.13},
      {"duct_contraction", {{"A1_A", 20}, {"angle_deg", 5}}, 0.05},
      {"duct_expansion", {{"A1_A", 2}}, 0.30},
      {"duct_expansion", {{"A1_A", 4}, {"angle_deg", 10}}, 0.23},
      {"duct_expansion", {{"A1_A", 13}, {"angle_deg", 45}}, 0.80},
      {"duct_expansion", {{"A1_A", 30}}, 0.88},
      {"duct_entry", {}, 0.5},
      {"duct_entry", {{"type", 1}}, 1.0},
      {"duct_entry", {{"type", 2}}, 0.5},
      {"duct_entry", {{"type", 3}, {"r_D", 0.07}}, 0.175},
      {"duct_entry", {{"type", 4}, {"r_D", 0.3}}, 0.03},
      {"duct_exit", {}, 1.0},
      {"duct_damper_butterfly", {}, 0.20},
      {"duct_damper_butterfly", {{"angle_deg", 10}}, 0.52},
      // Linear in ln ζ: half way is the geometric mean.
      {"duct_damper_butterfly", {{"angle_deg", 5}}, std::sqrt(0.20 * 0.52)},
      {"duct_damper_butterfly", {{"angle_deg", 55}}, std::sqrt(29.0 * 108.0)},
      {"duct_other", {{"zeta", 2.5}}, 2.5},
  });
  // Area ratios under 1 are refused with 1 as the limit, and a negative r/D or ζ with 0; an entry
  // type beyond the catalogue's is NotOneOf.
  ExpectRefusals({
      {"duct_contraction", {{"A1_A", 0.5}}, Kind::Below, "A1/A", 1},
      {"duct_expansion", {{"A1_A", 0.99}}, Kind::Below, "A1/A", 1},
      {"duct_entry", {{"type", 3}, {"r_D", -0.1}}, Kind::Below, "r/D", 0},
      {"duct_entry", {{"type", 5}}, Kind::NotOneOf, "type", 0},
      {"duct_damper_butterfly", {{"angle_deg", 61}}, Kind::Outside, "θ", 0},
      {"duct_damper_butterfly", {{"angle_deg", -1}}, Kind::Outside, "θ", 0},
      {"duct_other", {{"zeta", -0.1}}, Kind::Below, "ζ", 0},
  });
}

TEST(Fittings, Tees) {
  // The duct example: Ø250 main, 0,30 m³/s, Ø160 branch taking 0,10 m³/s
  // through a 90° tee; then q at its edges, β² over 1, a branch angle
  // outside 30 to 90.
  const std::map<std::string, double> tee{
      {"D_main", 0.25}, {"D_branch", 0.16}, {"Q_combined", 0.30}, {"Q_branch", 0.10}};
  // std::map::insert keeps keys already present, so the values given in more override the
  // example's.
  const auto with = [&](std::map<std::string, double> more) {
    more.insert(tee.begin(), tee.end());
    return more;
  };
  // q = Q_branch/Q_combined = 0.10/0.30, and β² = (0.16/0.25)² = 0.64² = 0.4096.
  const double q = 1.0 / 3.0;
  const double beta2 = 0.4096;
  // For the diverging branch, 1 + (0.3333/0.4096)² = 1 + 0.8138² ≈ 1.6623. With booked_in the
  // factor (β²/q)² is the square of the combined velocity over the branch's, so the same loss is
  // put on the branch's own velocity.
  ExpectTable({
      {"duct_tee_diverging_branch", tee, 1 + (q / beta2) * (q / beta2)},
      {"duct_tee_diverging_branch", with({{"booked_in", 1}}), (1 + (q / beta2) * (q / beta2)) * std::pow(beta2 / q, 2)},
      {"duct_tee_diverging_passage", tee, 2 * (2 * q - 1) * q * q},
      {"duct_tee_converging_branch", tee, 0.9 * (1 - q) * (1 + std::pow(q / beta2, 2) - 2 * std::pow(1 - q, 2))},
      {"duct_tee_converging_passage", tee, 1.55 * q - q * q},
      // A 45° wye: the diverging branch with H 1, J 2; the converging
      // passage with F 1,41.
      {"pipe_tee_diverging_branch", with({{"angle_deg", 45}}),
       (1.0 - 0.6 * q) * (1 + std::pow(q / beta2, 2) - 2 * (q / beta2) * std::cos(std::numbers::pi / 4))},
      {"pipe_tee_converging_passage", with({{"angle_deg", 45}}), 1 - std::pow(1 - q, 2) - 1.41 / beta2 * q * q},
  });
  EXPECT_NEAR(*ZetaOf("duct_tee_diverging_branch", tee).zeta, 1.6623, 0.00005);
  // Q_branch equal to Q_combined makes q 1, and 0 makes it 0, so both are refused. A 0.3 m branch
  // on a 0.25 m main makes β² 1.44. booked_in is refused on a passage. With nothing given, the
  // pipe tee names D_main as missing.
  ExpectRefusals({
      {"duct_tee_diverging_branch", with({{"Q_branch", 0.30}}), Kind::Outside, "q", 0},
      {"duct_tee_diverging_branch", with({{"Q_branch", 0}}), Kind::Outside, "q", 0},
      {"duct_tee_diverging_branch", with({{"D_branch", 0.3}}), Kind::Outside, "β²", 0},
      {"duct_tee_converging_branch", with({{"angle_deg", 20}}), Kind::Outside, "θ", 0},
      {"duct_tee_diverging_passage", with({{"booked_in", 1}}), Kind::OnlyBranch, "booked_in", 0},
      {"pipe_tee_diverging_branch", {}, Kind::Missing, "D_main", 0},
      {"pipe_tee_converging_branch", with({{"Q_combined", 0}}), Kind::NotAbove, "Q_combined", 0},
  });
}

TEST(Fittings, CraneFrictionFactor) {
  // Crane's table as fluids reproduces it, to the table's digits.
  const std::vector<std::pair<double, double>> table = {
      {10, 0.0291},   {12.6, 0.0272}, {16.1, 0.0254}, {20, 0.0240},   {21.7, 0.0235},  {27.3, 0.0221}, {36.0, 0.0206},
      {41.9, 0.0199}, {53.1, 0.0188}, {68.9, 0.0177}, {80.9, 0.0171}, {105.3, 0.0161}, {155.1, 0.0148}};
  // Diameters in mm are passed in metres; 0.00005 is half the table's last digit.
  for (const auto& [mm, ft] : table) EXPECT_NEAR(*calc::CraneFrictionFactor(mm / 1000), ft, 0.00005) << mm;
  // Colebrook solved to the end; fluids' one-step Clamond is 3·10⁻⁶ apart.
  EXPECT_NEAR(*calc::CraneFrictionFactor(0.0217), 0.02346443, 1e-7);
  // 0.005 m and 0.6 m are the ends of the accepted range; just past either end gives no value.
  EXPECT_TRUE(calc::CraneFrictionFactor(0.005));
  EXPECT_TRUE(calc::CraneFrictionFactor(0.6));
  EXPECT_FALSE(calc::CraneFrictionFactor(0.0049));
  EXPECT_FALSE(calc::CraneFrictionFactor(0.61));
}

TEST(Fittings, PipeItems) {
  // ft is taken for the 21.7 mm bore of the radiator example; β² relates it to 27.3 mm, and half30
  // is sin(θ/2) at 30°.
  const double ft = *calc::CraneFrictionFactor(0.0217);
  const double beta2 = std::pow(0.0217 / 0.0273, 2);
  const double half30 = std::sin(15.0 * std::numbers::pi / 180);
  // The 180° bend is two 90° bends in series: (n − 1)(0.25π·ft·r/D + 0.5K) + K with n = 2, r/D 1.5
  // and K 14 ft. At 45° n is 0.5, so the first term turns negative.
  ExpectTable({
      {"pipe_bend", {{"D_m", 0.0217}}, 14 * ft},
      {"pipe_bend", {{"D_m", 0.0217}, {"r_D", 2.5}}, 12 * ft},
      {"pipe_bend", {{"D_m", 0.0217}, {"r_D", 0.5}}, 20 * ft},
      {"pipe_bend", {{"D_m", 0.0217}, {"r_D", 25}}, 50 * ft},
      // Other angles by Crane's rule for bends in series, also below 90°.
      {"pipe_bend",
       {{"D_m", 0.0217}, {"angle_deg", 180}},
       0.25 * std::numbers::pi * ft * 1.5 + 0.5 * 14 * ft + 14 * ft},
      {"pipe_bend",
       {{"D_m", 0.0217}, {"angle_deg", 45}},
       -0.5 * (0.25 * std::numbers::pi * ft * 1.5 + 7 * ft) + 14 * ft},
      {"pipe_elbow", {{"D_m", 0.0217}}, 30 * ft},
      {"pipe_elbow", {{"D_m", 0.0217}, {"type", 0}, {"angle_deg", 45}}, 16 * ft},
      {"pipe_contraction", {{"D1_m", 0.0273}, {"D2_m", 0.0217}}, 0.5 * (1 - beta2)},
      {"pipe_contraction", {{"D1_m", 0.0273}, {"D2_m", 0.0217}, {"angle_deg", 30}}, 0.8 * half30 * (1 - beta2)},
      {"pipe_expansion", {{"D1_m", 0.0217}, {"D2_m", 0.0273}}, (1 - beta2) * (1 - beta2)},
      {"pipe_expansion",
       {{"D1_m", 0.0217}, {"D2_m", 0.0273}, {"angle_deg", 30}},
       2.6 * half30 * (1 - beta2) * (1 - beta2)},
      {"pipe_valve_ball", {{"D_m", 0.0217}}, 3 * ft},
      {"pipe_valve_gate", {{"D_m", 0.0217}}, 8 * ft},
      {"pipe_valve_check", {{"D_m", 0.0217}}, 100 * ft},
      {"pipe_valve_check", {{"D_m", 0.0217}, {"type", 1}}, 50 * ft},
      {"pipe_valve_check", {{"D_m", 0.0217}, {"type", 2}}, 600 * ft},
      // Kv at 1 bar of water: ζ = 200·3600²·π²/16 · D⁴/Kv², about 1,599·10⁹ · D⁴/Kv².
      {"pipe_valve_kv",
       {{"D_m", 0.0217}, {"Kv_m3h", 2.5}},
       200.0 * 3600 * 3600 * std::pow(std::numbers::pi, 2) / 16 * std::pow(0.0217, 4) / 6.25},
      {"pipe_radiator_connection", {}, 1.5},
      {"pipe_other", {{"zeta", 0.7}}, 0.7},
  });
  // A 4 mm bore is under Crane's 5 mm and is refused as D. An elbow at 60° is not one of its
  // angles. A contraction from the smaller bore to the larger gives β over 1, and an expansion
  // between equal bores gives β of 1; both lie outside.
  ExpectRefusals({
      {"pipe_bend", {{"D_m", 0.004}}, Kind::Outside, "D", 0},
      {"pipe_bend", {{"D_m", 0.0217}, {"angle_deg", 190}}, Kind::Outside, "θ", 0},
      {"pipe_elbow", {{"D_m", 0.0217}, {"angle_deg", 60}}, Kind::NotOneOf, "θ", 0},
      {"pipe_contraction", {{"D1_m", 0.0217}, {"D2_m", 0.0273}}, Kind::Outside, "β", 0},
      {"pipe_expansion", {{"D1_m", 0.0217}, {"D2_m", 0.0217}}, Kind::Outside, "β", 0},
      {"pipe_valve_kv", {{"D_m", 0.0217}, {"Kv_m3h", 0}}, Kind::NotAbove, "Kv_m3h", 0},
      {"pipe_valve_kv", {{"D_m", 0.0217}}, Kind::Missing, "Kv_m3h", 0},
      {"pipe_valve_check", {{"D_m", 0.0217}, {"type", 3}}, Kind::NotOneOf, "type", 0},
  });
}

// ζ of `key` turned onto the velocity of a section of `flow` m³/s at
// `velocity` m/s.
double OnSection(const std::string& key, const std::map<std::string, double>& given, double flow, double velocity) {
  const calc::FittingItem& item = *calc::FindFitting(key);
  std::vector<std::optional<double>> values = calc::FittingDefaults(item);
  for (const auto& [name, value] : given)
    values[static_cast<std::size_t>(calc::FittingParameterIndex(item, name))] = value;
  const double zeta = *calc::FittingOnReference(item, values).zeta;
  // ZetaOnSection scales the reference ζ by the square of the reference velocity over the
  // section's: an expansion on a 2 m/s section whose small end runs 4 m/s gives 0.30 × (4/2)² =
  // 1.2.
  return calc::ZetaOnSection(zeta, calc::FittingReferenceVelocity(item, values, flow, velocity), velocity);
}

TEST(Fittings, TheWorkedExamplesSummedOnTheSectionsVelocity) {
  // The duct branch: the tee's branch on v_c turned onto the branch's
  // 4,974 m/s, two pressed bends and a damper at 10°.
  const double vb = 0.10 / (std::numbers::pi * 0.08 * 0.08);
  const double duct =
      OnSection("duct_tee_diverging_branch",
                {{"D_main", 0.25}, {"D_branch", 0.16}, {"Q_combined", 0.30}, {"Q_branch", 0.10}}, 0.10, vb) +
      OnSection("duct_bend_round_smooth", {}, 0.10, vb) +
      OnSection("duct_bend_round_smooth", {{"angle_deg", 45}}, 0.10, vb) +
      OnSection("duct_damper_butterfly", {{"angle_deg", 10}}, 0.10, vb);
  EXPECT_NEAR(duct, 3.382, 0.0005);
  // ρv²/2 at 1.2 kg/m³ is 0.6v², so 3.382 × 0.6 × 4.974² ≈ 50.2 Pa.
  EXPECT_NEAR(duct * 0.6 * vb * vb, 50.2, 0.05);
  // The radiator branch: four bends, two ball valves, the radiator's
  // connection and the equal tee's branch turned onto the branch's 0,5408 m/s.
  const double d = 0.0217;
  // 0.0002 m³/s through a 21.7 mm bore is 0.5408 m/s.
  const double v = 0.0002 / (std::numbers::pi / 4 * d * d);
  // The radiator tee has equal bores and splits 0.0004 into 0.0002, so β² is 1 and q is 0.5.
  const double pipe =
      4 * OnSection("pipe_bend", {{"D_m", d}}, 0.0002, v) + 2 * OnSection("pipe_valve_ball", {{"D_m", d}}, 0.0002, v) +
      OnSection("pipe_radiator_connection", {}, 0.0002, v) +
      OnSection("pipe_tee_diverging_branch",
                {{"D_main", d}, {"D_branch", d}, {"Q_combined", 0.0004}, {"Q_branch", 0.0002}}, 0.0002, v);
  EXPECT_NEAR(pipe, 7.577, 0.0005);
  // 7.577 × 0.5 × 983.2 × 0.5408² ≈ 1089 Pa.
  EXPECT_NEAR(pipe * 0.5 * 983.2 * v * v, 1089, 0.5);
  // A transition's small end: an expansion sits in the larger section, whose
  // velocity is the small one's over A1/A; a pipe reducer's in D2.
  EXPECT_DOUBLE_EQ(OnSection("duct_expansion", {{"A1_A", 2}}, 0.1, 2.0), 0.30 * 4);
  // A contraction's ζ is already on its small end, which is the section here, so it passes
  // unchanged.
  EXPECT_DOUBLE_EQ(OnSection("duct_contraction", {{"A1_A", 2}}, 0.1, 4.0), 0.26);
  const double a2 = std::numbers::pi / 4 * 0.02 * 0.02;
  // The reducer's reference is D2, the section here, so ζ stays 0.5(1 − β²). The expansion's
  // section is the 40 mm pipe, at a quarter of the 20 mm end's velocity, hence the factor 4² = 16.
  EXPECT_NEAR(OnSection("pipe_contraction", {{"D1_m", 0.04}, {"D2_m", 0.02}}, 0.001, 0.001 / a2), 0.5 * (1 - 0.25),
              1e-12);
  EXPECT_NEAR(OnSection("pipe_expansion", {{"D1_m", 0.02}, {"D2_m", 0.04}}, 0.001, 0.001 / (4 * a2)),
              (1 - 0.25) * (1 - 0.25) * 16, 1e-9);
}

TEST(Fittings, TheCatalogueNamesEveryItemOnce) {
  std::map<std::string, int> keys;
  for (const calc::FittingItem& item : calc::FittingCatalogue()) {
    ++keys[item.key];
    // Every item gives a ζ or a reason with its defaults.
    const calc::FittingZeta zeta = calc::FittingOnReference(item, calc::FittingDefaults(item));
    if (!zeta.zeta) {
      EXPECT_EQ(zeta.refusal.kind, Kind::Missing) << item.key;
    }
  }
  // 30 distinct keys, each counted once, so none repeats.
  EXPECT_EQ(keys.size(), 30u);
  for (const auto& [key, count] : keys) EXPECT_EQ(count, 1) << key;
}

}  // namespace
