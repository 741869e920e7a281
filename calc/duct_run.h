// A run: the sections of a ventilation system from the fan to its outlets,
// or of a heating circuit from the pump to its radiators, each continuing the
// section it names (none: right after the source), so the run is a tree.
// Each section's pressure drop is its friction over its length, its local
// losses and a fixed drop of its own (a radiator, a coil); summed along the
// path from the source, the largest total at an outlet is the index run,
// which sets the fan's pressure or the pump's head, and every other outlet
// throttles away what it lacks of it. Air and water differ only in how a
// section's velocity and friction are worked out.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace calc {

// A run holds at most this many sections.
inline constexpr std::size_t kMostRunSections = 500;

struct RunSection {
  std::string name;
  std::string from;   // the section it continues; empty: the first after the source
  double length = 0;  // m
  double zeta = 0;    // the sum of its local loss coefficients
  // The duct model's (or the pipe's) figures for the section's flow,
  // dimension and fluid.
  double v = 0;      // m/s
  double r = 0;      // Pa/m
  double rho = 0;    // kg/m3
  double fixed = 0;  // a fixed pressure drop of its own, Pa
  // The flow it carries (l/s), where known: the sections that continue it
  // should not carry more.
  std::optional<double> flow;
};

struct RunFigures {
  double friction = 0;             // R x length, Pa
  double local = 0;                // zeta x rho v^2 / 2, Pa
  double fixed = 0;                // the section's fixed drop, Pa
  double section = 0;              // the three summed
  double fromSource = 0;           // the sections summed along the path from the fan or pump
  std::optional<double> throttle;  // at an outlet: the index run's total less this path's
};

enum class RunFault {
  None,
  TooMany,      // more than kMostRunSections
  SameName,     // two sections of one name
  UnknownFrom,  // a "from" that names no section
  Loop,         // sections that continue each other round
  NegativeLength,
  NegativeZeta,
};

// The tree of a run: the section each continues (kSource: none), whether
// any section continues it, and an order in which every section comes after
// the one it continues; or the first fault of its names.
inline constexpr std::size_t kSource = static_cast<std::size_t>(-1);
struct RunTree {
  RunFault fault = RunFault::None;
  std::size_t faultAt = 0;
  std::vector<std::size_t> parent;
  std::vector<bool> continued;
  std::vector<std::size_t> order;
};
RunTree PlanRun(const std::vector<std::string>& names, const std::vector<std::string>& froms);

// What a run computes with but may not mean: said under the grid, the
// figures still worked out.
struct RunWarning {
  enum class Kind {
    StartsAtSource,      // a second section continues none: it starts at the fan or pump too
    FlowBelowFollowers,  // a section carries less than the sections that continue it
  } kind;
  std::size_t at = 0;
  std::size_t firstStart = 0;          // the first section that starts at the source
  double followersFlow = 0;            // l/s: the followers' flows summed
  std::vector<std::size_t> followers;  // the sections that continue it
};

struct RunSums {
  RunFault fault = RunFault::None;
  std::size_t faultAt = 0;            // the first section the fault is found at
  std::vector<RunFigures> figures;    // one per section, in their order; empty on a fault
  std::vector<std::size_t> indexRun;  // the sections from the fan to the index outlet
  double indexTotal = 0;
  std::vector<RunWarning> warnings;  // in the order of the sections
};

// Sums a run; a fault gives no figures. A section's followers carry more
// than it when their flows exceed its own by more than `flowMargin` (l/s:
// the least difference the window shows).
RunSums SumRun(const std::vector<RunSection>& sections, double flowMargin = 0.0);

}  // namespace calc
