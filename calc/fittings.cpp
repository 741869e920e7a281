/*
 * Works out the loss coefficient ζ of duct and pipe fittings from a catalogue of items, each
 * listing its parameters with defaults, the velocity its ζ is taken on, and a source label.
 * FittingOnReference wraps an item's values in a Reader, checks every choice, then dispatches by
 * key to DuctZeta or PipeZeta. A missing, non-finite or out-of-range parameter throws Refused from
 * deep inside a formula; the throw is caught there and returned as a refusal with no ζ. Tables are
 * read by clamped linear interpolation. FittingReferenceVelocity gives the velocity a ζ belongs
 * to, and ZetaOnSection carries ζ over to the section's velocity.
 */
#include "calc/fittings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace calc {

namespace {

using Values = std::vector<std::optional<double>>;

// A table column of nodes and values, interpolated linearly and clamped at
// both ends (an item refuses before where its table must not be left).
template <std::size_t N>
struct Line {
  // Nodes, which Linear scans upward, so they must ascend; y holds the value at each node.
  std::array<double, N> x;
  std::array<double, N> y;
};

// Returns the end value outside the nodes, else scans for the first interval whose upper node
// reaches `at`. For example, nodes {0, 20, 30} with values {0, 0.31, 0.45} at 25 stop at i = 2,
// giving t = 0.5 and 0.31 + 0.5·0.14 = 0.38. N must be at least 2.
template <std::size_t N>
double Linear(const std::array<double, N>& x, const std::array<double, N>& y, double at) {
  if (at <= x.front()) return y.front();
  if (at >= x.back()) return y.back();
  std::size_t i = 1;
  while (i + 1 < N && at > x[i]) ++i;
  const double t = (at - x[i - 1]) / (x[i] - x[i - 1]);
  return y[i - 1] + t * (y[i] - y[i - 1]);
}

template <std::size_t N>
double Linear(const Line<N>& line, double at) {
  // Same interpolation on a Line's paired arrays.
  return Linear(line.x, line.y, at);
}

// Rows of `rowAt` by columns of `colAt`: linear in each, rows then columns,
// clamped at the edges.
template <std::size_t R, std::size_t C>
double Bilinear(const std::array<double, R>& rows, const std::array<double, C>& cols,
                const std::array<std::array<double, C>, R>& table, double rowAt, double colAt) {
  // First interpolates each row across the columns at `colAt`, then interpolates that column of
  // results across the rows at `rowAt`.
  std::array<double, R> column{};
  for (std::size_t r = 0; r < R; ++r) column[r] = Linear(cols, table[r], colAt);
  return Linear(rows, column, rowAt);
}

// Multiplies degrees into radians for std::sin and std::cos.
constexpr double kDegrees = std::numbers::pi / 180.0;

// The duct bends' angle factor K_θ, multiplying a 90° value.
constexpr Line<11> kAngleFactor{{0, 20, 30, 45, 60, 75, 90, 110, 130, 150, 180},
                                {0, 0.31, 0.45, 0.60, 0.78, 0.90, 1.00, 1.13, 1.20, 1.28, 1.40}};

// The Reynolds correction K_Re, by Re/10⁴, of mitred and sharp elbows (R/W
// 0.5) and of smooth rectangular elbows (R/W 0.75 and more).
constexpr std::array<double, 9> kReynoldsNodes{1, 2, 3, 4, 6, 8, 10, 14, 20};
constexpr std::array<double, 9> kReynoldsSharp{1.40, 1.26, 1.19, 1.14, 1.09, 1.06, 1.04, 1.00, 1.00};
constexpr std::array<double, 9> kReynoldsSmooth{2.00, 1.77, 1.64, 1.56, 1.46, 1.38, 1.30, 1.15, 1.00};

// K_Re at `re` for an elbow of R/W `radius` (0.5 or less: the sharp row;
// 0.75 or more: the smooth row; between them, between the rows).
double ReynoldsFactor(double re, double radius) {
  // Above Re 2·10⁵ the factor is 1. Both rows already end at 1.00, so this agrees with clamping.
  const double at = re / 1e4;
  if (at > 20.0) return 1.0;
  const double sharp = Linear(kReynoldsNodes, kReynoldsSharp, at);
  const double smooth = Linear(kReynoldsNodes, kReynoldsSmooth, at);
  if (radius <= 0.5) return sharp;
  if (radius >= 0.75) return smooth;
  // Between R/W 0.5 and 0.75 the two rows are blended linearly. At Re 10⁴ and R/W 0.625 this is
  // halfway between 1.40 and 2.00, giving 1.70.
  return sharp + (radius - 0.5) / 0.25 * (smooth - sharp);
}

// The smooth round bend's 90° coefficient by R/D, read clamped past 2.5.
constexpr Line<6> kRoundSmoothBend{{0.5, 0.75, 1.0, 1.5, 2.0, 2.5}, {0.71, 0.33, 0.22, 0.15, 0.13, 0.12}};

constexpr std::array<double, 4> kSegmentedRadii{0.75, 1.0, 1.5, 2.0};
// Rows by piece count, selected as pieces − 3; columns by R/D from kSegmentedRadii.
constexpr std::array<std::array<double, 4>, 3> kSegmentedBends{{
    {0.54, 0.42, 0.34, 0.33},  // 3 pieces
    {0.50, 0.37, 0.27, 0.24},  // 4 pieces
    {0.46, 0.33, 0.24, 0.19},  // 5 pieces
}};

constexpr std::array<double, 11> kSideRatios{0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0};
constexpr std::array<double, 5> kRectRadii{0.5, 0.75, 1.0, 1.5, 2.0};
// Rows by R/W (kRectRadii), columns by H/W (kSideRatios).
constexpr std::array<std::array<double, 11>, 5> kRectSmoothBends{{
    {1.53, 1.38, 1.29, 1.18, 1.06, 1.00, 1.00, 1.06, 1.12, 1.16, 1.18},
    {0.57, 0.52, 0.48, 0.44, 0.40, 0.39, 0.39, 0.40, 0.42, 0.43, 0.44},
    {0.27, 0.25, 0.23, 0.21, 0.19, 0.18, 0.18, 0.19, 0.20, 0.21, 0.21},
    {0.22, 0.20, 0.19, 0.17, 0.15, 0.14, 0.14, 0.15, 0.16, 0.17, 0.17},
    {0.20, 0.18, 0.16, 0.15, 0.14, 0.13, 0.13, 0.14, 0.14, 0.15, 0.15},
}};

constexpr std::array<double, 6> kMitreAngles{20, 30, 45, 60, 75, 90};
// Rows by angle (kMitreAngles), columns by H/W. No angle factor is applied to these, since the
// angle is already a row.
constexpr std::array<std::array<double, 11>, 6> kRectMitredBends{{
    {0.08, 0.08, 0.08, 0.07, 0.07, 0.07, 0.06, 0.06, 0.05, 0.05, 0.05},
    {0.18, 0.17, 0.17, 0.16, 0.15, 0.15, 0.13, 0.13, 0.12, 0.12, 0.11},
    {0.38, 0.37, 0.36, 0.34, 0.33, 0.31, 0.28, 0.27, 0.26, 0.25, 0.24},
    {0.60, 0.59, 0.57, 0.55, 0.52, 0.49, 0.46, 0.43, 0.41, 0.39, 0.38},
    {0.89, 0.87, 0.84, 0.81, 0.77, 0.73, 0.67, 0.63, 0.61, 0.58, 0.57},
    {1.3, 1.3, 1.2, 1.2, 1.1, 1.1, 0.98, 0.92, 0.89, 0.85, 0.83},
}};

constexpr std::array<double, 4> kVaneVelocities{5, 7.5, 10, 12.5};
// Row 0 single vanes, row 1 double, by velocity in m/s; the vanes choice indexes the row.
constexpr std::array<std::array<double, 4>, 2> kVanes{{{0.24, 0.23, 0.22, 0.20}, {0.27, 0.25, 0.24, 0.23}}};

// Contractions by A1/A and included angle; the "15–40" and "50–60" columns
// at both their ends.
constexpr std::array<double, 4> kContractionRatios{2, 4, 6, 10};
// Columns of kContractions.
constexpr std::array<double, 9> kContractionAngles{10, 15, 40, 50, 60, 90, 120, 150, 180};
constexpr std::array<std::array<double, 9>, 4> kContractions{{
    {0.05, 0.05, 0.05, 0.06, 0.06, 0.12, 0.18, 0.24, 0.26},
    {0.05, 0.04, 0.04, 0.07, 0.07, 0.17, 0.27, 0.35, 0.41},
    {0.05, 0.04, 0.04, 0.07, 0.07, 0.18, 0.28, 0.36, 0.42},
    {0.05, 0.05, 0.05, 0.08, 0.08, 0.19, 0.29, 0.37, 0.43},
}};

constexpr std::array<double, 5> kExpansionRatios{2, 4, 6, 10, 16};
constexpr std::array<double, 8> kExpansionAngles{16, 20, 30, 45, 60, 90, 120, 180};
// Rows by A1/A (kExpansionRatios), columns by angle (kExpansionAngles).
constexpr std::array<std::array<double, 8>, 5> kExpansions{{
    {0.14, 0.19, 0.32, 0.33, 0.33, 0.32, 0.31, 0.30},
    {0.23, 0.30, 0.46, 0.61, 0.68, 0.64, 0.63, 0.62},
    {0.27, 0.33, 0.48, 0.66, 0.77, 0.74, 0.73, 0.72},
    {0.29, 0.38, 0.59, 0.76, 0.80, 0.83, 0.84, 0.83},
    {0.31, 0.38, 0.60, 0.84, 0.88, 0.88, 0.88, 0.88},
}};

// A bellmouth's ζ by r/D against a wall; beyond r/D 0.20 it stays 0.03.
constexpr Line<11> kBellmouthWall{{0, .01, .02, .03, .04, .05, .06, .08, .12, .16, .20},
                                  {0.50, .44, .37, .31, .26, .22, .20, .15, .09, .06, .03}};
// The same for a free-standing bellmouth.
constexpr Line<12> kBellmouthFree{{0, .01, .02, .03, .04, .05, .06, .08, .10, .12, .16, .20},
                                  {1.0, .87, .74, .61, .51, .40, .32, .20, .15, .10, .06, .03}};

constexpr std::array<double, 7> kDamperAngles{0, 10, 20, 30, 40, 50, 60};
// ζ of a butterfly damper at each angle of kDamperAngles; interpolated in logarithms below.
constexpr std::array<double, 7> kDampers{0.20, 0.52, 1.5, 4.5, 11, 29, 108};

// Crane's bend factor n of r/D: K90 = n·f_T.
constexpr Line<12> kCraneBend{{1, 1.5, 2, 3, 4, 6, 8, 10, 12, 14, 16, 20},
                              {20, 14, 12, 12, 14, 17, 24, 30, 34, 38, 42, 50}};

// The converging tees' factor F by the branch angle.
constexpr Line<4> kConvergingBranchF{{30, 45, 60, 90}, {1.74, 1.41, 1.0, 0.0}};
// Used only below 75°; angles between 60 and 75 clamp to F = 1.0.
constexpr Line<3> kConvergingPassageF{{30, 45, 60}, {1.74, 1.41, 1.0}};

// The diameter range CraneFrictionFactor accepts. Outside it, every item needing f_T refuses.
constexpr double kLeastPipe = 0.005;  // m
constexpr double kMostPipe = 0.6;
// ζ of a valve of Kv 1 m³/h in a pipe of 1 m: Kv is the flow in m³/h at
// 1 bar of water (1000 kg/m³), so ζ = 2·10⁵/1000·3600²·π²/16 · D⁴/Kv².
const double kKvZeta = 2e5 / 1000.0 * 3600.0 * 3600.0 * std::numbers::pi * std::numbers::pi / 16.0;

// The reasons an item gives no ζ.
FittingRefusal Refusal(FittingRefusal::Kind kind, std::string quantity, double low = 0, double high = 0) {
  // Fills the common fields of a refusal; the bounds default to 0 where a kind needs none.
  FittingRefusal refusal;
  refusal.kind = kind;
  refusal.quantity = std::move(quantity);
  refusal.low = low;
  refusal.high = high;
  return refusal;
}
// The value must be at least `low`.
FittingRefusal Below(std::string quantity, double low) {
  return Refusal(FittingRefusal::Kind::Below, std::move(quantity), low);
}
// The value must be above `low`: zero or less refuses.
FittingRefusal AtMost(std::string quantity, double low) {
  return Refusal(FittingRefusal::Kind::NotAbove, std::move(quantity), low);
}
// Either bound can be open, so that the bound itself refuses.
FittingRefusal Outside(std::string quantity, double low, double high, bool lowOpen = false, bool highOpen = false) {
  FittingRefusal refusal = Refusal(FittingRefusal::Kind::Outside, std::move(quantity), low, high);
  refusal.lowOpen = lowOpen;
  refusal.highOpen = highOpen;
  return refusal;
}
// An empty `allowed` list is used for choices, whose valid indices come from the item.
FittingRefusal NotOneOf(std::string quantity, std::vector<double> allowed = {}) {
  FittingRefusal refusal = Refusal(FittingRefusal::Kind::NotOneOf, std::move(quantity));
  refusal.allowed = std::move(allowed);
  return refusal;
}

// Thrown by the formulas and caught only in FittingOnReference, so that any step can abandon the
// ζ.
struct Refused {
  FittingRefusal refusal;
};

// The parameters an item's formula reads, by name; a missing one refuses.
class Reader {
 public:
  // Holds references only: the item and values must outlive the Reader, as they do inside
  // FittingOnReference.
  Reader(const FittingItem& item, const Values& values) : item_(item), values_(values) {}
  double operator[](std::string_view name) const {
    const int i = FittingParameterIndex(item_, name);
    // A name the item does not declare (index −1) or an index beyond `values` reads as absent.
    const std::optional<double> value = i >= 0 && i < static_cast<int>(values_.size()) ? values_[i] : std::nullopt;
    // NaN and infinities are treated as missing, so later range checks only see finite numbers.
    if (!value || !std::isfinite(*value)) throw Refused{Refusal(FittingRefusal::Kind::Missing, std::string(name))};
    return *value;
  }
  // A choice's index.
  int Choice(std::string_view name) const { return static_cast<int>((*this)[name]); }

 private:
  const FittingItem& item_;
  const Values& values_;
};

// A bend's or a tee's angle in degrees within its range.
double Angle(const Reader& read, double low, double high, bool lowOpen) {
  // With lowOpen, the low bound itself refuses: a bend's range (0, 180] rejects 0°.
  const double angle = read["angle_deg"];
  if (lowOpen ? !(angle > low) : !(angle >= low)) throw Refused{Outside("θ", low, high, lowOpen)};
  if (!(angle <= high)) throw Refused{Outside("θ", low, high, lowOpen)};
  return angle;
}

// For example, 45° gives 0.60 of the 90° value.
double AngleFactor(double angle) { return Linear(kAngleFactor, angle); }

// Zero or negative Re refuses.
double Reynolds(const Reader& read) {
  const double re = read["Re"];
  if (!(re > 0.0)) throw Refused{AtMost("Re", 0.0)};
  return re;
}

// f_T of the diameter read under `name`. It refuses outside 0.005–0.6 m.
double FrictionFactor(const Reader& read, const char* name = "D_m") {
  const std::optional<double> ft = CraneFrictionFactor(read[name]);
  if (!ft) throw Refused{Outside("D", kLeastPipe, kMostPipe)};
  return *ft;
}

// Refuses zero or negative values under its own name.
double Positive(const Reader& read, const char* name) {
  const double value = read[name];
  if (!(value > 0.0)) throw Refused{AtMost(name, 0.0)};
  return value;
}

// A tee's flow ratio q = Q_b/Q_c and area ratio β² = (D_b/D_c)², and its
// angle.
struct Tee {
  // Branch flow over combined flow, strictly between 0 and 1.
  double q;
  // The branch diameter over the main diameter, squared: at most 1.
  double beta2;
  // Degrees, 30–90 inclusive.
  double angle;
};

// Reads and checks the tee's quantities in a fixed order, so that the first bad one is the refusal
// reported. For example, D_main 0.2 and D_branch 0.1 give β² = 0.25.
Tee TeeOf(const Reader& read) {
  const double main = Positive(read, "D_main");
  const double branch = Positive(read, "D_branch");
  const double combined = Positive(read, "Q_combined");
  // Q_branch is not checked on its own; a negative or excessive value fails the q range instead.
  const double q = read["Q_branch"] / combined;
  if (!(q > 0.0 && q < 1.0)) throw Refused{Outside("q", 0.0, 1.0, true, true)};
  const double beta2 = (branch / main) * (branch / main);
  if (!(beta2 <= 1.0)) throw Refused{Outside("β²", 0.0, 1.0, true)};
  return {q, beta2, Angle(read, 30.0, 90.0, false)};
}

// A wide tee (at least 60° with β > 2/3) uses h = 0.3 and drops the cosine term. For example, q
// 0.2, β² 0.25 and 90° give g = 1, ratio 0.8 and K = 1 + 0.64 = 1.64.
double DivergingBranch(const Tee& t) {
  const double beta = std::sqrt(t.beta2);
  const bool wide = t.angle >= 60.0 && beta > 2.0 / 3.0;
  const double h = wide ? 0.3 : 1.0;
  const double j = wide ? 0.0 : 2.0;
  double g = 0.0;
  if (t.angle < 75.0) {
    if (t.beta2 <= 0.35)
      g = t.q <= 0.4 ? 1.1 - 0.7 * t.q : 0.85;
    else
      g = t.q <= 0.6 ? 1.0 - 0.6 * t.q : 0.6;
  } else {
    g = t.beta2 <= 2.0 / 3.0 ? 1.0 : 1.0 + 0.3 * t.q * t.q;
  }
  // q/β² is the branch velocity over the combined velocity.
  const double ratio = t.q / t.beta2;
  return g * (1.0 + h * ratio * ratio - j * ratio * std::cos(t.angle * kDegrees));
}

// m is 0.4 for β² up to 0.4. Above that it is piecewise in q and can be negative, which lowers K
// below 0. For example, q 0.5 and β² 0.25 give 0.4·0.25 = 0.1.
double DivergingPassage(const Tee& t) {
  double m = 0.4;
  if (t.beta2 > 0.4) m = t.q <= 0.5 ? 2.0 * (2.0 * t.q - 1.0) : 0.3 * (2.0 * t.q - 1.0);
  return m * t.q * t.q;
}

// c is 1 up to β² 0.35. F falls to 0 at 90°, so q 0.5, β² 0.25 and 90° give 1 + 4 − 0.5 = 4.5.
double ConvergingBranch(const Tee& t) {
  double c = 1.0;
  if (t.beta2 > 0.35) c = t.q <= 0.4 ? 0.9 * (1.0 - t.q) : 0.55;
  const double f = Linear(kConvergingBranchF, t.angle);
  const double ratio = t.q / t.beta2;
  return c * (1.0 + ratio * ratio - 2.0 * (1.0 - t.q) * (1.0 - t.q) - f / t.beta2 * t.q * t.q);
}

double ConvergingPassage(const Tee& t) {
  // At 75° and above the passage loss depends on q alone.
  if (t.angle >= 75.0) return 1.55 * t.q - t.q * t.q;
  const double f = Linear(kConvergingPassageF, t.angle);
  return 1.0 - (1.0 - t.q) * (1.0 - t.q) - f / t.beta2 * t.q * t.q;
}

// A tee's K on the combined flow's velocity; a diverging branch booked in
// the branch on the branch's velocity.
double TeeZeta(const Reader& read, double (*k)(const Tee&), bool divergingBranch) {
  // booked_in 0 keeps K on the combined velocity. Only a diverging branch may be booked on the
  // branch.
  const Tee t = TeeOf(read);
  const double onCombined = k(t);
  if (read.Choice("booked_in") == 0) return onCombined;
  if (!divergingBranch) throw Refused{Refusal(FittingRefusal::Kind::OnlyBranch, "booked_in")};
  // The branch velocity is the combined velocity times q/β², so K scales by (β²/q)². For q 0.2 and
  // β² 0.25 the factor is 1.5625, turning 1.64 into about 2.56.
  return onCombined * (t.beta2 / t.q) * (t.beta2 / t.q);
}

// A transition's area ratio, large over small: at least 1.
double AreaRatio(const Reader& read, double most) {
  // Ratios beyond `most` are clamped to the table's last row rather than refused.
  const double ratio = read["A1_A"];
  if (!(ratio >= 1.0)) throw Refused{Below("A1/A", 1.0)};
  return std::min(ratio, most);
}

// A duct transition's table by area ratio, the row for 2 reached linearly
// from 0 at 1.
template <std::size_t R, std::size_t C>
double Transition(const std::array<double, R>& ratios, const std::array<double, C>& angles,
                  const std::array<std::array<double, C>, R>& table, double ratio, double angle) {
  // Below the first row (ratio 2), the first row is scaled by (ratio − 1). Ratio 1.5 gives half of
  // it, and ratio 1 gives 0.
  if (ratio < ratios.front()) return (ratio - 1.0) / (ratios.front() - 1.0) * Linear(angles, table.front(), angle);
  return Bilinear(ratios, angles, table, ratio, angle);
}

// Tests the keys in turn. A key matching none gives 0; "duct_other" never reaches here.
double DuctZeta(std::string_view key, const Reader& read) {
  if (key == "duct_bend_round_smooth") {
    const double radius = read["R_D"];
    if (radius < 0.5) throw Refused{Below("R/D", 0.5)};
    return Linear(kRoundSmoothBend, radius) * AngleFactor(Angle(read, 0.0, 180.0, true));
  }
  if (key == "duct_bend_round_segmented") {
    const double pieces = read["pieces"];
    if (pieces != 3.0 && pieces != 4.0 && pieces != 5.0) throw Refused{NotOneOf("pieces", {3, 4, 5})};
    const double radius = read["R_D"];
    if (radius < 0.75) throw Refused{Below("R/D", 0.75)};
    // The checks above guarantee pieces is 3, 4 or 5, so the row index is 0, 1 or 2.
    const double c = Linear(kSegmentedRadii, kSegmentedBends[static_cast<std::size_t>(pieces) - 3], radius);
    return c * AngleFactor(Angle(read, 0.0, 180.0, true));
  }
  if (key == "duct_bend_round_mitred") {
    // With s = sin(θ/2), 90° gives s ≈ 0.707 and 0.297 + 0.905 ≈ 1.20 before the Reynolds factor.
    const double s = std::sin(Angle(read, 0.0, 90.0, true) / 2.0 * kDegrees);
    return (0.42 * s + 2.56 * s * s * s) * ReynoldsFactor(Reynolds(read), 0.5);
  }
  if (key == "duct_bend_rect_smooth") {
    const double radius = read["R_W"];
    if (radius < 0.5) throw Refused{Below("R/W", 0.5)};
    const double sides = Positive(read, "H_W");
    const double angle = Angle(read, 0.0, 180.0, true);
    // The Reynolds row is chosen by the same R/W, so R/W 0.5–0.75 blends the sharp and smooth
    // rows.
    return Bilinear(kRectRadii, kSideRatios, kRectSmoothBends, radius, sides) * AngleFactor(angle) *
           ReynoldsFactor(Reynolds(read), radius);
  }
  if (key == "duct_bend_rect_mitred") {
    const double angle = Angle(read, 20.0, 90.0, false);
    const double sides = Positive(read, "H_W");
    return Bilinear(kMitreAngles, kSideRatios, kRectMitredBends, angle, sides) * ReynoldsFactor(Reynolds(read), 0.5);
  }
  if (key == "duct_bend_rect_mitred_vanes") {
    const double velocity = read["v_ms"];
    if (!(velocity >= 0.0)) throw Refused{Below("v_ms", 0.0)};
    // The vanes index is already checked to be 0 or 1. Velocities outside 5–12.5 m/s clamp to the
    // end values.
    return Linear(kVaneVelocities, kVanes[static_cast<std::size_t>(read.Choice("vanes"))], velocity);
  }
  if (key == "duct_tee_diverging_branch") return TeeZeta(read, DivergingBranch, true);
  if (key == "duct_tee_diverging_passage") return TeeZeta(read, DivergingPassage, false);
  if (key == "duct_tee_converging_branch") return TeeZeta(read, ConvergingBranch, false);
  if (key == "duct_tee_converging_passage") return TeeZeta(read, ConvergingPassage, false);
  if (key == "duct_contraction") {
    const double ratio = AreaRatio(read, 10.0);
    const double angle = Angle(read, 0.0, 180.0, true);
    return Transition(kContractionRatios, kContractionAngles, kContractions, ratio, angle);
  }
  if (key == "duct_expansion") {
    const double ratio = AreaRatio(read, 16.0);
    const double angle = Angle(read, 0.0, 180.0, true);
    return Transition(kExpansionRatios, kExpansionAngles, kExpansions, ratio, angle);
  }
  if (key == "duct_entry") {
    // Types 0–2 have fixed values; types 3 and 4 fall through to the bellmouth tables.
    switch (read.Choice("type")) {
      case 0: return 0.5;  // flush
      case 1: return 1.0;  // projecting
      case 2: return 0.5;  // flanged
      default: break;
    }
    const double radius = read["r_D"];
    if (radius < 0.0) throw Refused{Below("r/D", 0.0)};
    // Type 3 is the wall bellmouth; any other type reaching here is 4, the free one.
    return read.Choice("type") == 3 ? Linear(kBellmouthWall, radius) : Linear(kBellmouthFree, radius);
  }
  if (key == "duct_exit") return 1.0;
  if (key == "duct_damper_butterfly") {
    const double angle = read["angle_deg"];
    if (!(angle >= 0.0 && angle <= 60.0)) throw Refused{Outside("θ", 0.0, 60.0)};
    // Linear in ln ζ: the loss grows about exponentially as the blade closes.
    std::array<double, 7> logs{};
    // Interpolating logarithms gives a geometric mean between nodes: at 5° this is √(0.20·0.52) ≈
    // 0.32.
    for (std::size_t i = 0; i < logs.size(); ++i) logs[i] = std::log(kDampers[i]);
    return std::exp(Linear(kDamperAngles, logs, angle));
  }
  return 0.0;
}

// Tests the keys in turn like DuctZeta; an unmatched key, including "pipe_other", gives 0.
double PipeZeta(std::string_view key, const Reader& read) {
  if (key == "pipe_bend") {
    const double ft = FrictionFactor(read);
    // r/D is clamped to Crane's 1–20 range instead of being refused.
    const double radius = std::clamp(read["r_D"], 1.0, 20.0);
    const double angle = Angle(read, 0.0, 180.0, true);
    const double k90 = Linear(kCraneBend, radius) * ft;
    // With n = θ/90, this is (n − 1)(π/4·f_T·r/D + K90/2) + K90, which equals K90 at 90°. At r/D
    // 1.5, K90 = 14·f_T.
    return (angle / 90.0 - 1.0) * (0.25 * std::numbers::pi * ft * radius + 0.5 * k90) + k90;
  }
  if (key == "pipe_elbow") {
    const double ft = FrictionFactor(read);
    const double angle = read["angle_deg"];
    if (angle != 45.0 && angle != 90.0) throw Refused{NotOneOf("θ", {45, 90})};
    // The "type" choice is validated but not used in the value.
    return (angle == 90.0 ? 30.0 : 16.0) * ft;
  }
  if (key == "pipe_tee_diverging_branch") return TeeZeta(read, DivergingBranch, true);
  if (key == "pipe_tee_diverging_passage") return TeeZeta(read, DivergingPassage, false);
  if (key == "pipe_tee_converging_branch") return TeeZeta(read, ConvergingBranch, false);
  if (key == "pipe_tee_converging_passage") return TeeZeta(read, ConvergingPassage, false);
  if (key == "pipe_contraction" || key == "pipe_expansion") {
    const double up = Positive(read, "D1_m");
    const double down = Positive(read, "D2_m");
    const bool contraction = key == "pipe_contraction";
    // β is always the small diameter over the large one, so equal diameters or the wrong direction
    // refuse.
    const double beta = contraction ? down / up : up / down;
    if (!(beta < 1.0)) throw Refused{Outside("β", 0.0, 1.0, true, true)};
    const double half = Angle(read, 0.0, 180.0, true) / 2.0 * kDegrees;
    const double open = 1.0 - beta * beta;
    // Steep means an included angle of at least 45°.
    const bool steep = half * 2.0 >= 45.0 * kDegrees;
    if (contraction) return steep ? 0.5 * std::sqrt(std::sin(half)) * open : 0.8 * std::sin(half) * open;
    return steep ? open * open : 2.6 * std::sin(half) * open * open;
  }
  if (key == "pipe_valve_ball") return 3.0 * FrictionFactor(read);
  if (key == "pipe_valve_gate") return 8.0 * FrictionFactor(read);
  if (key == "pipe_valve_check") {
    constexpr std::array<double, 3> kChecks{100.0, 50.0, 600.0};
    // The index is already checked against the item's three choices.
    return kChecks[static_cast<std::size_t>(read.Choice("type"))] * FrictionFactor(read);
  }
  if (key == "pipe_valve_kv") {
    const double d = Positive(read, "D_m");
    const double kv = Positive(read, "Kv_m3h");
    // Grows with D⁴ and falls with Kv²: doubling Kv quarters ζ.
    return kKvZeta * d * d * d * d / (kv * kv);
  }
  // A fixed value with no parameters.
  if (key == "pipe_radiator_connection") return 1.5;
  return 0.0;
}

// A numeric parameter. A nullopt fallback leaves it absent until a value is supplied, and `given`
// marks which figure can supply it.
FittingParameter Number(const char* name, std::optional<double> fallback, FittingGiven given = FittingGiven::None) {
  return {name, fallback, {}, given};
}
// A choice stored as its index; `fallback` is the default index.
FittingParameter Choice(const char* name, std::vector<const char*> choices, double fallback = 0) {
  return {name, fallback, std::move(choices), FittingGiven::None};
}

// Diameters and flows have no defaults, so a tee refuses until they are given. The angle defaults
// to 90° and the booking to the combined flow.
std::vector<FittingParameter> TeeParameters() {
  return {Number("D_main", std::nullopt, FittingGiven::MainDiameter),
          Number("D_branch", std::nullopt, FittingGiven::BranchDiameter),
          Number("Q_combined", std::nullopt, FittingGiven::CombinedFlow),
          Number("Q_branch", std::nullopt, FittingGiven::BranchFlow),
          Number("angle_deg", 90.0),
          Choice("booked_in", {"combined", "branch"})};
}

// Keys must be unique, because FindFitting returns the first match.
std::vector<FittingItem> MakeCatalogue() {
  const FittingParameter re = Number("Re", std::nullopt, FittingGiven::Reynolds);
  const FittingParameter sides = Number("H_W", std::nullopt, FittingGiven::SideRatio);
  const FittingParameter pipe = Number("D_m", std::nullopt, FittingGiven::Diameter);
  const auto angle = [](double fallback) { return Number("angle_deg", fallback); };
  using V = FittingVelocity;
  // Source label shared by the Crane-based items.
  const char* crane = "Crane TP-410";
  return {
      {"duct_bend_round_smooth", FittingSystem::Duct, V::Section, {Number("R_D", 1.0), angle(90)}, "SMACNA A-7 A"},
      {"duct_bend_round_segmented",
       FittingSystem::Duct,
       V::Section,
       {Number("pieces", 5.0), Number("R_D", 1.5), angle(90)},
       "SMACNA A-7 B"},
      {"duct_bend_round_mitred", FittingSystem::Duct, V::Section, {angle(90), re}, "Rennels; SMACNA A-7 C"},
      {"duct_bend_rect_smooth",
       FittingSystem::Duct,
       V::Section,
       {Number("R_W", 1.0), sides, angle(90), re},
       "ASHRAE CR3-1; SMACNA A-7 F"},
      {"duct_bend_rect_mitred", FittingSystem::Duct, V::Section, {angle(90), sides, re}, "ASHRAE CR3-6; SMACNA A-7 D"},
      {"duct_bend_rect_mitred_vanes",
       FittingSystem::Duct,
       V::Section,
       {Choice("vanes", {"single", "double"}), Number("v_ms", std::nullopt, FittingGiven::Velocity)},
       "SMACNA A-7 H"},
      {"duct_tee_diverging_branch", FittingSystem::Duct, V::Combined, TeeParameters(), crane},
      {"duct_tee_diverging_passage", FittingSystem::Duct, V::Combined, TeeParameters(), crane},
      {"duct_tee_converging_branch", FittingSystem::Duct, V::Combined, TeeParameters(), crane},
      {"duct_tee_converging_passage", FittingSystem::Duct, V::Combined, TeeParameters(), crane},
      {"duct_contraction",
       FittingSystem::Duct,
       V::Small,
       {Number("A1_A", std::nullopt, FittingGiven::AreaRatio), angle(180)},
       "SMACNA A-9 A"},
      {"duct_expansion",
       FittingSystem::Duct,
       V::Small,
       {Number("A1_A", std::nullopt, FittingGiven::AreaRatio), angle(180)},
       "SMACNA A-8 A"},
      {"duct_entry",
       FittingSystem::Duct,
       V::Section,
       {Choice("type", {"flush", "projecting", "flanged", "bellmouth_wall", "bellmouth_free"}), Number("r_D", 0.0)},
       "Idelchik 3-1, 3-4; ASHRAE 1-1 to 1-3"},
      {"duct_exit", FittingSystem::Duct, V::Section, {}, "SMACNA A-13"},
      {"duct_damper_butterfly", FittingSystem::Duct, V::Section, {angle(0)}, "SMACNA A-15 A"},
      {"duct_other", FittingSystem::Duct, V::Section, {Number("zeta", 0.0)}, ""},
      {"pipe_bend", FittingSystem::Pipe, V::Section, {pipe, Number("r_D", 1.5), angle(90)}, crane},
      {"pipe_elbow",
       FittingSystem::Pipe,
       V::Section,
       {pipe, Choice("type", {"threaded", "press"}, 1), angle(90)},
       crane},
      {"pipe_tee_diverging_branch", FittingSystem::Pipe, V::Combined, TeeParameters(), crane},
      {"pipe_tee_diverging_passage", FittingSystem::Pipe, V::Combined, TeeParameters(), crane},
      {"pipe_tee_converging_branch", FittingSystem::Pipe, V::Combined, TeeParameters(), crane},
      {"pipe_tee_converging_passage", FittingSystem::Pipe, V::Combined, TeeParameters(), crane},
      {"pipe_contraction",
       FittingSystem::Pipe,
       V::Small,
       {Number("D1_m", std::nullopt, FittingGiven::UpstreamDiameter),
        Number("D2_m", std::nullopt, FittingGiven::DownstreamDiameter), angle(180)},
       crane},
      {"pipe_expansion",
       FittingSystem::Pipe,
       V::Small,
       {Number("D1_m", std::nullopt, FittingGiven::UpstreamDiameter),
        Number("D2_m", std::nullopt, FittingGiven::DownstreamDiameter), angle(180)},
       crane},
      {"pipe_valve_ball", FittingSystem::Pipe, V::Section, {pipe}, crane},
      {"pipe_valve_gate", FittingSystem::Pipe, V::Section, {pipe}, crane},
      {"pipe_valve_check",
       FittingSystem::Pipe,
       V::Section,
       {pipe, Choice("type", {"swing", "swing_straight", "lift_inline"})},
       crane},
      {"pipe_valve_kv", FittingSystem::Pipe, V::Section, {pipe, Number("Kv_m3h", std::nullopt)}, "Kv"},
      {"pipe_radiator_connection", FittingSystem::Pipe, V::Section, {}, "Crane"},
      {"pipe_other", FittingSystem::Pipe, V::Section, {Number("zeta", 0.0)}, ""},
  };
}

}  // namespace

std::span<const FittingItem> FittingCatalogue() {
  // Built once on the first call and kept for the program's life, so the returned span and
  // pointers into it stay valid.
  static const std::vector<FittingItem> catalogue = MakeCatalogue();
  return catalogue;
}

const FittingItem* FindFitting(std::string_view key) {
  // A linear search by key; gives nullptr when the key is not in the catalogue.
  for (const FittingItem& item : FittingCatalogue())
    if (key == item.key) return &item;
  return nullptr;
}

int FittingParameterIndex(const FittingItem& item, std::string_view name) {
  // Gives −1 when the item has no parameter of that name.
  for (std::size_t i = 0; i < item.parameters.size(); ++i)
    if (name == item.parameters[i].name) return static_cast<int>(i);
  return -1;
}

std::vector<std::optional<double>> FittingDefaults(const FittingItem& item) {
  std::vector<std::optional<double>> values;
  // One entry per parameter in declaration order, which is the order Reader indexes. Parameters
  // without a fallback stay nullopt.
  for (const FittingParameter& parameter : item.parameters) values.push_back(parameter.fallback);
  return values;
}

std::optional<double> CraneFrictionFactor(double diameter) {
  // The negated test also refuses NaN.
  if (!(diameter >= kLeastPipe && diameter <= kMostPipe)) return std::nullopt;
  // Colebrook at Crane's Reynolds number and relative roughness for the
  // size, iterated on 1/√f.
  const double re = 7.5e6 * diameter;
  // Relative roughness falls as a power of diameter.
  const double relative = 3.4126825352925e-5 * std::pow(diameter, -1.0112);
  // x is 1/√f, started at 8. Colebrook is applied as a fixed-point iteration for at most 100
  // rounds, stopping once a step changes x by under 1e-12.
  double x = 8.0;
  for (int i = 0; i < 100; ++i) {
    const double next = -2.0 * std::log10(relative / 3.7 + 2.51 * x / re);
    const bool done = std::abs(next - x) < 1e-12;
    x = next;
    if (done) break;
  }
  // Converts 1/√f back to f.
  return 1.0 / (x * x);
}

FittingZeta FittingOnReference(const FittingItem& item, const std::vector<std::optional<double>>& values) {
  // Built outside the try, since constructing a Reader does not throw.
  const Reader read(item, values);
  try {
    // A choice is one of its items.
    for (std::size_t i = 0; i < item.parameters.size(); ++i) {
      const FittingParameter& parameter = item.parameters[i];
      if (parameter.choices.empty()) continue;
      // A missing choice throws Missing here before any formula runs.
      const double index = read[parameter.name];
      // The index must be whole and within the item's choices.
      if (index != std::floor(index) || index < 0 || index >= static_cast<double>(parameter.choices.size()))
        throw Refused{NotOneOf(parameter.name)};
    }
    // Items whose key ends in "_other" take ζ as given, and it must not be negative.
    if (std::string_view(item.key).ends_with("_other")) {
      const double zeta = read["zeta"];
      if (zeta < 0.0) throw Refused{Below("ζ", 0.0)};
      return {zeta, {}};
    }
    // Dispatches on the system: ducts to DuctZeta, pipes to PipeZeta.
    return {item.system == FittingSystem::Duct ? DuctZeta(item.key, read) : PipeZeta(item.key, read), {}};
  } catch (const Refused& refused) {
    return {std::nullopt, refused.refusal};
  }
}

double FittingReferenceVelocity(const FittingItem& item, const std::vector<std::optional<double>>& values, double flow,
                                double velocity) {
  // A missing or absent parameter reads as 0, which the callers below treat as not known.
  const auto value = [&](const char* name) {
    const int i = FittingParameterIndex(item, name);
    return i >= 0 && values[i] ? *values[i] : 0.0;
  };
  const auto area = [](double diameter) { return std::numbers::pi / 4.0 * diameter * diameter; };
  switch (item.velocity) {
    case FittingVelocity::Section: return velocity;
    case FittingVelocity::Combined: {
      const double main = value("D_main");
      // A tee's ζ is on the combined flow over the main's area. Without a main diameter it falls
      // back to the section velocity.
      return main > 0.0 ? value("Q_combined") / area(main) : velocity;
    }
    case FittingVelocity::Small:
      if (item.system == FittingSystem::Pipe) {
        // The small end is downstream for a contraction (D2) and upstream for an expansion (D1).
        const double small = item.key == std::string_view("pipe_contraction") ? value("D2_m") : value("D1_m");
        return small > 0.0 ? flow / area(small) : velocity;
      }
      // A duct transition sits in the section downstream of it: the small
      // end of a contraction is the section, of an expansion the one before.
      return item.key == std::string_view("duct_expansion") ? velocity * value("A1_A") : velocity;
  }
  // Reached only for a velocity kind outside the switch's cases.
  return velocity;
}

double ZetaOnSection(double zeta, double referenceVelocity, double sectionVelocity) {
  // ζ keeps its pressure drop when moved to another velocity. For example, a reference velocity of
  // 10 m/s on a 5 m/s section gives a ratio of 2, and ζ is multiplied by 4.
  const double ratio = referenceVelocity / sectionVelocity;
  return zeta * ratio * ratio;
}

}  // namespace calc
