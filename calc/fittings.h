// The fittings a duct or pipe section may hold, each with its loss
// coefficient ζ on its own reference velocity: bends, elbows, tees and wyes,
// contractions and expansions, entries and exits, dampers and valves. Duct
// items follow the duct industry's tables (interpolated, clamped where a
// table flattens, refused outside the fitting's geometry), pipe items
// Crane's method with its friction factor f_T of the pipe's size. A section
// sums ζ only after turning each onto its own velocity:
// ζ_section = ζ_ref · (v_ref / v_section)².
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

enum class FittingSystem { Duct, Pipe };

// The velocity a fitting's ζ refers to.
enum class FittingVelocity {
  Section,   // the section's own
  Combined,  // a tee's combined flow, in the main
  Small,     // a transition's small end (downstream of a contraction, upstream of an expansion)
};

// What a section knows of a fitting's parameter, so the window fills it in.
enum class FittingGiven {
  None,
  Diameter,        // the section's (hydraulic) diameter, m
  SideRatio,       // H/W of a rectangular section
  Reynolds,        // the section's Reynolds number
  Velocity,        // the section's velocity, m/s
  MainDiameter,    // a tee's main: the section it continues from, m
  BranchDiameter,  // a tee's branch, m
  CombinedFlow,    // a tee's combined flow, m³/s
  BranchFlow,      // a tee's branch flow, m³/s
  AreaRatio,       // a transition's large over small area
  UpstreamDiameter,
  DownstreamDiameter,
};

struct FittingParameter {
  const char* name;  // in SI units, as saved and as the driver names it
  // The default; for a choice the index of its default choice; none where
  // the section gives it (or, for the driver, it must be given).
  std::optional<double> fallback;
  std::vector<const char*> choices;  // empty: a number
  FittingGiven given = FittingGiven::None;
};

struct FittingItem {
  const char* key;
  FittingSystem system;
  FittingVelocity velocity;
  std::vector<FittingParameter> parameters;
  const char* source;  // the table or method the ζ comes from
};

// Why a fitting's parameters give no ζ: `quantity` (a symbol such as "R/D",
// "θ", "q", "β²", "A1/A", "D", "ζ", "Re", or a parameter's name) is below
// `low`, not above `low`, above `high`, outside [low, high] (open at an end
// where `lowOpen`, `highOpen`), not one of the values `allowed`, not given;
// or a tee other than a diverging branch is booked in its branch.
struct FittingRefusal {
  enum class Kind { Below, NotAbove, Above, Outside, NotOneOf, Missing, OnlyBranch } kind = Kind::Below;
  std::string quantity;
  double low = 0;
  double high = 0;
  bool lowOpen = false;
  bool highOpen = false;
  std::vector<double> allowed;  // for NotOneOf
};

struct FittingZeta {
  std::optional<double> zeta;  // on the item's reference velocity
  FittingRefusal refusal;      // where there is none
};

// Every item, ducts first.
std::span<const FittingItem> FittingCatalogue();
const FittingItem* FindFitting(std::string_view key);
// The index of a parameter of the item, or -1.
int FittingParameterIndex(const FittingItem& item, std::string_view name);

// ζ on the item's reference velocity; `values` by the item's parameters
// (a choice by its index; none: not given).
FittingZeta FittingOnReference(const FittingItem& item, const std::vector<std::optional<double>>& values);

// A parameter's default values, none where the section gives them.
std::vector<std::optional<double>> FittingDefaults(const FittingItem& item);

// Crane's friction factor f_T of a pipe's inner diameter in m; none
// outside 5 to 600 mm.
std::optional<double> CraneFrictionFactor(double diameter);

// The velocity in m/s a fitting's ζ refers to, for a section of `flow` in
// m³/s at `velocity` m/s.
double FittingReferenceVelocity(const FittingItem& item, const std::vector<std::optional<double>>& values, double flow,
                                double velocity);

// ζ turned onto the section's velocity: ζ · (v_ref / v_section)².
double ZetaOnSection(double zeta, double referenceVelocity, double sectionVelocity);

}  // namespace calc
